#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class Vigia;

// The command line of a watched program, shipped or bare:
//   --profesor       the teacher edition (the shipped program)
//   --abrir N        once the menu is painted, press its entry N (the shipped program)
//   --imprimir       then load the chosen exercise and press "Imprimir" (the shipped program)
//   --describir      print the description of each window as it is painted
//   --menu, --ventana, --dialogo TEXT   the bare copies to show one after the other (the bare
//                                       program), as Desnudo::Codificar wrote them
struct Guion {
    bool profesor = false;
    int entrada = -1;
    bool imprimir = false;
    bool describir = false;
    QString menu;
    QString ventana;
    QString dialogo;

    static Guion Leer(int argc, char** argv);
};

// One step of a run: from the window just painted, open the next one. `preparar` runs first
// and is not timed, nor are the events it leaves pending; `abrir` is timed up to the next
// window's first paint and answers false when no window opened.
struct Paso {
    std::function<void(QWidget&)> preparar;
    std::function<bool(QWidget&)> abrir;
};

// A watched run: the first window to be painted, then each window a step opens. For every
// window it prints, on standard output,
//   pintado ETAPA ACCION PINTADO RESIDENTE PICO
// with ACCION the clock when the step was taken (0 for the first window, which the program's
// start opens), PINTADO the clock when the window's first paint was done, both nanoseconds of
// the monotonic clock, and the memory in kilobytes; with --describir also
//   descripcion ETAPA TEXT
// After the last window it ends the process at once; a step that opens nothing prints
// "falta ETAPA" and ends it with status 3.
class Recorrido {
public:
    Recorrido(bool describir, std::vector<Paso> pasos);
    ~Recorrido();

    // Starts watching the application's paints; the application must exist.
    void Instalar();

private:
    void AlPintar(QWidget* ventana, qint64 cuando);

    bool describir_;
    std::vector<Paso> pasos_;
    std::size_t etapa_ = 0;
    qint64 accion_ = 0;
    std::unique_ptr<Vigia> vigia_;
};
