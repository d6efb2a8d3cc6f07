/*
 * Cuts the orders to the surface's frame, then turns each into a call on the surface, chosen by
 * the order's type, while runs of points wait to go over in one call.
 */
#include "models/drawing/Reproducir.h"

#include "base/SuperficieDibujo.h"
#include "models/drawing/Recorte.h"

#include <type_traits>

void Reproducir(const Ordenes& ordenes, SuperficieDibujo& superficie) {
    // Points in a row go to the surface together.
    QList<QPointF> puntos;
    const auto darPuntos = [&] {
        if (!puntos.isEmpty())
            superficie.Puntos(puntos);
        puntos.clear();
    };
    for (const OrdenDibujo& orden : Recorte::Recortar(ordenes, superficie.Marco())) {
        std::visit(
            [&](const auto& o) {
                using Tipo = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<Tipo, FijarPunto>) {
                    puntos.append({o.X, o.Y});
                } else {
                    // Waiting points came before this order: sent later, they would take a new pen
                    // width or survive a clear meant to wipe them.
                    darPuntos();
                    if constexpr (std::is_same_v<Tipo, BorrarSuperficie>)
                        superficie.Limpiar();
                    else if constexpr (std::is_same_v<Tipo, FijarGrosor>)
                        superficie.GrosorPluma(o.Pixeles);
                    else if constexpr (std::is_same_v<Tipo, TrazarLinea>)
                        superficie.Linea({o.X1, o.Y1}, {o.X2, o.Y2});
                    else
                        superficie.Circulo({o.X, o.Y}, o.Radio);
                }
            },
            orden);
    }
    // A list ending in points has no later order to send them.
    darPuntos();
}
