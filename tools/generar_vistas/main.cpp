// generar_vistas FILE...: draws the views of figures 1, 2, ... into the JPEG files given, in
// that order.
#include "generar_vistas/LaminaVistas.h"
#include "perspectives/Figuras.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Labels need fonts, and fonts need an application; the build runs it offscreen.
    QGuiApplication aplicacion(argc, argv);
    const QStringList ficheros = QCoreApplication::arguments().mid(1);
    if (ficheros.isEmpty() || ficheros.size() > Figuras::Cantidad) {
        std::fprintf(stderr, "usage: generar_vistas FILE... (one per figure, at most %d)\n",
                     Figuras::Cantidad);
        return 2;
    }
    const QSize tamano = Figuras::CajaVistas().size();
    for (int n = 1; n <= ficheros.size(); ++n)
        if (!LaminaVistas(Solidos::DeFigura(n), tamano).save(ficheros[n - 1], "JPG", 95)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(ficheros[n - 1]));
            return 1;
        }
    return 0;
}
