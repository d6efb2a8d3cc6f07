#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QSettings;

// The language the program speaks, by its ISO 639-1 code: Spanish, the language its texts are
// written in, or one of its translations.
namespace Idioma {

inline const QString Espanol = QStringLiteral("es");
// Spanish first, then the translations, as the table of languages lists them.
inline const QStringList Codigos = {
#define KALDOVIA_IDIOMA(codigo, nombre, delSistema) QStringLiteral(#codigo),
#include "base/Idiomas.def"
#undef KALDOVIA_IDIOMA
};

// The name of a language in that language, as the choice of language offers it.
QString NombrePropio(const QString& codigo);

// The language of a system locale name ("ca_ES.UTF-8", "ca_ES@valencia", "eu-ES"): Catalan
// (Valencian schools included), Galician or Basque as the locale says; Spanish for any other.
QString DelSistema(const QString& locale);

// The language of this session: the one asked for on the command line (Argumentos), else the
// one the user chose last (`ajustes`, when the user has any), else the system's. An unknown
// remembered code is passed over.
QString Elegido(const std::optional<QString>& pedido, const QSettings* ajustes,
                const QString& locale);

// The language the program speaks in this session, whose translations the start-up has loaded;
// Spanish until it says otherwise. What follows the language beyond its texts, such as the
// pictures drawn with words in them, asks here.
const QString& EnUso();
void Usar(const QString& codigo);

// Keeps the user's choice in `ajustes` for the sessions to come; false when it could not be
// written there, or the user has no settings.
bool Recordar(QSettings* ajustes, const QString& codigo);

} // namespace Idioma
