#include "base/TextoFichero.h"
#include "fuzz/Exigir.h"
#include "models/views/EjercicioVistas.h"

#include <algorithm>

namespace {

// Every mistake named once, in file order, and the verdict correct only without any; no verdict
// only for a file that ends early.
void Coherente(const Resultado<EjercicioVistas::Comprobacion>& comprobacion,
               const QStringList& lineas) {
    if (!comprobacion) {
        EXIGIR(lineas.size() < Segmentos::Total);
        return;
    }
    const std::vector<int>& errores = comprobacion->errores;
    EXIGIR(std::adjacent_find(errores.begin(), errores.end(), std::greater_equal<int>()) ==
           errores.end());
    EXIGIR(errores.empty() || (errores.front() >= 0 && errores.back() < Segmentos::Total));
    EXIGIR(comprobacion->veredicto == (errores.empty() ? EjercicioVistas::Veredicto::Correcto
                                                       : EjercicioVistas::Veredicto::Incorrecto));
}

} // namespace

// Any bytes check a drawing coherently as an exercise. A views exercise accepted from them loads
// whole, is written as 162 lines, reads back as the same styles, and checks correct against
// itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QStringList lineas =
        TextoFichero::PartirLineas(TextoFichero::Decodificar(Entrada(datos, tamano)));
    Segmentos segmentos;
    Coherente(EjercicioVistas::Comprobar(segmentos, lineas), lineas);
    const Resultado<Segmentos::Estilos> estilos = EjercicioVistas::Interpretar(lineas);
    if (!estilos)
        return 0;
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
    const Resultado<EjercicioVistas::Comprobacion> propia =
        EjercicioVistas::Comprobar(segmentos, lineas);
    EXIGIR(propia.has_value() && propia->veredicto == EjercicioVistas::Veredicto::Correcto);
    Coherente(propia, lineas);
    return 0;
}
