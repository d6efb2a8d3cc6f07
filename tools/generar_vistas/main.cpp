// generar_vistas FOLDER [TRANSLATIONS]: draws the views of every figure into FOLDER, each under
// the name the animations window looks for, labelled in Spanish; and, for each translation of
// the program found in TRANSLATIONS, labelled in its language into FOLDER's subfolder named by
// the language.
#include "base/Idioma.h"
#include "generar_vistas/LaminaVistas.h"
#include "models/perspectives/Figuras.h"

#include <QDir>
#include <QGuiApplication>
#include <QTranslator>
#include <cstdio>

namespace {

bool Dibujar(const QDir& carpeta) {
    const QSize tamano = Figuras::CajaVistas().size();
    for (int n = 1; n <= Figuras::Cantidad; ++n) {
        const QString fichero = carpeta.filePath(Figuras::FicheroVistas(n));
        if (!LaminaVistas(Solidos::DeFigura(n), tamano).save(fichero, "JPG", 95)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(fichero));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Labels need fonts, and fonts need an application; the build runs it offscreen.
    QGuiApplication aplicacion(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    if (argumentos.isEmpty() || argumentos.size() > 2 || !QDir().mkpath(argumentos[0])) {
        std::fprintf(stderr, "usage: generar_vistas FOLDER [TRANSLATIONS]\n");
        return 2;
    }
    const QDir carpeta(argumentos[0]);
    if (!Dibujar(carpeta))
        return 1;
    for (const QString& codigo : Idioma::Codigos.mid(1)) {
        QTranslator traduccion;
        if (argumentos.size() < 2 ||
            !traduccion.load(QStringLiteral("kaldovia_") + codigo, argumentos[1]))
            continue;
        QCoreApplication::installTranslator(&traduccion);
        const bool dibujadas = carpeta.mkpath(codigo) && Dibujar(carpeta.filePath(codigo));
        QCoreApplication::removeTranslator(&traduccion);
        if (!dibujadas)
            return 1;
    }
    return 0;
}
