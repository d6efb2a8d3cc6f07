#pragma once

#include "base/SuperficieDibujo.h"
#include "models/drawing/Ordenes.h"

// The orders cut down to what a picture can show, before they reach its painter: a raster
// engine handed places far beyond the picture overflows and fills it with wedges. What is
// drawn stays what exact arithmetic would draw. The picture's units are as tall as they are
// wide, as on the board and the plano.
namespace Recorte {

// How far from the middle of its stroke a pen of this width in pixels (less than 1 counts as
// 1) may paint, in the frame's units, with a pixel more for the rasteriser's rounding.
double Alcance(const MarcoDibujo& marco, int grosor);

// The frame's area grown by that reach: where a stroke of this pen can still paint the area.
QRectF Zona(const MarcoDibujo& marco, int grosor);

// How far beyond the zone an element is still handed to the painter as it is, the largest
// radius of a circle among them: eight times the area's diagonal, more than any circle the board
// makes between its grid points and than any line of its plano at "10:1". The raster engine
// draws such places exactly, so a drawing of ordinary size is drawn as it always was.
double Cercania(const MarcoDibujo& marco);
// The zone grown by it.
QRectF Cerca(const MarcoDibujo& marco, int grosor);

// Each line whose ends lie within Cerca kept as it is, and any other cut to the part that lies
// within the zone of its pen. Each circle with a radius up to Cercania kept as it is when the
// square around it meets the zone; a larger one drawn instead as chords, within an eighth of a
// pixel of its rim, of the part of the rim near the zone, cut likewise. What cannot show is left
// out; the other orders are kept, in their order. Until the orders set a pen, the widest that a
// drawing can give is assumed.
Ordenes Recortar(const Ordenes& ordenes, const MarcoDibujo& marco);

} // namespace Recorte
