// generar_vistas FILE...: draws the views of figures 1, 2, ... into the JPEG files given, in
// that order.
#include "generar_vistas/LaminaVistas.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Labels need fonts, and fonts need an application; the build runs it offscreen.
    QGuiApplication aplicacion(argc, argv);
    const QStringList ficheros = QCoreApplication::arguments().mid(1);
    if (ficheros.isEmpty() || ficheros.size() > 11) {
        std::fprintf(stderr, "usage: generar_vistas FILE... (one per figure, at most 11)\n");
        return 2;
    }
    // The designed size of the picture box of the animations window.
    const QSize tamano(241, 193);
    for (int n = 1; n <= ficheros.size(); ++n)
        if (!LaminaVistas(Solidos::DeFigura(n), tamano).save(ficheros[n - 1], "JPG", 95)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(ficheros[n - 1]));
            return 1;
        }
    return 0;
}
