#include "models/pieces/PiezaAlAzar.h"

#include "models/cubes/Lectura.h"

#include <algorithm>
#include <array>
#include <random>

namespace PiezaAlAzar {

namespace {

using Lectura::Celda;

constexpr int Lado = Bloque::Lado;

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

bool SinAristasOcultas(const Bloque& bloque) {
    const Segmentos::Estilos estilos = GeneradorPiezas::Estilos(bloque);
    for (int i = 0; i < Segmentos::Total; ++i)
        if (estilos[i] == EstiloLinea::Discontinua)
            return false;
    return true;
}

bool Aceptable(Nivel nivel, const Bloque& bloque) {
    return Lectura::Solida(bloque) && Lectura::HuecosOcultos(bloque).isEmpty() &&
           (nivel != Nivel::Facil || SinAristasOcultas(bloque)) &&
           GeneradorPiezas::Trazos(GeneradorPiezas::Estilos(bloque));
}

} // namespace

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

Bloque Generar(Nivel nivel, std::uint32_t semilla) {
    // The engine's own numbers, not a library distribution, so a seed gives the same piece on
    // every system.
    std::mt19937 azar(semilla);
    const auto tirada = [&azar](int casos) { return static_cast<int>(azar() % casos); };
    const bool soloApoyados = nivel == Nivel::Facil;
    // A drawn piece that is refused is drawn again from where the engine stands: most are taken.
    for (;;) {
        const int objetivo = 1 + tirada(MaximoCubos(nivel));
        Cubos cubos;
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
            cubos.Poner(libres[tirada(static_cast<int>(libres.size()))]);
        }
        const Bloque bloque = cubos.Pieza();
        if (Aceptable(nivel, bloque))
            return bloque;
    }
}

} // namespace PiezaAlAzar
