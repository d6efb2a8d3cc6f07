#include "base/TextoFichero.h"
#include "fuzz/Exigir.h"
#include "models/classroom/RegistroClase.h"

// Each line of a pupil's record from any bytes holds a check or none; a check read is one its
// writer writes as one line of the record again, which reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QString texto = TextoFichero::Decodificar(Entrada(datos, tamano));
    TextoFichero::ParaCadaLinea(texto, [](QStringView linea) {
        const std::optional<Comprobacion> c = Comprobacion::DeLinea(linea.toString());
        if (!c)
            return;
        const QString escrita = c->Linea();
        EXIGIR(!escrita.contains(u'\r') && !escrita.contains(u'\n'));
        EXIGIR(TextoFichero::EsCodificable(escrita));
        EXIGIR(Comprobacion::DeLinea(escrita) == c);
        EXIGIR(c->mal <= Comprobacion::MaximoLineas && c->faltan <= Comprobacion::MaximoLineas);
    });
    return 0;
}
