// generar_isometrico FOLDER: writes the sample exercises of the views window and their list.
#include "generar_isometrico/GeneradorPiezas.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 2) {
        std::fprintf(stderr, "usage: generar_isometrico FOLDER\n");
        return 2;
    }
    const QString carpeta = QDir(argumentos[1]).absolutePath() + u'/';
    if (!GeneradorPiezas::Generar(carpeta)) {
        std::fprintf(stderr, "could not write into %s\n", qPrintable(carpeta));
        return 1;
    }
    return 0;
}
