#pragma once

#include "toolkit/Lienzo.h"

#include <QTest>
#include <cmath>

// Looking at a drawing window's pictures and clicking on them at real pixel places.
namespace PruebasLienzo {

// The pixel that holds a place given in the picture's units.
inline QPoint Pixel(const Lienzo& lienzo, QPointF unidades) {
    const QPointF p = lienzo.APixeles(unidades);
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

inline bool Oscuro(const Lienzo& lienzo, QPoint pixel) {
    const QImage& imagen = lienzo.Imagen();
    return qGray(imagen.pixel(pixel * imagen.devicePixelRatio())) < 128;
}

// Ink at or right beside the pixel of a place, so a line or a rim rasterised a pixel off
// still counts. Every even place is a grid point: look between them.
inline bool Tinta(const Lienzo& lienzo, QPointF unidades) {
    const QPoint centro = Pixel(lienzo, unidades);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (Oscuro(lienzo, centro + QPoint(dx, dy)))
                return true;
    return false;
}

inline void Clic(Lienzo* lienzo, QPointF unidades, Qt::MouseButton boton = Qt::LeftButton) {
    QTest::mouseClick(lienzo, boton, {}, lienzo->APixeles(unidades).toPoint());
}

} // namespace PruebasLienzo
