#pragma once

#include "models/cubes/Bloque.h"

#include <QPointF>
#include <array>

// Where the grids of the views exercises stand, in twips of the window's client area: the
// three 3 x 3 view grids, the isometric hexagon of a 3 x 3 x 3 block, the lower copy of them in
// the point-joining window and its point marks. Every place on those grids is derived from
// these numbers.
namespace Rejillas {

inline constexpr double Celda = 600;       // side of a view-grid cell
inline constexpr double Vertical = 720;    // an isometric vertical unit
inline constexpr double Horizontal = 720;  // the horizontal span of a sloping unit
inline constexpr double Inclinacion = 360; // the vertical span of a sloping unit
inline constexpr int Lado = Bloque::Lado;  // cells along each side of a grid

// Top left nodes of the alzado, the planta below it and the perfil right of it, in that order.
inline constexpr QPointF OrigenAlzado(840, 840);
inline constexpr std::array<QPointF, 3> OrigenesVistas = {
    OrigenAlzado, OrigenAlzado + QPointF(0, (Lado + 1) * Celda),
    OrigenAlzado + QPointF((Lado + 1) * Celda, 0)};

// The top node of the hexagon's left edge; the edge runs down Lado verticals to the lower
// left corner, which is cube corner (0, 0, 0).
inline constexpr QPointF Hexagono(5520, 3600);
inline constexpr QPointF EsquinaHexagono = Hexagono + QPointF(0, Lado* Vertical);

// The point-joining window draws every grid this much lower.
inline constexpr double DesplazamientoVistas2 = 360;

// Node (u, v) of the hexagon: u sloping units up to the right, v verticals down.
constexpr QPointF NodoHexagono(int u, int v) {
    return Hexagono + QPointF(Horizontal * u, Vertical * v - Inclinacion * u);
}

// The point marks are squares of side LadoPunto whose centres stand AjustePunto right of and
// below a node of the lowered grids.
inline constexpr double LadoPunto = 255;
inline constexpr double AjustePunto = 7.5;

// The top left corner of the mark over a node of the views window's grids.
constexpr QPointF EsquinaPunto(QPointF nodo) {
    constexpr double hastaEsquina = AjustePunto - LadoPunto / 2;
    return nodo + QPointF(hastaEsquina, DesplazamientoVistas2 + hastaEsquina);
}

} // namespace Rejillas
