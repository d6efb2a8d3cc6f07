/*
 * Turns the built piece into segment styles and compares them, place by place, with those read
 * from the exercise's lines. The teacher's piece is only looked at when no view differs, to tell
 * the same cubes from others with equal views.
 */
#include "models/pieces/PiezaDeVistas.h"

#include "models/pieces/GeneradorPiezas.h"
#include "models/views/EjercicioVistas.h"

namespace PiezaDeVistas {

Resultado<Comprobacion> Comprobar(const Bloque& construida, const QStringList& lineas,
                                  const std::optional<Bloque>& pieza) {
    const Resultado<Segmentos::Estilos> dadas = EjercicioVistas::Interpretar(lineas);
    if (!dadas)
        return dadas.fallo();
    const Segmentos::Estilos propias = GeneradorPiezas::Estilos(construida);
    const auto esLinea = [](EstiloLinea estilo) {
        return estilo == EstiloLinea::Continua || estilo == EstiloLinea::Discontinua;
    };
    Comprobacion c;
    for (int posicion = 0; posicion < Segmentos::Total; ++posicion) {
        const Grupo grupo = Segmentos::Grupo(posicion);
        if (grupo == Grupo::Perspectiva || propias[posicion] == (*dadas)[posicion])
            continue;
        c.errores.push_back(posicion);
        c.difieren[static_cast<std::size_t>(grupo)] = true;
        // A solid edge where the exercise has a dashed one adds to mal; a dotted one there adds to
        // faltan.
        if (esLinea(propias[posicion]))
            ++c.mal;
        else if (esLinea((*dadas)[posicion]))
            ++c.faltan;
    }
    if (c.errores.empty())
        c.veredicto = pieza && *pieza != construida ? Veredicto::OtraPieza : Veredicto::Correcto;
    return c;
}

} // namespace PiezaDeVistas
