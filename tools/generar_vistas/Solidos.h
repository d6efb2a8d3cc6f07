#pragma once

#include <QLineF>
#include <QPolygonF>
#include <vector>

// The solids of the eleven perspective figures and their orthographic views, with visible and
// hidden edges worked out from the solid itself.
namespace Solidos {

// x to the right, y into the depth from the front face, z upwards; the units of the figures'
// true-size faces.
struct Punto3 {
    double x;
    double y;
    double z;
};

// From depth `desde` to depth `hasta` the solid's section is `seccion`, a polygon in the plane
// of the front face with points (x, z).
struct Tramo {
    double desde;
    double hasta;
    QPolygonF seccion;
};

// A front face extruded into the depth; where a cut or a rib changes the section, a new stretch
// begins. The stretches follow one another from depth 0 backwards.
using Solido = std::vector<Tramo>;

// The solid of figure n, 1..11.
const Solido& DeFigura(int n);

struct Arista {
    Punto3 desde;
    Punto3 hasta;
};

// Every edge of the solid: the corners of each stretch running into the depth, and the
// outlines where the section changes, without the parts where the side faces go on smoothly.
std::vector<Arista> Aristas(const Solido& solido);

// A parallel projection: the direction towards the observer and the axes of the picture
// (x to the right, y downwards).
struct Proyeccion {
    Punto3 haciaObservador;
    Punto3 ejeX;
    Punto3 ejeY;
};

// First-angle views: the front view; the plan, front of the solid at the bottom; the view
// from the left, front of the solid on the right.
inline constexpr Proyeccion Alzado{{0, -1, 0}, {1, 0, 0}, {0, 0, -1}};
inline constexpr Proyeccion Planta{{0, 0, 1}, {1, 0, 0}, {0, -1, 0}};
inline constexpr Proyeccion Perfil{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};

// The oblique perspective of the animations: depth y drawn as (a * y, -b * y).
Proyeccion Oblicua(double a, double b);

struct Trazo {
    QLineF linea;
    bool oculta;
};

// The edges as the projection shows them: visible parts, and hidden parts where no visible
// edge covers them; collinear pieces of one kind merged, so that no two overlap.
std::vector<Trazo> Vista(const Solido& solido, const Proyeccion& proyeccion);

} // namespace Solidos
