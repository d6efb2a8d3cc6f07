#pragma once

#include "base/Ranuras.h"

#include <QtGlobal>

// A place on the board in board units: x to the right, y downwards from the top left corner.
struct Punto {
    float X = 0;
    float Y = 0;
    bool operator==(const Punto&) const = default;
};

// The pending point when there is none.
inline constexpr Punto SinPunto{-1, -1};
// A point is pending only when neither coordinate is -1.
inline bool HayPunto(Punto p) {
    return p.X != -1 && p.Y != -1;
}

// The `Estado` of an element in use; a free one holds Libre.
inline constexpr qint16 EnUso = 1;
// The pen width of every element the board makes.
inline constexpr qint16 GrosorElemento = 2;

// A record as it is made is a free slot: -1 in every field.
struct Linea {
    float X1 = -1;
    float Y1 = -1;
    float X2 = -1;
    float Y2 = -1;
    qint16 Grosor = -1;
    qint16 Estado = Libre;
    bool operator==(const Linea&) const = default;
};

struct Circulo {
    float X = -1;
    float Y = -1;
    float Radio = -1;
    qint16 Grosor = -1;
    qint16 Estado = Libre;
    bool operator==(const Circulo&) const = default;
};

// Fifty slots of each kind of element.
template <typename Elemento> using Almacen = Ranuras<Elemento, 50>;

// What a drawing holds and its file keeps: the two stores.
struct Dibujo {
    Almacen<Linea> Lineas;
    Almacen<Circulo> Circulos;
    bool operator==(const Dibujo&) const = default;
};

// The radius of the circle with this centre through this point of its rim, computed in double
// precision and kept in single.
float Radio(Punto centro, Punto borde);

// Frees the first line slot whose end points are a and b in either order, compared exactly;
// false when none matches.
bool BorrarLinea(Almacen<Linea>& lineas, Punto a, Punto b);

// Frees the first circle slot with this centre and radius. A circle read from a file carries
// its radius to seven significant digits, so that rounding of the radius matches as well.
bool BorrarCirculo(Almacen<Circulo>& circulos, Punto centro, float radio);

// Frees every line with both ends, and every circle lying whole, strictly inside the rectangle
// from the upper left corner a to the lower right corner b; corners the other way round
// enclose nothing.
void BorrarDentro(Dibujo& dibujo, Punto a, Punto b);
