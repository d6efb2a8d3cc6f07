#pragma once

#include "base/Resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <optional>

// Text files are 8-bit Windows code page 1252, as the school machines wrote them.
namespace TextoFichero {

QString Decodificar(const QByteArray& bytes);
QByteArray Codificar(const QString& texto);
// Whether every character of the text has a place in the code page.
bool EsCodificable(const QString& texto);

// Splits at CR LF, CR or LF; a last line without its line end still counts, and an empty file
// has no lines.
QStringList PartirLineas(const QString& texto);
// Hands each line so split to `linea`, as a view of the text, copying none.
void ParaCadaLinea(QStringView texto, const std::function<void(QStringView linea)>& linea);

// No exercise or drawing file comes near this size; a larger one is not one of ours.
inline constexpr qint64 LimiteEjercicio = 64 * 1024;

// The bytes of a file; NoExiste when it is not there, NoLegible when it cannot be read or holds
// more than `limite` bytes: a larger file is refused without being read.
Resultado<QByteArray> LeerBytes(const QString& ruta, qint64 limite = LimiteEjercicio);
// The bytes of a file, nothing when its path is free; NoLegible when the path holds anything but
// a regular file within the limit (SitioDeFichero), which is neither opened nor read.
Resultado<std::optional<QByteArray>> LeerSiHay(const QString& ruta, qint64 limite);
// The lines of a file, under the same conditions as LeerBytes.
Resultado<QStringList> LeerLineas(const QString& ruta, qint64 limite = LimiteEjercicio);

// Whether the path holds nothing or a regular file of at most `limite` bytes, judged on the
// path itself: a symbolic link is not followed. A link, a folder, a FIFO or a device is no place
// for a file of ours: writing over a link reaches whatever it points to, even outside the folder,
// and opening a FIFO or a device may block or read without end.
bool SitioDeFichero(const QString& ruta, qint64 limite = std::numeric_limits<qint64>::max());

// Puts the bytes in the file: they are written aside, flushed and synced, and only then put in
// place of the old file in one step. Any failure (a short write, a full disk, a file that cannot
// be replaced) leaves the old file byte for byte as it was and gives NoEscrito. Only a regular
// file is replaced (SitioDeFichero): anything else at the path is left as it is.
Resultado<> EscribirBytes(const QString& ruta, const QByteArray& bytes);
// Every line followed by CR LF, written as EscribirBytes writes.
Resultado<> EscribirLineas(const QString& ruta, const QStringList& lineas);
QByteArray Componer(const QStringList& lineas);

// Reads a data list of "NAME: TEXT" lines, as the generators of the shipped files keep them
// (blank lines and lines starting with "#" are comments), handing each name and text to `leer`,
// which says whether the text is good. The reading's failure, or NoValido at the first line that
// has no name or is not good.
Resultado<>
LeerListaNombrada(const QString& ruta,
                  const std::function<bool(const QString& nombre, const QString& texto)>& leer);

} // namespace TextoFichero
