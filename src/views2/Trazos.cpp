/*
 * Keeps strokes in numbered slots and tells which load option governs a stroke. The searches walk
 * the slots from 1 upwards through the call operator, which turns a slot number into an array
 * position.
 */
#include "views2/Trazos.h"

#include <QtGlobal>
#include <algorithm>

std::optional<Grupo> GrupoTrazo(const Trazo& trazo) {
    return Puntos::GrupoPunto(trazo.Punto1);
}

bool OpcionEncendida(std::optional<Grupo> grupo, const EjercicioVistas::OpcionesCarga& opciones) {
    if (!grupo)
        return false;
    switch (*grupo) {
    case Grupo::Alzado:
        return opciones.alzado;
    case Grupo::Planta:
        return opciones.planta;
    case Grupo::Perfil:
        return opciones.perfil;
    case Grupo::Perspectiva:
        return opciones.perspectiva;
    }
    return false;
}

const Trazo& ListaTrazos::operator()(int slot) const {
    Q_ASSERT(slot >= 1 && slot <= Capacidad);
    return slots_[slot - 1];
}

// Q_ASSERT is gone from release builds, so callers must turn away the -1 of a failed search before
// indexing.
Trazo& ListaTrazos::operator()(int slot) {
    Q_ASSERT(slot >= 1 && slot <= Capacidad);
    return slots_[slot - 1];
}

int ListaTrazos::PrimeroLibre() const {
    for (int s = 1; s <= Capacidad; ++s)
        if (!(*this)(s).EnUso())
            return s;
    return -1;
}

int ListaTrazos::Usados() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Trazo& t) { return t.EnUso(); }));
}

// Direction counts: a stroke from 3 to 7 is not found by asking for 7 to 3, so a caller that wants
// either asks twice.
int ListaTrazos::Buscar(int punto1, int punto2) const {
    for (int s = 1; s <= Capacidad; ++s) {
        const Trazo& t = (*this)(s);
        if (t.EnUso() && t.Punto1 == punto1 && t.Punto2 == punto2)
            return s;
    }
    return -1;
}

void ListaTrazos::Liberar(int slot) {
    (*this)(slot) = Trazo{};
}

void ListaTrazos::Vaciar() {
    slots_.fill(Trazo{});
}
