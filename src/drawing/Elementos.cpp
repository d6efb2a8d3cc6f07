/*
 * Measures a circle's radius and deletes elements from the stores of lines and circles. The
 * deleting functions walk the slots from 1 to Capacidad and free those that match: two of them
 * look for one element and stop at the first, and the third sweeps a rectangle through both
 * stores.
 */
#include "drawing/Elementos.h"

#include "drawing/Decimales.h"

#include <cmath>

float Radio(Punto centro, Punto borde) {
    const double dx = static_cast<double>(borde.X) - centro.X;
    const double dy = static_cast<double>(borde.Y) - centro.Y;
    return static_cast<float>(std::sqrt(dy * dy + dx * dx));
}

bool BorrarLinea(Almacen<Linea>& lineas, Punto a, Punto b) {
    for (int slot = 1; slot <= Almacen<Linea>::Capacidad; ++slot) {
        if (!lineas.Ocupado(slot))
            continue;
        const Linea& l = lineas[slot];
        const Punto uno{l.X1, l.Y1};
        const Punto otro{l.X2, l.Y2};
        // A line has no direction: one stored from (0, 0) to (100, 0) is also found from (100, 0)
        // to (0, 0). The comparison is exact, so the points must be the very values stored.
        if ((uno == a && otro == b) || (uno == b && otro == a)) {
            lineas.Liberar(slot);
            return true;
        }
    }
    return false;
}

bool BorrarCirculo(Almacen<Circulo>& circulos, Punto centro, float radio) {
    const float guardado = Decimales::SieteCifras(radio);
    for (int slot = 1; slot <= Almacen<Circulo>::Capacidad; ++slot) {
        if (!circulos.Ocupado(slot))
            continue;
        const Circulo& c = circulos[slot];
        // The stored radius may be the computed one or the same after SieteCifras, so either is
        // accepted.
        if (c.X == centro.X && c.Y == centro.Y && (c.Radio == radio || c.Radio == guardado)) {
            circulos.Liberar(slot);
            return true;
        }
    }
    return false;
}

void BorrarDentro(Dibujo& dibujo, Punto a, Punto b) {
    // Strict on both sides, so what touches the edge stays. `a` must be the upper left corner:
    // with the corners swapped no value passes.
    const auto dentroX = [&](float x) { return a.X < x && x < b.X; };
    const auto dentroY = [&](float y) { return a.Y < y && y < b.Y; };
    for (int slot = 1; slot <= Almacen<Linea>::Capacidad; ++slot) {
        const Linea& l = dibujo.Lineas[slot];
        if (dibujo.Lineas.Ocupado(slot) && dentroX(l.X1) && dentroY(l.Y1) && dentroX(l.X2) &&
            dentroY(l.Y2))
            dibujo.Lineas.Liberar(slot);
    }
    for (int slot = 1; slot <= Almacen<Circulo>::Capacidad; ++slot) {
        const Circulo& c = dibujo.Circulos[slot];
        // The edges are single-precision values before they are compared.
        const float izquierda = c.X - c.Radio;
        const float derecha = c.X + c.Radio;
        const float arriba = c.Y - c.Radio;
        const float abajo = c.Y + c.Radio;
        // The whole circle must fit, not just its centre: centre 50 and radius 20 span 30 to 70,
        // inside an edge at 20 but not inside one at 30.
        if (dibujo.Circulos.Ocupado(slot) && a.X < izquierda && derecha < b.X && a.Y < arriba &&
            abajo < b.Y)
            dibujo.Circulos.Liberar(slot);
    }
}
