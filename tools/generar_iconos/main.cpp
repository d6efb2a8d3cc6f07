// Writes every picture of the drawing windows' buttons into the folder given, each as its
// pixels as they stand in memory (premultiplied ARGB, 32 x 32), and as "NAME_SIDE" the same
// picture as Qt smooths it down to each side the buttons show it at: the program shows them as
// they are, with nothing to decode, nothing lost and nothing to scale as its windows open.
#include "generar_iconos/DibujoIconos.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    QGuiApplication aplicacion(argc, argv);
    std::vector<int> lados;
    for (int i = 2; i < argc; ++i)
        lados.push_back(std::atoi(argv[i]));
    if (argc < 2 || std::ranges::any_of(lados, [](int lado) { return lado <= 0; })) {
        std::fprintf(stderr, "usage: generar_iconos FOLDER [SIDE...]\n");
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    if (!carpeta.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "generar_iconos: cannot make %s\n", argv[1]);
        return 1;
    }
    const auto escribir = [&](const QString& nombre, const QImage& imagen) {
        QFile fichero(carpeta.filePath(nombre + QStringLiteral(".argb")));
        const QByteArray pixeles(reinterpret_cast<const char*>(imagen.constBits()),
                                 imagen.sizeInBytes());
        if (fichero.open(QIODevice::WriteOnly) && fichero.write(pixeles) == pixeles.size())
            return true;
        std::fprintf(stderr, "generar_iconos: cannot write %s\n", qPrintable(fichero.fileName()));
        return false;
    };
    for (const IconosDibujo::Icono& icono : IconosDibujo::Todos()) {
        const QString nombre = QString::fromLatin1(icono.nombre);
        if (!escribir(nombre, icono.imagen))
            return 1;
        for (const int lado : lados)
            if (!escribir(nombre + QStringLiteral("_%1").arg(lado),
                          icono.imagen.scaled(lado, lado, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation)))
                return 1;
    }
    return 0;
}
