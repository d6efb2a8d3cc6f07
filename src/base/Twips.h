#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// Designed places and sizes are twips: 1440 per inch, 15 per logical pixel at 96 dpi.
namespace Twips {

inline constexpr int PorPixel = 15;
// The gap the windows keep between their parts and from their edges when they lay them out.
inline constexpr int Margen = 120;

inline int APixeles(double twips) {
    return static_cast<int>(std::lround(twips / PorPixel));
}
inline double DesdePixeles(double pixeles) {
    return pixeles * PorPixel;
}

inline QPoint Punto(double x, double y) {
    return {APixeles(x), APixeles(y)};
}
inline QSize Tamano(double ancho, double alto) {
    return {APixeles(ancho), APixeles(alto)};
}
inline QRect Rect(double izquierda, double arriba, double ancho, double alto) {
    return {Punto(izquierda, arriba), Tamano(ancho, alto)};
}

} // namespace Twips
