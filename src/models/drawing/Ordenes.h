#pragma once

#include <QtGlobal>
#include <variant>
#include <vector>

// What the board and the plano ask their picture to do, in board units, in the order given.
// The model never draws: it hands these to the window, which plays them on its surface.

// Clear the picture to its background colour.
struct BorrarSuperficie {
    bool operator==(const BorrarSuperficie&) const = default;
};
// Set one point with the current pen.
struct FijarPunto {
    float X;
    float Y;
    bool operator==(const FijarPunto&) const = default;
};
// The pen width in pixels for what follows.
struct FijarGrosor {
    qint16 Pixeles;
    bool operator==(const FijarGrosor&) const = default;
};
struct TrazarLinea {
    float X1;
    float Y1;
    float X2;
    float Y2;
    bool operator==(const TrazarLinea&) const = default;
};
struct TrazarCirculo {
    float X;
    float Y;
    float Radio;
    bool operator==(const TrazarCirculo&) const = default;
};

using OrdenDibujo =
    std::variant<BorrarSuperficie, FijarPunto, FijarGrosor, TrazarLinea, TrazarCirculo>;
using Ordenes = std::vector<OrdenDibujo>;

// Appends the orders of `mas` after those of `ordenes`.
inline void Anadir(Ordenes& ordenes, const Ordenes& mas) {
    ordenes.insert(ordenes.end(), mas.begin(), mas.end());
}
