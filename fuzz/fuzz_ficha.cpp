#include "base/TextoFichero.h"
#include "fuzz/Exigir.h"
#include "pieces/modelo/Ficha.h"

// A companion accepted from any bytes holds a cube, is the very lines its writer writes, and
// reads back the same; one refused is refused at a line it has, or at none when it ends early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QStringList lineas =
        TextoFichero::PartirLineas(TextoFichero::Decodificar(Entrada(datos, tamano)));
    const Resultado<Ficha> ficha = Ficha::Interpretar(lineas);
    if (!ficha) {
        EXIGIR(ficha.fallo() == Fallo::NoValido);
        EXIGIR(ficha.linea() >= 0 && ficha.linea() <= lineas.size());
        EXIGIR(ficha.linea() > 0 || lineas.size() < 4);
        return 0;
    }
    EXIGIR(Ficha::Escribir(*ficha) == lineas);
    EXIGIR(GeneradorPiezas::Celdas(ficha->bloque).contains(u'#'));
    const QByteArray fichero = TextoFichero::Componer(Ficha::Escribir(*ficha));
    EXIGIR(fichero.size() <= Catalogo::LimiteFicha);
    EXIGIR(Ficha::Interpretar(TextoFichero::PartirLineas(TextoFichero::Decodificar(fichero))) ==
           ficha);
    return 0;
}
