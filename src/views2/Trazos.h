#pragma once

#include "views/EjercicioVistas.h"
#include "views2/Puntos.h"

#include <array>
#include <cstdint>

// One stroke between two point marks. A free slot holds -1 in every field.
struct Trazo {
    std::int16_t Punto1 = -1;
    std::int16_t Punto2 = -1;
    std::int16_t Grosor = -1; // pen width in pixels
    std::int16_t Estado = -1; // 1 for a stroke drawn with the mouse

    // Only the state tells a used slot from a free one; a state of 0 is in use too.
    bool EnUso() const { return Estado != -1; }
    friend bool operator==(const Trazo&, const Trazo&) = default;
};

// The group of a stroke, decided by its first point alone; none when that is no mark.
std::optional<Grupo> GrupoTrazo(const Trazo& trazo);

// Whether the load option of a stroke's group is on. Strokes follow the four group boxes
// alone, so "Cargar vistas" plays no part here; a stroke of no group is never on.
bool OpcionEncendida(std::optional<Grupo> grupo, const EjercicioVistas::OpcionesCarga& opciones);

// Fifty stroke slots numbered from 1. A new stroke takes the lowest free slot; freeing leaves
// the slot where it is, so slots are never compacted.
class ListaTrazos {
public:
    static constexpr int Capacidad = 50;

    const Trazo& operator()(int slot) const;
    Trazo& operator()(int slot);

    // The lowest free slot, or -1 when all are used.
    int PrimeroLibre() const;
    int Usados() const;
    // The first used slot from `punto1` to `punto2`, or -1.
    int Buscar(int punto1, int punto2) const;

    void Liberar(int slot);
    void Vaciar();

    friend bool operator==(const ListaTrazos&, const ListaTrazos&) = default;

private:
    std::array<Trazo, Capacidad> slots_{};
};
