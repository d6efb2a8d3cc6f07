#pragma once

#include "base/Resultado.h"
#include "models/drawing/Elementos.h"
#include "models/drawing/Ordenes.h"

#include <QString>
#include <array>

// The plano of "ESCALAS": the board's lines drawn again at a scale, plano size : real size.
// It keeps no model of its own; what it shows is only what these orders drew on it.
namespace Escalado {

struct BotonEscala {
    const char16_t* texto;
    double escala;
};
// Command3(0) to Command3(6).
inline constexpr std::array<BotonEscala, 7> Botones{{
    {u"1:10", 0.1},
    {u"1:5", 0.2},
    {u"1:2", 0.5},
    {u"1:1", 1},
    {u"2:1", 2},
    {u"5:1", 5},
    {u"10:1", 10},
}};

// `DibujarEscalado`: every line in use scaled by `escala` about the upper left corner of the
// lines (MinX, MinY), which keeps its place; circles are neither drawn nor counted. Drawn over
// what the plano shows, each line with its own pen width, then the pen back to 1. A line that a
// huge factor takes beyond the single-precision range is left out.
Ordenes DibujarEscalado(const Almacen<Linea>& lineas, double escala);

// `DibujarCuadriculaPlano`: the board's grid on the square plano, not kept in any table.
Ordenes DibujarCuadriculaPlano();
// `BorrarPlano`: cleared, its grid set again, pen width 1.
Ordenes BorrarPlano();

// The text of `txtEscala` when "Escalar" is pressed: an empty box becomes "1" (and shows it);
// the factor is the text read in the regional format, or NoValido when it is not a number.
struct FactorEscrito {
    QString texto;
    Resultado<double> escala;
};
FactorEscrito LeerEscala(const QString& texto);

} // namespace Escalado
