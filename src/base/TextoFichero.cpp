/*
 * Carries text between disk files and lists of lines. Reading goes from bytes through decoding to
 * splitting; writing goes from joining through encoding to a replacement of the whole file. No
 * state is kept between calls, and a step that fails hands its reason up as a Resultado. Paths are
 * judged by SitioDeFichero before a write and before an optional read, while LeerBytes relies on
 * its size limit alone.
 */
#include "base/TextoFichero.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace TextoFichero {

namespace {

// 0x80..0x9F; the five bytes the code page leaves undefined keep their own value.
constexpr std::array<char16_t, 32> Tramo80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The inverse of Decodificar for one character. Outside 0x80..0x9F code and byte are equal; the
// rest is searched in the table, so U+20AC, at index 0, gives 0x80, while U+0080 is not in it and
// gives nothing.
std::optional<char> Byte(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < Tramo80.size(); ++i)
        if (Tramo80[i] == u)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace

QString Decodificar(const QByteArray& bytes) {
    // One byte makes exactly one character, so the loop fills every place left uninitialized here.
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (const char b : bytes) {
        // A plain char may be signed: without the cast, byte 0xE9 could turn negative and miss the
        // range test.
        const auto u = static_cast<unsigned char>(b);
        *destino++ = QChar(u >= 0x80 && u < 0xA0 ? Tramo80[u - 0x80] : char16_t{u});
    }
    return texto;
}

QByteArray Codificar(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto)
        bytes.append(Byte(c).value_or('?'));
    return bytes;
}

bool EsCodificable(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return Byte(c).has_value(); });
}

void ParaCadaLinea(QStringView texto, const std::function<void(QStringView linea)>& linea) {
    const QChar* const fin = texto.data() + texto.size();
    const QChar* inicio = texto.data();
    for (const QChar* c = inicio; c != fin; ++c) {
        if (*c != u'\r' && *c != u'\n')
            continue;
        linea(QStringView(inicio, c));
        // CR LF is one line end: in "a\r\nb" the LF is skipped, or an empty line would appear
        // between "a" and "b". The test against the end comes first, so a final CR does not read
        // past the text.
        if (*c == u'\r' && c + 1 != fin && c[1] == u'\n')
            ++c;
        inicio = c + 1;
    }
    // Text left after the last line end is a line too: "a\nb" gives two lines, "a\n" only one.
    if (inicio != fin)
        linea(QStringView(inicio, fin));
}

QStringList PartirLineas(const QString& texto) {
    QStringList lineas;
    ParaCadaLinea(texto, [&](QStringView linea) { lineas.append(linea.toString()); });
    return lineas;
}

Resultado<QByteArray> LeerBytes(const QString& ruta, qint64 limite) {
    QFile fichero(ruta);
    // An open can fail for several reasons, so the path is asked again: a file that is there but
    // may not be opened gives NoLegible.
    if (!fichero.open(QIODevice::ReadOnly))
        return fichero.error() == QFileDevice::OpenError && !fichero.exists() ? Fallo::NoExiste
                                                                              : Fallo::NoLegible;
    if (fichero.size() > limite)
        return Fallo::NoLegible;
    // Read one byte past the limit, so a file that grew since it was measured is refused too.
    const QByteArray bytes = fichero.read(limite + 1);
    if (fichero.error() != QFileDevice::NoError || bytes.size() > limite)
        return Fallo::NoLegible;
    return bytes;
}

Resultado<QStringList> LeerLineas(const QString& ruta, qint64 limite) {
    const Resultado<QByteArray> bytes = LeerBytes(ruta, limite);
    if (!bytes)
        return bytes.fallo();
    return PartirLineas(Decodificar(*bytes));
}

bool SitioDeFichero(const QString& ruta, qint64 limite) {
    struct stat datos {};
    // Only ENOENT means a free path; any other error, such as a folder that may not be searched,
    // counts as no place for a file.
    if (::lstat(QFile::encodeName(ruta).constData(), &datos) != 0)
        return errno == ENOENT;
    return S_ISREG(datos.st_mode) && datos.st_size <= limite;
}

Resultado<std::optional<QByteArray>> LeerSiHay(const QString& ruta, qint64 limite) {
    if (!SitioDeFichero(ruta, limite))
        return Fallo::NoLegible;
    const Resultado<QByteArray> bytes = LeerBytes(ruta, limite);
    // A missing file is an answer here, not a failure, so NoExiste is the one reason not passed
    // on.
    if (!bytes && bytes.fallo() != Fallo::NoExiste)
        return bytes.fallo();
    // It may be taken away between the look and the reading.
    return bytes ? std::optional(*bytes) : std::nullopt;
}

Resultado<> EscribirBytes(const QString& ruta, const QByteArray& bytes) {
    // QSaveFile would write through a link to its target, and put a new file where a FIFO was.
    if (!SitioDeFichero(ruta))
        return Fallo::NoEscrito;
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly))
        return Fallo::NoEscrito;
    // commit() alone is not enough: it puts the file in place even when its last flush failed,
    // so on a full disk it would replace the old file with an empty one.
    const bool escrito =
        fichero.write(bytes) == bytes.size() && fichero.flush() && ::fsync(fichero.handle()) == 0;
    // The chain stops at the first failure, and its order matters: flush hands the buffered bytes
    // to the system, and only then can fsync push them to the disk. Cancelling drops the new bytes
    // and keeps the old file.
    if (!escrito) {
        fichero.cancelWriting();
        return Fallo::NoEscrito;
    }
    if (!fichero.commit())
        return Fallo::NoEscrito;
    return {};
}

// The last line gets its CR LF too, so PartirLineas gives back the same list, empty lines
// included, provided no line holds a line end itself. An empty list makes an empty file.
QByteArray Componer(const QStringList& lineas) {
    QByteArray bytes;
    for (const QString& linea : lineas)
        bytes += Codificar(linea) + "\r\n";
    return bytes;
}

Resultado<> EscribirLineas(const QString& ruta, const QStringList& lineas) {
    return EscribirBytes(ruta, Componer(lineas));
}

// Lines are handed over as they are read, so when a later one is refused `leer` has already taken
// the earlier ones; the caller must discard them if it wants all or nothing.
Resultado<>
LeerListaNombrada(const QString& ruta,
                  const std::function<bool(const QString& nombre, const QString& texto)>& leer) {
    const Resultado<QStringList> lineas = LeerLineas(ruta);
    if (!lineas)
        return lineas.fallo();
    for (qsizetype n = 0; n < lineas->size(); ++n) {
        const QString linea = lineas->at(n).trimmed();
        if (linea.isEmpty() || linea.startsWith(u'#'))
            continue;
        // The first colon divides: "A: b: c" gives the name "A" and the text " b: c", its leading
        // space kept. Without a colon left(-1) returns the whole line, so the name alone would not
        // show the fault and dosPuntos is tested as well.
        const qsizetype dosPuntos = linea.indexOf(u':');
        const QString nombre = linea.left(dosPuntos).trimmed();
        if (dosPuntos < 0 || nombre.isEmpty() || !leer(nombre, linea.mid(dosPuntos + 1)))
            return {Fallo::NoValido, static_cast<int>(n + 1)};
    }
    return {};
}

} // namespace TextoFichero
