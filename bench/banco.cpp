// The benchmarks of KALDOVIA, each figure next to the project's bare Qt program started and
// driven the same way, in one run on one machine: start-up and memory, the opening of every
// window, the response to a click and to the drawing commands, and the animation's pace.
// Usage: kaldovia-banco [--veces N] [--solo procesos|dentro]
//   N runs of each figure, 20 unless told; --solo takes only the figures of fresh processes
//   (start-up, memory, windows) or only those taken inside this one (clicks, commands,
//   animation). It ends with status 1 when a figure misses its goal or could not be measured.
//   bench/run builds it and runs it under a private X server.
#include "EnProceso.h"
#include "Procesos.h"
#include "Tabla.h"

#include <QApplication>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    int veces = 20;
    std::string_view solo;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--veces")
            veces = std::max(1, std::atoi(argv[i + 1]));
        else if (std::string_view(argv[i]) == "--solo")
            solo = argv[i + 1];
    }
    QApplication aplicacion(argc, argv);
    QStringList notas;
    // The fresh processes first, while this one is still small and idle.
    std::vector<Fila> filas;
    if (solo != "dentro")
        filas = MedirProcesos(veces, notas);
    if (solo != "procesos")
        for (Fila& f : MedirEnProceso(veces, notas))
            filas.push_back(std::move(f));
    notas << QStringLiteral("%1 interleaved runs of each figure; ratio: KALDOVIA's median over "
                            "the bare program's; pairs: the range of the run-by-run ratios; "
                            "platform %2.")
                 .arg(veces)
                 .arg(QGuiApplication::platformName());
    std::fputs(Tabla(filas, notas).toUtf8().constData(), stdout);
    bool todos = true;
    for (const Fila& f : filas)
        todos = todos && f.falta.isEmpty() && Cumple(f);
    return todos ? 0 : 1;
}
