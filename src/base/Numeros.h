#pragma once

#include <QString>
#include <QStringView>

namespace Numeros {

// The number a line begins with: leading blanks skipped, an optional sign, digits and an
// optional fraction after "." (or also after "," when asked). A line without one gives 0.
double NumeroInicial(QStringView texto, bool admiteComa = false);

// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RedondearPar(double valor);

// Whether the whole text, blanks around it aside, is a number in the user's regional format
// or with "." as the decimal point.
bool EsNumero(const QString& texto);

} // namespace Numeros
