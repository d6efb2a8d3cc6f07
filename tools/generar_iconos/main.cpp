// Writes every picture of the drawing windows' buttons into the folder given, each as its
// pixels as they stand in memory (premultiplied ARGB, 32 x 32): the program shows them as they
// are, with nothing to decode and nothing lost.
#include "generar_iconos/DibujoIconos.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: generar_iconos FOLDER\n");
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    if (!carpeta.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "generar_iconos: cannot make %s\n", argv[1]);
        return 1;
    }
    for (const IconosDibujo::Icono& icono : IconosDibujo::Todos()) {
        QFile fichero(
            carpeta.filePath(QString::fromLatin1(icono.nombre) + QStringLiteral(".argb")));
        const QByteArray pixeles(reinterpret_cast<const char*>(icono.imagen.constBits()),
                                 icono.imagen.sizeInBytes());
        if (!fichero.open(QIODevice::WriteOnly) || fichero.write(pixeles) != pixeles.size()) {
            std::fprintf(stderr, "generar_iconos: cannot write %s\n",
                         qPrintable(fichero.fileName()));
            return 1;
        }
    }
    return 0;
}
