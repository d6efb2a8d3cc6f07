#pragma once

#include "models/pieces/GeneradorPiezas.h"

#include <cstdint>

// New pieces for endless practice, drawn at random inside the block. Every piece is
// one solid piece standing on the ground (Lectura::Solida), its answer can be read from its
// perspective (no hidden cavity, Lectura::HuecosOcultos) and its point-joining exercise holds
// its strokes. The same seed gives the same piece, so a piece can be drawn again.
namespace PiezaAlAzar {

// Each level has its size and a trait (Rasgo): a piece of another level's kind is drawn again.
enum class Nivel {
    Facil = 1,   // 2 to 4 cubes, each on the ground or on a cube, and no hidden edge in a view
    Medio = 2,   // 5 to 10 cubes, with an overhang (a cube over an empty cell) or a hidden edge
    Dificil = 3, // more than 8 cubes, with hidden edges in at least two views
};

// The fewest and the most cubes a piece of the level has.
int MinimoCubos(Nivel nivel);
int MaximoCubos(Nivel nivel);
// Whether the piece has the trait of the level, whatever its size.
bool Rasgo(Nivel nivel, const Bloque& bloque);

Bloque Generar(Nivel nivel, std::uint32_t semilla);

// The numbers a piece at random is given, from 0: few enough digits to say to a class.
inline constexpr std::uint32_t Numeros = 100000;
// One of them, drawn anew each time.
std::uint32_t NumeroNuevo();

} // namespace PiezaAlAzar
