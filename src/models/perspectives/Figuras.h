#pragma once

#include "base/Twips.h"

#include <QRect>
#include <QString>
#include <vector>

// The eleven figures of the animations: oblique perspectives drawn one segment per step.
namespace Figuras {

// How many figures there are.
inline constexpr int Cantidad = 11;

// Where the window shows the picture of a figure's views as designed (Image1), in logical
// pixels; the pictures shipped with the program are drawn at its size.
inline QRect CajaVistas() {
    return Twips::Rect(240, 240, 3615, 2895);
}

// The highest label of a point, P19.
inline constexpr int UltimaEtiqueta = 19;
// The width in pixels of the pen that draws the figures.
inline constexpr int Grosor = 3;

// A point of a figure: its label (1 for P1 .. UltimaEtiqueta) and its offset in whole pixels
// from the base point, y growing downwards.
struct Punto {
    int etiqueta;
    int dx;
    int dy;
};

// A segment drawn at a step, from one labelled point to another.
struct Trazo {
    int paso;
    int desde;
    int hasta;
};

// A step without a segment draws nothing and lasts one interval like any other.
struct Figura {
    std::vector<Punto> puntos;
    std::vector<Trazo> trazos; // in drawing order
    int ultimoPaso;
};

// Figure n, 1 .. Cantidad.
const Figura& De(int n);

// The caption of its option, "FIGURA 1" .. "FIGURA 11".
QString Titulo(int n);

// The picture of its views, "Figura01_Vistas.jpg" .. "Figura11_Vistas.jpg".
QString FicheroVistas(int n);
// The shipped pictures are under 10 KB; a file larger than this is not one of them, and is not
// read.
inline constexpr qint64 LimiteVistas = 1024 * 1024;

} // namespace Figuras
