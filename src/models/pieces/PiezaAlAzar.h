#pragma once

#include "models/pieces/GeneradorPiezas.h"

#include <cstdint>

// New pieces for endless practice, drawn at random inside the block. Every piece is
// one solid piece standing on the ground (Lectura::Solida), its answer can be read from its
// perspective (no hidden cavity, Lectura::HuecosOcultos) and its point-joining exercise holds
// its strokes. The same seed gives the same piece, so a piece can be drawn again.
namespace PiezaAlAzar {

enum class Nivel {
    Facil = 1,   // up to 4 cubes, each on the ground or on a cube, and no hidden edge in a view
    Medio = 2,   // up to 10 cubes; steps and overhangs
    Dificil = 3, // any number of cubes
};

// The most cubes a piece of the level has.
int MaximoCubos(Nivel nivel);

Bloque Generar(Nivel nivel, std::uint32_t semilla);

} // namespace PiezaAlAzar
