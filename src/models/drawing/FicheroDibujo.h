#pragma once

#include "base/Resultado.h"
#include "models/drawing/Elementos.h"

#include <QString>
#include <QStringList>

// The drawing file shared by "DIBUJAR" and "ESCALAS": 650 lines, one value each. Lines 1 to
// 350 hold the 50 line slots (slot number, Grosor, X1, Y1, X2, Y2, Estado), lines 351 to 650
// the 50 circle slots (slot number, Grosor, X, Y, Radio, Estado), free slots included.
namespace FicheroDibujo {

inline constexpr int NumeroLineas = 650;

// Integers in plain digits, decimals as Decimales::Escribir gives them.
QStringList Escribir(const Dibujo& dibujo);

// The drawing held by the first 650 lines; lines after them are not looked at and the slot
// numbers are not checked. An integer field is the number its line begins with ("." as the
// decimal point, 0 when there is none), rounded half to even. NoValido, so that no board is
// left half loaded, when there are fewer lines, when a decimal field is not a number that a
// single-precision value holds, or when an integer does not fit in 16 bits.
Resultado<Dibujo> Interpretar(const QStringList& lineas);

// The same for a file, or the reason it cannot be read: NoLegible also when it is larger than
// TextoFichero::LimiteEjercicio, far more than any drawing takes (under 10 KB).
Resultado<Dibujo> Leer(const QString& ruta);

} // namespace FicheroDibujo
