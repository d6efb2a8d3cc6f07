/*
 * Writes each piece as a views exercise and, where its strokes fit, as a point-joining exercise
 * too. Two Catalogo objects give the paths in the two folders, GeneradorPiezas gives the lines,
 * and the lists of names follow once all the exercises are written.
 */
#include "generar_isometrico/GeneradorIsometrico.h"

#include "base/TextoFichero.h"
#include "models/catalogue/Catalogo.h"
#include "models/pieces/Ficha.h"

namespace GeneradorIsometrico {

Resultado<> Generar(const QList<GeneradorPiezas::Pieza>& piezas, const QString& carpetaVistas,
                    const QString& carpetaPuntos) {
    const Catalogo vistas(carpetaVistas), puntos(carpetaPuntos);
    // An exercise with its companion: every exercise knows its piece, with the settings a new
    // one has.
    const auto escribir = [](const Catalogo& catalogo, const GeneradorPiezas::Pieza& pieza,
                             const QStringList& lineas) {
        // The companion is tried only once the exercise is written; the first failure is what the
        // caller gets.
        const Resultado<> escrito =
            TextoFichero::EscribirLineas(catalogo.RutaEjercicio(pieza.nombre), lineas);
        return escrito ? TextoFichero::EscribirLineas(catalogo.RutaFicha(pieza.nombre),
                                                      Ficha::Escribir({pieza.bloque, {}}))
                       : escrito;
    };
    QStringList nombresVistas, nombresPuntos;
    for (const GeneradorPiezas::Pieza& pieza : piezas) {
        Resultado<> escrito = escribir(vistas, pieza, GeneradorPiezas::LineasVistas(pieza.bloque));
        nombresVistas.append(pieza.nombre);
        // Having no lines here is not an error: escrito keeps the result of the views exercise,
        // and the piece is missing from the second list alone. With three pieces of which one does
        // not fit, the lists hold three names and two.
        if (const Resultado<QStringList> lineas = GeneradorPiezas::LineasPuntos(pieza.bloque);
            escrito && lineas) {
            escrito = escribir(puntos, pieza, *lineas);
            nombresPuntos.append(pieza.nombre);
        }
        if (!escrito)
            return escrito;
    }
    // A failure in the loop returns before this, so neither list is written then.
    const Resultado<> escrito = TextoFichero::EscribirLineas(vistas.RutaLista(), nombresVistas);
    return escrito ? TextoFichero::EscribirLineas(puntos.RutaLista(), nombresPuntos) : escrito;
}

} // namespace GeneradorIsometrico
