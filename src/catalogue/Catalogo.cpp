/*
 * Keeps a folder's list of names by reading the whole file, changing it in memory and writing it
 * back, with nothing cached between calls. Leer tells an empty list from an unreadable one, which
 * Anadir relies on before writing. Sustituir never reads the list: the caller passes the names to
 * keep.
 */
#include "catalogue/Catalogo.h"

#include "toolkit/TextoFichero.h"
#include "toolkit/basBasico.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <system_error>

Catalogo::Catalogo(QString carpeta) : carpeta_(std::move(carpeta)) {}

QString Catalogo::RutaEjercicio(const QString& nombre) const {
    return carpeta_ + nombre + QStringLiteral(".txt");
}

QString Catalogo::RutaLista() const {
    return carpeta_ + QStringLiteral("Piezas.txt");
}

QString Catalogo::RutaCopia() const {
    return carpeta_ + QStringLiteral("PiezasCopia.txt");
}

bool Catalogo::NombreValido(const QString& nombre) {
    if (nombre.isEmpty() || nombre == u"." || nombre == u".." ||
        !TextoFichero::EsCodificable(nombre))
        return false;
    static const QString reservados = QStringLiteral("\\/:*?\"<>|");
    return std::none_of(nombre.begin(), nombre.end(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7F || reservados.contains(c);
    });
}

std::optional<QStringList> Catalogo::Leer() const {
    if (!basBasico::ExisteFichero(RutaLista()))
        return QStringList();
    return TextoFichero::LeerLineas(RutaLista());
}

// An unreadable list looks empty here, so writing this result back could lose names.
QStringList Catalogo::LeerLista() const {
    return Leer().value_or(QStringList());
}

bool Catalogo::Anadir(const QString& nombre) const {
    std::optional<QStringList> nombres = Leer();
    // Appending to an unreadable list would replace its names with just the new one.
    if (!nombres)
        return false;
    if (nombres->contains(nombre))
        return true;
    nombres->append(nombre);
    return TextoFichero::EscribirLineas(RutaLista(), *nombres);
}

bool Catalogo::Sustituir(const QStringList& nombres) const {
    if (!TextoFichero::EscribirLineas(RutaCopia(), nombres))
        return false;
    // The rename replaces an existing list; when it fails, the copy is removed so that it does not
    // stay behind.
    std::error_code error;
    std::filesystem::rename(RutaCopia().toStdU16String(), RutaLista().toStdU16String(), error);
    if (error)
        QFile::remove(RutaCopia());
    return !error;
}
