#include "fuzz/Exigir.h"
#include "toolkit/TextoFichero.h"
#include "views/EjercicioVistas.h"

// A views exercise accepted from any bytes loads whole, is written as 162 lines, reads back as
// the same styles, and checks correct against itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QStringList lineas =
        TextoFichero::PartirLineas(TextoFichero::Decodificar(Entrada(datos, tamano)));
    const std::optional<Segmentos::Estilos> estilos = EjercicioVistas::Interpretar(lineas);
    if (!estilos)
        return 0;
    Segmentos segmentos;
    EjercicioVistas::Cargar(segmentos, *estilos, {});
    EXIGIR(segmentos.EstilosActuales() == *estilos);
    const QStringList escritas = EjercicioVistas::Escribir(segmentos);
    EXIGIR(escritas.size() == Segmentos::Total);
    // The same numbers, in their plain form ("03" is written "3").
    for (int i = 0; i < Segmentos::Total; ++i)
        EXIGIR(escritas[i].toInt() == lineas[i].toInt());
    const QByteArray fichero = TextoFichero::Componer(escritas);
    EXIGIR(EjercicioVistas::Interpretar(
               TextoFichero::PartirLineas(TextoFichero::Decodificar(fichero))) == estilos);
    EXIGIR(EjercicioVistas::Comprobar(segmentos, *estilos) == EjercicioVistas::Veredicto::Correcto);
    return 0;
}
