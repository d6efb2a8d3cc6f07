/*
 * Grows a piece of unit cubes from one ground cell, adding a random neighbouring cell at a time,
 * and starts over until a piece is accepted. Generar keeps the size within the level's limits
 * while it builds, but the level's trait is only tested on the finished piece, through Aceptable.
 * Rasgo and the two cube limits therefore steer the same loop, and one engine runs through all its
 * attempts.
 */
#include "models/pieces/PiezaAlAzar.h"

#include "models/cubes/Lectura.h"

#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <random>

namespace PiezaAlAzar {

namespace {

using Lectura::Celda;

constexpr int Lado = Bloque::Lado;

// The grid while it grows. With a side of 3, cell (1, 2, 0) is kept at (1 * 3 + 2) * 3 + 0 = 15.
// En answers false outside the block, so neighbours can be asked for freely; Poner does not check,
// so its cell must lie inside.
struct Cubos {
    std::array<bool, Lado * Lado * Lado> lleno{};
    bool En(const Celda& c) const {
        return Bloque::Dentro(c.x, c.y, c.z) && lleno[(c.x * Lado + c.y) * Lado + c.z];
    }
    void Poner(const Celda& c) { lleno[(c.x * Lado + c.y) * Lado + c.z] = true; }
    Bloque Pieza() const {
        return Bloque([this](int x, int y, int z) { return En({x, y, z}); });
    }
};

// How many of the three views show a hidden edge.
int VistasConOcultas(const Bloque& bloque) {
    const Segmentos::Estilos estilos = GeneradorPiezas::Estilos(bloque);
    std::array<bool, 3> conOcultas{};
    for (int i = 0; i < Segmentos::Total; ++i) {
        // One flag a view, so several dashed edges in a view count once. The perspective is left
        // out before the cast because the array has room for the three views only.
        const Grupo grupo = Segmentos::Grupo(i);
        if (grupo != Grupo::Perspectiva && estilos[i] == EstiloLinea::Discontinua)
            conOcultas[static_cast<std::size_t>(grupo)] = true;
    }
    return static_cast<int>(std::count(conOcultas.begin(), conOcultas.end(), true));
}

bool Voladizo(const Bloque& bloque) {
    // Starts at z = 1, since a cube on the ground needs nothing under it.
    for (int x = 0; x < Lado; ++x)
        for (int y = 0; y < Lado; ++y)
            for (int z = 1; z < Lado; ++z)
                if (bloque.Lleno(x, y, z) && !bloque.Lleno(x, y, z - 1))
                    return true;
    return false;
}

bool Aceptable(Nivel nivel, const Bloque& bloque) {
    return Lectura::Solida(bloque) && Lectura::HuecosOcultos(bloque).isEmpty() &&
           Rasgo(nivel, bloque) && GeneradorPiezas::Trazos(GeneradorPiezas::Estilos(bloque));
}

} // namespace

int MinimoCubos(Nivel nivel) {
    switch (nivel) {
    case Nivel::Facil:
        return 2;
    case Nivel::Medio:
        return 5;
    case Nivel::Dificil:
        break;
    }
    return 9;
}

// The easy and middle traits are exact opposites. A piece with the hard trait has the middle one
// too, so a piece of 9 or 10 cubes can suit both levels.
bool Rasgo(Nivel nivel, const Bloque& bloque) {
    switch (nivel) {
    case Nivel::Facil:
        return !Voladizo(bloque) && VistasConOcultas(bloque) == 0;
    case Nivel::Medio:
        return Voladizo(bloque) || VistasConOcultas(bloque) > 0;
    case Nivel::Dificil:
        break;
    }
    return VistasConOcultas(bloque) >= 2;
}

int MaximoCubos(Nivel nivel) {
    switch (nivel) {
    case Nivel::Facil:
        return 4;
    case Nivel::Medio:
        return 10;
    case Nivel::Dificil:
        break;
    }
    return Lado * Lado * Lado;
}

std::uint32_t NumeroNuevo() {
    return QRandomGenerator::global()->bounded(Numeros);
}

Bloque Generar(Nivel nivel, std::uint32_t semilla) {
    // The engine's own numbers, not a library distribution, so a seed gives the same piece on
    // every system.
    std::mt19937 azar(semilla);
    // The remainder lies from 0 to casos - 1, so casos must be above 0. Each call uses up one
    // number of the engine: adding, dropping or reordering calls changes the piece a seed gives.
    const auto tirada = [&azar](int casos) { return static_cast<int>(azar() % casos); };
    const bool soloApoyados = nivel == Nivel::Facil;
    // A drawn piece that is refused is drawn again from where the engine stands: most are taken.
    for (;;) {
        // For the middle level this is 5 + tirada(6), from 5 to 10 cubes.
        const int objetivo =
            MinimoCubos(nivel) + tirada(MaximoCubos(nivel) - MinimoCubos(nivel) + 1);
        Cubos cubos;
        // Braces evaluate their values from left to right, so x is drawn before y with every
        // compiler.
        cubos.Poner({tirada(Lado), tirada(Lado), 0});
        for (int puestos = 1; puestos < objetivo; ++puestos) {
            // The empty cells beside the piece, those resting on something at the easy level.
            QList<Celda> libres;
            for (int x = 0; x < Lado; ++x)
                for (int y = 0; y < Lado; ++y)
                    for (int z = 0; z < Lado; ++z) {
                        const Celda c{x, y, z};
                        const bool junto = cubos.En({x + 1, y, z}) || cubos.En({x - 1, y, z}) ||
                                           cubos.En({x, y + 1, z}) || cubos.En({x, y - 1, z}) ||
                                           cubos.En({x, y, z + 1}) || cubos.En({x, y, z - 1});
                        const bool apoyado = z == 0 || cubos.En({x, y, z - 1});
                        if (!cubos.En(c) && junto && (apoyado || !soloApoyados))
                            libres.append(c);
                    }
            // The draw picks by position in the list, so the order of the loops above is part of
            // what a seed gives.
            cubos.Poner(libres[tirada(static_cast<int>(libres.size()))]);
        }
        const Bloque bloque = cubos.Pieza();
        if (Aceptable(nivel, bloque))
            return bloque;
    }
}

} // namespace PiezaAlAzar
