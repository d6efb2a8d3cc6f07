#pragma once

#include "base/Resultado.h"

#include <QString>

// Decimal numbers as the drawing windows show, write and read them: in the user's regional
// format (the default QLocale).
namespace Decimales {

// The form of a decimal field of a drawing file: the shortest general form with at most seven
// significant digits, the regional decimal separator, no group separators ("48", "-1",
// "2,828427" under a "," locale).
QString Escribir(float valor);

// A decimal in the regional format, or with the other of "." and "," as its separator, so that
// a drawing saved under another regional setting still loads; blanks around it are allowed.
// Group separators are not, so "1,234" never reads as 1234. NoValido when the text is not a
// finite number.
Resultado<double> Leer(const QString& texto);

// The value that a drawing file gives back for this one, after its seven digits.
float SieteCifras(float valor);

// The mouse read-out: two decimals, at least one integer digit ("0,50").
QString Coordenada(float valor);

} // namespace Decimales
