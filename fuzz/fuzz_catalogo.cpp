#include "base/TextoFichero.h"
#include "fuzz/Exigir.h"
#include "models/catalogue/Catalogo.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// An accepted name names one plain, visible file directly inside the folder.
void NombreDentro(const QString& nombre) {
    if (!Catalogo::NombreValido(nombre))
        return;
    // Made once: every allocation costs the sanitizer's bookkeeping on each run.
    static const QString carpeta = QStringLiteral("/clase/isometrico/");
    static const Catalogo catalogo(carpeta);
    const QString ruta = catalogo.RutaEjercicio(nombre);
    const QFileInfo info(ruta);
    EXIGIR(info.path() + u'/' == carpeta);
    EXIGIR(info.fileName() == nombre + QStringLiteral(".txt"));
    EXIGIR(QDir::cleanPath(ruta) == ruta);
    // Its companion too, built from the same name.
    const QFileInfo ficha(catalogo.RutaFicha(nombre));
    EXIGIR(ficha.path() + u'/' == carpeta);
    EXIGIR(ficha.fileName() == nombre + QStringLiteral(".pieza"));
    EXIGIR(QDir::cleanPath(ficha.filePath()) == ficha.filePath());
    EXIGIR(!nombre.startsWith(u'.'));
    EXIGIR(ruta.compare(carpeta + QStringLiteral("Piezas.txt"), Qt::CaseInsensitive) != 0);
    EXIGIR(TextoFichero::Decodificar(TextoFichero::Codificar(nombre)) == nombre);
    // No control character, C0, DEL or C1: the name is seen as it is.
    EXIGIR(std::none_of(nombre.begin(), nombre.end(), [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
    }));
}

} // namespace

// A catalogue read from any bytes is written back with the same names, and every name the
// program would use stays inside its folder, whether read from a catalogue or typed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes = Entrada(datos, tamano);
    const QStringList nombres = TextoFichero::PartirLineas(TextoFichero::Decodificar(bytes));
    const QByteArray escrito = TextoFichero::Componer(nombres);
    EXIGIR(TextoFichero::PartirLineas(TextoFichero::Decodificar(escrito)) == nombres);
    for (const QString& nombre : nombres)
        NombreDentro(nombre);
    NombreDentro(ComoUtf16(bytes));
    return 0;
}
