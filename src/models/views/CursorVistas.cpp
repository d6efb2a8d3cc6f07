/*
 * Keeps the cursor as an index into one flat list of places, and takes the current view from the
 * place at that index. Mover chooses another index in the same view by geometry, while changing or
 * entering a view goes to its first place in list order.
 */
#include "models/views/CursorVistas.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr std::array<Grupo, 4> Vistas = {Grupo::Alzado, Grupo::Planta, Grupo::Perfil,
                                         Grupo::Perspectiva};

} // namespace

CursorVistas::CursorVistas(std::vector<Lugar> lugares) : lugares_(std::move(lugares)) {}

int CursorVistas::OrdenEnVista(int lugar) const {
    const Grupo vista = VistaDe(lugar);
    int orden = 0;
    for (int i = 0; i < lugar; ++i)
        orden += lugares_[i].vista == vista;
    return orden;
}

int CursorVistas::CantidadEnVista(Grupo vista) const {
    int cantidad = 0;
    for (const Lugar& lugar : lugares_)
        cantidad += lugar.vista == vista;
    return cantidad;
}

bool CursorVistas::Mover(QPoint direccion) {
    const QPointF desde = lugares_[actual_].medio;
    double mejor = std::numeric_limits<double>::infinity();
    int elegido = -1;
    for (int i = 0; i < static_cast<int>(lugares_.size()); ++i) {
        if (lugares_[i].vista != Vista())
            continue;
        const QPointF d = lugares_[i].medio - desde;
        // With direction (1, 0), a place at (100, 30) from the cursor scores 100 + 2 * 30 = 160
        // and loses to one at (150, 0). One at (30, 100) is refused, and so is the current place,
        // whose largo is 0.
        const double largo = d.x() * direccion.x() + d.y() * direccion.y();
        const double ancho = std::abs(d.x() * direccion.y() - d.y() * direccion.x());
        const double distancia = largo + 2 * ancho;
        if (largo > 0 && ancho <= largo && distancia < mejor) {
            mejor = distancia;
            elegido = i;
        }
    }
    if (elegido < 0)
        return false;
    actual_ = elegido;
    return true;
}

int CursorVistas::Primero(Grupo vista) const {
    for (int i = 0; i < static_cast<int>(lugares_.size()); ++i)
        if (lugares_[i].vista == vista)
            return i;
    return 0;
}

bool CursorVistas::CambiarVista(bool adelante) {
    // The view's value serves as its index in Vistas, so the table must follow the order of Grupo.
    const int vista = static_cast<int>(Vista()) + (adelante ? 1 : -1);
    if (vista < 0 || vista >= static_cast<int>(Vistas.size()))
        return false;
    actual_ = Primero(Vistas[static_cast<std::size_t>(vista)]);
    return true;
}

void CursorVistas::Entrar(bool adelante) {
    actual_ = Primero(adelante ? Vistas.front() : Vistas.back());
}
