// generar_isometrico PIECES DATA: writes the views exercises of the pieces listed in PIECES into
// DATA/isometrico and their point-joining exercises into DATA/isometrico02, each with its companion
// and its list.
#include "comun/ListaRechazada.h"
#include "generar_isometrico/GeneradorIsometrico.h"
#include "models/pieces/GeneradorPiezas.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 3) {
        std::fprintf(stderr, "usage: generar_isometrico PIECES DATA\n");
        return 2;
    }
    const Resultado<QList<GeneradorPiezas::Pieza>> piezas =
        GeneradorPiezas::LeerPiezas(argumentos[1]);
    if (!piezas) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(ListaRechazada(argumentos[1], GeneradorPiezas::Forma, piezas)));
        return 1;
    }
    const QDir datos(argumentos[2]);
    if (!datos.mkpath(QStringLiteral("isometrico")) ||
        !datos.mkpath(QStringLiteral("isometrico02")) ||
        !GeneradorIsometrico::Generar(*piezas,
                                      datos.absoluteFilePath(QStringLiteral("isometrico/")),
                                      datos.absoluteFilePath(QStringLiteral("isometrico02/")))) {
        std::fprintf(stderr, "could not write into %s\n", qPrintable(datos.absolutePath()));
        return 1;
    }
    return 0;
}
