/*
 * Works out a circle's radius and erases elements from a drawing, either by the points that define
 * them or by a rectangle round them. Erasing only frees slots in the stores; no drawing orders
 * come from here.
 */
#include "models/drawing/Elementos.h"

#include "models/drawing/Decimales.h"

#include <cmath>

float Radio(Punto centro, Punto borde) {
    const double dx = static_cast<double>(borde.X) - centro.X;
    const double dy = static_cast<double>(borde.Y) - centro.Y;
    return static_cast<float>(std::sqrt(dy * dy + dx * dx));
}

bool BorrarLinea(Almacen<Linea>& lineas, Punto a, Punto b) {
    const std::optional<int> slot = lineas.Buscar([&](const Linea& l) {
        const Punto uno{l.X1, l.Y1};
        const Punto otro{l.X2, l.Y2};
        return (uno == a && otro == b) || (uno == b && otro == a);
    });
    if (!slot)
        return false;
    lineas.Liberar(*slot);
    return true;
}

bool BorrarCirculo(Almacen<Circulo>& circulos, Punto centro, float radio) {
    const float guardado = Decimales::SieteCifras(radio);
    const std::optional<int> slot = circulos.Buscar([&](const Circulo& c) {
        // The centre gets no rounded alternative: grid coordinates are small whole numbers, which
        // seven digits keep unchanged.
        return c.X == centro.X && c.Y == centro.Y && (c.Radio == radio || c.Radio == guardado);
    });
    if (!slot)
        return false;
    circulos.Liberar(*slot);
    return true;
}

void BorrarDentro(Dibujo& dibujo, Punto a, Punto b) {
    const auto dentroX = [&](float x) { return a.X < x && x < b.X; };
    const auto dentroY = [&](float y) { return a.Y < y && y < b.Y; };
    for (int slot : dibujo.Lineas.Usadas()) {
        const Linea& l = dibujo.Lineas(slot);
        // A line with one end on or outside the border stays, even if it crosses the rectangle.
        if (dentroX(l.X1) && dentroY(l.Y1) && dentroX(l.X2) && dentroY(l.Y2))
            dibujo.Lineas.Liberar(slot);
    }
    for (int slot : dibujo.Circulos.Usadas()) {
        const Circulo& c = dibujo.Circulos(slot);
        // The edges are single-precision values before they are compared.
        const float izquierda = c.X - c.Radio;
        const float derecha = c.X + c.Radio;
        const float arriba = c.Y - c.Radio;
        const float abajo = c.Y + c.Radio;
        // A circle of radius 4 at (10, 10) spans 6 to 14 both ways: a rectangle from (4, 4) to
        // (16, 16) frees it, while one starting at (6, 6) keeps it, since touching the border is
        // not enough.
        if (a.X < izquierda && derecha < b.X && a.Y < arriba && abajo < b.Y)
            dibujo.Circulos.Liberar(slot);
    }
}
