#include "base/TextoFichero.h"
#include "fuzz/Exigir.h"
#include "models/drawing/FicheroDibujo.h"

// A drawing accepted from any bytes is written as 650 lines that its file gives back unchanged
// and that read back; after one round the text and the drawing no longer change (decimals keep
// seven digits, so the first writing may round them once).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QStringList lineas =
        TextoFichero::PartirLineas(TextoFichero::Decodificar(Entrada(datos, tamano)));
    const Resultado<Dibujo> dibujo = FicheroDibujo::Interpretar(lineas);
    if (!dibujo)
        return 0;
    const QStringList escritas = FicheroDibujo::Escribir(*dibujo);
    EXIGIR(escritas.size() == FicheroDibujo::NumeroLineas);
    // The same lines, so what is read from them is what is read from the file.
    const QStringList leidas =
        TextoFichero::PartirLineas(TextoFichero::Decodificar(TextoFichero::Componer(escritas)));
    EXIGIR(leidas == escritas);
    const Resultado<Dibujo> releido = FicheroDibujo::Interpretar(leidas);
    EXIGIR(releido.has_value());
    EXIGIR(FicheroDibujo::Escribir(*releido) == escritas);
    return 0;
}
