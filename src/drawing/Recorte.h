#pragma once

#include "drawing/Ordenes.h"
#include "toolkit/SuperficieDibujo.h"

// The orders cut down to what a picture can show, before they reach its painter: a raster
// engine handed places far beyond the picture overflows and fills it with wedges. What is
// drawn stays what exact arithmetic would draw. The picture's units are as tall as they are
// wide, as on the board and the plano.
namespace Recorte {

// How far from the middle of its stroke a pen of this width in pixels (less than 1 counts as
// 1) may paint, in the frame's units, with a pixel more for the rasteriser's rounding.
double Alcance(const MarcoDibujo& marco, int grosor);

// The frame's area grown by that reach: the only place a pen of this width may be drawn.
QRectF Zona(const MarcoDibujo& marco, int grosor);

// The largest radius still drawn as a circle: eight times the area's diagonal, more than any
// circle the board makes between its grid points.
double RadioMaximo(const MarcoDibujo& marco);

// Each line within the zone of its pen kept as it is, and any other cut to the part that lies
// within it. Each circle up to RadioMaximo kept as it is when the square around it, grown by
// the pen's reach, meets the area; a larger one drawn instead as chords, within an eighth of a
// pixel of its rim, of the part of the rim near the zone, cut likewise. What cannot show is
// left out; the other orders are kept, in their order. Until the orders set a pen, the widest
// that a drawing can give is assumed.
Ordenes Recortar(const Ordenes& ordenes, const MarcoDibujo& marco);

} // namespace Recorte
