#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// The lines of a file, or nothing when it cannot be read.
std::optional<QStringList> LeerLineas(const QString& ruta);

// Writes every line followed by CR LF. The file is written aside and then put in place in one
// step, so a failure leaves the old file whole. False when it could not be written.
bool EscribirLineas(const QString& ruta, const QStringList& lineas);

} // namespace TextoFichero
