#include "models/classroom/RegistroClase.h"

#include <QCoreApplication>
#include <cstdio>

// One of the class's programs checking at once: "cliente_registro FOLDER NAME GROUP PREFIX
// TIMES" notes TIMES checks of the exercises PREFIX0, PREFIX1, ... in that pupil's record.
// Exits with 1 at the first that is not kept.
int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6)
        return 2;
    const RegistroClase clase(args[1]);
    const Alumno alumno{args[2], args[3]};
    const int veces = args[5].toInt();
    for (int i = 0; i < veces; ++i) {
        const Comprobacion c{QDate::currentDate(),
                             QTime::currentTime(),
                             QStringLiteral("isometrico"),
                             args[4] + QString::number(i),
                             i % 3 == 0,
                             i % 5,
                             i % 7};
        if (!clase.Anotar(alumno, c)) {
            std::fprintf(stderr, "no se pudo anotar %d\n", i);
            return 1;
        }
    }
    return 0;
}
