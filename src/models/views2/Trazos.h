#pragma once

#include "base/Ranuras.h"
#include "models/views/EjercicioVistas.h"
#include "models/views2/Puntos.h"

#include <cstdint>

// One stroke between two point marks. A free slot holds -1 in every field.
struct Trazo {
    std::int16_t Punto1 = Libre;
    std::int16_t Punto2 = Libre;
    std::int16_t Grosor = Libre; // pen width in pixels
    std::int16_t Estado = Libre; // 1 for a stroke drawn with the mouse

    // Only the state tells a used slot from a free one; a state of 0 is in use too.
    bool EnUso() const { return Estado != Libre; }
    friend bool operator==(const Trazo&, const Trazo&) = default;
};

// The group of a stroke, decided by its first point alone; none when that is no mark.
std::optional<Grupo> GrupoTrazo(const Trazo& trazo);

// Whether the load option of a stroke's group is on. Strokes follow the four group boxes
// alone, so "Cargar vistas" plays no part here; a stroke of no group is never on.
bool OpcionEncendida(std::optional<Grupo> grupo, const EjercicioVistas::OpcionesCarga& opciones);

// Fifty stroke slots; a stroke takes the lowest free slot and slots are never compacted.
using ListaTrazos = Ranuras<Trazo, 50>;

// The first stroke in use from `punto1` to `punto2`, or -1.
std::optional<int> BuscarTrazo(const ListaTrazos& trazos, int punto1, int punto2);
