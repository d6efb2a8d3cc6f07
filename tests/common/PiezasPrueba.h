#pragma once

#include "models/cubes/Bloque.h"

#include <QString>

// Pieces the tests of the reverse exercise build, as the list of pieces writes their cells.
namespace PiezasPrueba {

inline Bloque Pieza(const char* celdas) {
    return *Bloque::DeCeldas(QString::fromLatin1(celdas));
}

inline constexpr char Puente[] = "#.# #.# #.# / ### ### ### / ### ### ###";
// Two pieces of four cubes with the same three views.
inline constexpr char Cruzada[] = "#.. .#. ... / .#. #.. ... / ... ... ...";
inline constexpr char Cruzada2[] = ".#. #.. ... / #.. .#. ... / ... ... ...";

} // namespace PiezasPrueba
