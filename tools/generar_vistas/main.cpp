// generar_vistas FOLDER: draws the views of every figure into FOLDER, each under the name the
// animations window looks for.
#include "generar_vistas/LaminaVistas.h"
#include "perspectives/modelo/Figuras.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Labels need fonts, and fonts need an application; the build runs it offscreen.
    QGuiApplication aplicacion(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    if (argumentos.size() != 1 || !QDir().mkpath(argumentos[0])) {
        std::fprintf(stderr, "usage: generar_vistas FOLDER\n");
        return 2;
    }
    const QDir carpeta(argumentos[0]);
    const QSize tamano = Figuras::CajaVistas().size();
    for (int n = 1; n <= Figuras::Cantidad; ++n) {
        const QString fichero = carpeta.filePath(Figuras::FicheroVistas(n));
        if (!LaminaVistas(Solidos::DeFigura(n), tamano).save(fichero, "JPG", 95)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(fichero));
            return 1;
        }
    }
    return 0;
}
