/*
 * Ties a stroke to the load option that governs it, GrupoTrazo giving the group that
 * OpcionEncendida looks up, and finds a stroke by its two points.
 */
#include "models/views2/Trazos.h"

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

std::optional<int> BuscarTrazo(const ListaTrazos& trazos, int punto1, int punto2) {
    // Direction counts: a stroke stored from 3 to 7 is no match for a search from 7 to 3.
    return trazos.Buscar([&](const Trazo& t) { return t.Punto1 == punto1 && t.Punto2 == punto2; });
}
