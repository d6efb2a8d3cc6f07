#include "base/TextoFichero.h"
#include "fuzz/Exigir.h"
#include "models/views/EjercicioVistas.h"
#include "models/views2/EjercicioVistas2.h"

namespace {

QStringList Escrito(const EjercicioVistas2::Ejercicio& ejercicio) {
    Segmentos segmentos;
    EjercicioVistas::Cargar(segmentos, ejercicio.estilos, {});
    return EjercicioVistas2::Escribir(segmentos, ejercicio.trazos);
}

} // namespace

// A point-joining exercise accepted from any bytes is written as 413 lines that read back as
// the same exercise, and its first 162 lines are a views exercise of the same styles.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QStringList lineas =
        TextoFichero::PartirLineas(TextoFichero::Decodificar(Entrada(datos, tamano)));
    const Resultado<EjercicioVistas2::Ejercicio> ejercicio = EjercicioVistas2::Interpretar(lineas);
    if (!ejercicio)
        return 0;
    const QStringList escritas = Escrito(*ejercicio);
    EXIGIR(escritas.size() == EjercicioVistas2::LineasTotales);
    const QStringList releidas =
        TextoFichero::PartirLineas(TextoFichero::Decodificar(TextoFichero::Componer(escritas)));
    const Resultado<EjercicioVistas2::Ejercicio> otra = EjercicioVistas2::Interpretar(releidas);
    EXIGIR(otra.has_value());
    EXIGIR(Escrito(*otra) == escritas);
    EXIGIR(EjercicioVistas::Interpretar(escritas) == ejercicio->estilos);
    return 0;
}
