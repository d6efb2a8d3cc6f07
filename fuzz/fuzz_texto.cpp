#include "base/TextoFichero.h"
#include "fuzz/Exigir.h"

// Code page 1252 text and its lines: every byte survives decoding and encoding, lines hold no
// line end, and writing the lines and reading them again gives the same lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes = Entrada(datos, tamano);
    const QString texto = TextoFichero::Decodificar(bytes);
    EXIGIR(TextoFichero::Codificar(texto) == bytes);
    EXIGIR(TextoFichero::EsCodificable(texto));
    const QStringList lineas = TextoFichero::PartirLineas(texto);
    for (const QString& linea : lineas)
        EXIGIR(!linea.contains(u'\r') && !linea.contains(u'\n'));
    const QByteArray escrito = TextoFichero::Componer(lineas);
    EXIGIR(TextoFichero::PartirLineas(TextoFichero::Decodificar(escrito)) == lineas);
    EXIGIR(escrito.count("\r\n") == lineas.size());
    return 0;
}
