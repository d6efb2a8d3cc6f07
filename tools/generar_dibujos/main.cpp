// generar_dibujos DRAWINGS FOLDER: writes the drawings listed in DRAWINGS and their list into
// FOLDER (data/dibujo).
#include "comun/ListaRechazada.h"
#include "generar_dibujos/GeneradorDibujos.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    // The program's own name counts as the first argument, so two real ones make three. A wrong
    // count exits with 2, a failed read or write with 1.
    if (argumentos.size() != 3) {
        std::fprintf(stderr, "usage: generar_dibujos DRAWINGS FOLDER\n");
        return 2;
    }
    const auto muestras = GeneradorDibujos::LeerDibujos(argumentos[1]);
    if (!muestras) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(ListaRechazada(argumentos[1], GeneradorDibujos::Forma, muestras)));
        return 1;
    }
    // Generar joins folder and name with nothing between them, so the separator is added here.
    const QString carpeta = QDir(argumentos[2]).absolutePath() + u'/';
    if (!GeneradorDibujos::Generar(*muestras, carpeta)) {
        std::fprintf(stderr, "could not write into %s\n", qPrintable(carpeta));
        return 1;
    }
    return 0;
}
