/*
 * Tests a piece in two independent ways. One follows straight rays out of each empty cell to find
 * those closed off from the viewer; the other floods from a bottom cube through shared faces and
 * compares the cubes reached with the cubes counted. Both read the block without changing it.
 */
#include "models/cubes/Lectura.h"

#include <array>
#include <optional>

namespace Lectura {

namespace {

constexpr int Lado = Bloque::Lado;

bool Dentro(const Celda& c) {
    return Bloque::Dentro(c.x, c.y, c.z);
}

Celda Mas(const Celda& c, const Celda& paso) {
    return {c.x + paso.x, c.y + paso.y, c.z + paso.z};
}

// The ways out the perspective looks along: up, to the front and to the left.
constexpr std::array<Celda, 3> HaciaElObservador = {{{0, 0, 1}, {1, 0, 0}, {0, -1, 0}}};

constexpr std::array<Celda, 6> Vecinos = {
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

bool Lleno(const Bloque& b, const Celda& c) {
    return b.Lleno(c.x, c.y, c.z);
}

bool SeVe(const Bloque& b, const Celda& hueco) {
    for (const Celda& paso : HaciaElObservador) {
        // Starts one step away from the cell and stops at a cube or past the edge; one way that
        // gets out is enough. From (1, 1, 1) upwards it tests (1, 1, 2), then leaves at z = 3.
        Celda c = Mas(hueco, paso);
        while (Dentro(c) && !Lleno(b, c))
            c = Mas(c, paso);
        if (!Dentro(c))
            return true;
    }
    return false;
}

template <class F> void CadaCelda(F f) {
    for (int x = 0; x < Lado; ++x)
        for (int y = 0; y < Lado; ++y)
            for (int z = 0; z < Lado; ++z)
                f(Celda{x, y, z});
}

} // namespace

QList<Celda> HuecosOcultos(const Bloque& bloque) {
    QList<Celda> ocultos;
    CadaCelda([&](const Celda& c) {
        if (!Lleno(bloque, c) && !SeVe(bloque, c))
            ocultos.append(c);
    });
    return ocultos;
}

bool Solida(const Bloque& bloque) {
    // One cube of the bottom layer, and every cube reached face to face from it.
    std::optional<Celda> inicio;
    int cubos = 0;
    CadaCelda([&](const Celda& c) {
        if (!Lleno(bloque, c))
            return;
        ++cubos;
        if (c.z == 0 && !inicio)
            inicio = c;
    });
    if (!inicio)
        return false;
    std::array<bool, Lado * Lado * Lado> alcanzado{};
    const auto indice = [](const Celda& c) { return (c.x * Lado + c.y) * Lado + c.z; };
    alcanzado[indice(*inicio)] = true;
    QList<Celda> pendientes = {*inicio};
    int alcanzados = 1;
    while (!pendientes.isEmpty()) {
        const Celda c = pendientes.takeLast();
        for (const Celda& paso : Vecinos) {
            const Celda v = Mas(c, paso);
            // Lleno must come first: it is false outside the block, which keeps indice within the
            // array. Marking a cube as it is queued counts it once.
            if (Lleno(bloque, v) && !alcanzado[indice(v)]) {
                alcanzado[indice(v)] = true;
                pendientes.append(v);
                ++alcanzados;
            }
        }
    }
    // Cubes at (0, 0, 0) and (1, 1, 0) share only an edge, so 1 is reached of 2 and the piece
    // fails.
    return alcanzados == cubos;
}

} // namespace Lectura
