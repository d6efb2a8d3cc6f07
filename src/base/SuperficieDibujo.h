#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

// Where drawing on a surface can leave pixels, in the surface's current units: the rectangle of
// everything it keeps, and the width of one of its pixels.
struct MarcoDibujo {
    QRectF area;
    double pixel = 1;
};

// A drawing surface that keeps what is drawn on it until it is cleared.
//
// Places and radii are in the surface's user coordinate system. By default a unit is a pixel,
// with the origin at the top left corner, x to the right and y downwards. FijarEscala gives
// the surface other units: its top left corner gets the coordinates (left, top) and the surface
// is `width` units across and `height` units down, units mapping linearly onto pixels (a
// negative width or height turns that axis round). A unit keeps its size in pixels when the
// surface is resized, so the width and height in units follow the surface's size.
//
// Everything is drawn in the foreground colour with a pen of the current width in pixels;
// clearing fills the surface with the background colour.
class SuperficieDibujo {
public:
    virtual ~SuperficieDibujo() = default;

    // The user coordinate system: `escala` is (left, top, width, height) of the whole surface
    // in the new units. A width or height of 0 leaves the scale as it was.
    virtual void FijarEscala(const QRectF& escala) = 0;
    // Back to the default scale: pixels from the top left corner.
    virtual void EscalaPixeles() = 0;
    // Left, top, width and height of the whole surface in its current units.
    virtual QRectF Escala() const = 0;
    // What drawing can reach: the whole picture kept, which after the surface has shrunk is
    // larger than what it shows.
    virtual MarcoDibujo Marco() const = 0;

    // Fills the whole surface with the background colour.
    virtual void Limpiar() = 0;
    // The width of the pen in pixels for what is drawn from now on; less than 1 counts as 1.
    virtual void GrosorPluma(int pixeles) = 0;
    // A pen of width 1 sets the pixel that holds `p`; a wider one a round dot of that
    // diameter centred on `p`.
    virtual void Punto(QPointF p) = 0;
    // Many points, each as Punto sets it: a grid is thousands of them.
    virtual void Puntos(const QList<QPointF>& puntos) {
        for (const QPointF& p : puntos)
            Punto(p);
    }
    // A solid line with round ends.
    virtual void Linea(QPointF desde, QPointF hasta) = 0;
    // The outline of a circle, round on the screen, its radius measured in units of x (a
    // negative one by its size). A radius of 0 gives the dot of Punto.
    virtual void Circulo(QPointF centro, double radio) = 0;
};
