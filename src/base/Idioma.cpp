/*
 * Decides, holds and stores the program's language code. Elegido tries the request, then the
 * remembered code, then DelSistema, passing over codes missing from Codigos. It only returns its
 * answer: Usar must be called with it before EnUso reports it.
 */
#include "base/Idioma.h"

#include <QSettings>
#include <algorithm>

namespace {

const QString Clave = QStringLiteral("idioma");

// The session's single copy. EnUso hands out a reference to it, so a reference kept by a caller
// changes with the next Usar.
QString& Actual() {
    static QString actual = Idioma::Espanol;
    return actual;
}

bool Conocido(const QString& codigo) {
    return Idioma::Codigos.contains(codigo);
}

} // namespace

namespace Idioma {

QString NombrePropio(const QString& codigo) {
    static const QStringList nombres = {
#define KALDOVIA_IDIOMA(codigo, nombre, delSistema) QStringLiteral(nombre),
#include "base/Idiomas.def"
#undef KALDOVIA_IDIOMA
    };
    // Both lists expand the same table, so their indexes match. An unknown code gives index -1,
    // and value() then returns a null string.
    return nombres.value(Codigos.indexOf(codigo));
}

QString DelSistema(const QString& locale) {
    // The language is what stands before the territory, the code set or the variant (read by
    // hand: a regular expression would load its engine into every start-up for this alone).
    const qsizetype fin = std::find_if(locale.cbegin(), locale.cend(),
                                       [](QChar c) { return QStringView(u"_.@-").contains(c); }) -
                          locale.cbegin();
    // "ca_ES.UTF-8" stops at index 2 and leaves "ca"; a name without separators is kept whole.
    const QString lengua = locale.left(fin);
    static const QStringList regionales = [] {
        QStringList deSistema;
#define KALDOVIA_IDIOMA(codigo, nombre, delSistema)                                                \
    if (delSistema)                                                                                \
        deSistema.append(QStringLiteral(#codigo));
#include "base/Idiomas.def"
#undef KALDOVIA_IDIOMA
        return deSistema;
    }();
    for (const QString& codigo : regionales)
        if (lengua.compare(codigo, Qt::CaseInsensitive) == 0)
            return codigo;
    return Espanol;
}

QString Elegido(const std::optional<QString>& pedido, const QSettings* ajustes,
                const QString& locale) {
    if (pedido && Conocido(*pedido))
        return *pedido;
    const QString recordado = ajustes ? ajustes->value(Clave).toString() : QString();
    if (Conocido(recordado))
        return recordado;
    return DelSistema(locale);
}

const QString& EnUso() {
    return Actual();
}

void Usar(const QString& codigo) {
    Actual() = codigo;
}

bool Recordar(QSettings* ajustes, const QString& codigo) {
    if (!ajustes)
        return false;
    ajustes->setValue(Clave, codigo);
    // setValue alone may defer the writing; sync forces it, so the status below reflects it.
    ajustes->sync();
    return ajustes->status() == QSettings::NoError;
}

} // namespace Idioma
