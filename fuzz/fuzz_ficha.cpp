#include "base/TextoFichero.h"
#include "fuzz/Exigir.h"
#include "models/pieces/Ficha.h"

// A companion accepted from any bytes reads back the same from the lines its writer writes,
// which hold a cube or none; one refused is refused at a line it has, or at none when it ends
// early. Whatever is rescued of it gives, on a line that was refused, never more than the least.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QStringList lineas =
        TextoFichero::PartirLineas(TextoFichero::Decodificar(Entrada(datos, tamano)));
    const Resultado<Ficha> ficha = Ficha::Interpretar(lineas);
    const Ficha rescatada = Ficha::Rescatar(lineas);
    if (!ficha) {
        EXIGIR(ficha.fallo() == Fallo::NoValido);
        EXIGIR(ficha.linea() >= 0 && ficha.linea() <= lineas.size());
        const Ficha::Ajustes minimos = Ficha::Ajustes::Minimos();
        switch (ficha.linea()) {
        case 1:
            EXIGIR(!rescatada.bloque);
            break;
        case 2:
            EXIGIR(rescatada.ajustes.cargar == minimos.cargar);
            break;
        case 3:
            EXIGIR(!rescatada.ajustes.mostrarErrores);
            break;
        case 4:
            EXIGIR(rescatada.ajustes.vista3D == minimos.vista3D);
            break;
        default:
            break;
        }
        return 0;
    }
    EXIGIR(rescatada == *ficha);
    EXIGIR(!ficha->bloque || ficha->bloque->Celdas().contains(u'#'));
    const QByteArray fichero = TextoFichero::Componer(Ficha::Escribir(*ficha));
    EXIGIR(fichero.size() <= Catalogo::LimiteFicha);
    EXIGIR(Ficha::Interpretar(TextoFichero::PartirLineas(TextoFichero::Decodificar(fichero))) ==
           ficha);
    return 0;
}
