#pragma once

#include "models/views/Segmentos.h"

#include <QPointF>
#include <QRectF>
#include <optional>

// The 85 point marks of the point-joining board: three 4 x 4 grids for the views and a hexagon
// of 37 marks for the perspective. Places are twips in the window's client area.
namespace Puntos {

inline constexpr int Cantidad = 85;

bool Valido(int k);

// The group of a mark: alzado 0..15, planta 16..31, perfil 32..47, perspectiva 48..84; any
// other index belongs to none.
std::optional<Grupo> GrupoPunto(int k);

// The designed place and size of mark k (0..84).
QRectF RectanguloPunto(int k);

// The centre of mark k, in single precision: half a side right of and below its top left
// corner, which puts it a little right of and below a node of the point-joining window's
// segment grids.
QPointF CentroPunto(int k);

// The mark whose square holds a point, left and top edges included, right and bottom edges
// not, so a pixel belongs to at most one mark; -1 when the point lies on none.
int PuntoEn(QPointF punto);

} // namespace Puntos
