#include "models/catalogue/Catalogo.h"

#include <QCoreApplication>
#include <cstdio>

// One of several programs changing the same catalogue at once: "cliente_catalogo FOLDER PREFIX
// TIMES" saves PREFIX0, PREFIX1, ..., every other pair with a companion ("ficha N"), and after
// each odd one deletes the even one before it. Exits with 1 at the first operation that does
// not succeed.
int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    const Catalogo catalogo(args[1]);
    const int veces = args[3].toInt();
    for (int i = 0; i < veces; ++i) {
        Catalogo::FichaNueva ficha;
        if (i % 4 >= 2)
            ficha = [i](const std::optional<QByteArray>&) {
                return QStringList{QStringLiteral("ficha %1").arg(i)};
            };
        if (!catalogo.Guardar(args[2] + QString::number(i), {QString::number(i)}, ficha)) {
            std::fprintf(stderr, "no se pudo guardar %d\n", i);
            return 1;
        }
        if (i % 2 == 1 && !catalogo.Eliminar(args[2] + QString::number(i - 1))) {
            std::fprintf(stderr, "no se pudo eliminar %d\n", i - 1);
            return 1;
        }
    }
    return 0;
}
