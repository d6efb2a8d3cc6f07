// The shipped start-up, watched: basVistas::Main as each edition's program runs it, with the
// paints of its windows timed from within (comun/Recorrido.h has the command line and what it
// prints). kaldovia-banco starts it next to the bare program, kaldovia-banco-desnudo.
#include "app/basVistas.h"
#include "app/frmPrincipal.h"
#include "comun/Recorrido.h"
#include "windows/views/frmVistasIsometrico.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <algorithm>

namespace {

Recorrido* recorrido = nullptr;

// Presses a button of a window found by its designed name, as a user finds it; false when the
// window has no such button.
bool Pulsar(const QWidget& ventana, const char* nombre) {
    auto* boton = ventana.findChild<QPushButton*>(QString::fromLatin1(nombre));
    if (boton)
        boton->click();
    return boton != nullptr;
}

// Called by the application's constructor, before any window exists.
void Instalar() {
    recorrido->Instalar();
}

} // namespace

int main(int argc, char** argv) {
    const Guion guion = Guion::Leer(argc, argv);
    std::vector<Paso> pasos;
    if (guion.entrada >= 0) {
        // The entry's button pressed, as a user presses it: the step opens a window when one
        // besides the menu is then shown.
        pasos.push_back(
            {{}, [n = guion.entrada](QWidget& ventana) {
                 auto* menu = qobject_cast<frmPrincipal*>(&ventana);
                 auto* boton =
                     menu ? menu->findChild<QAbstractButton*>(QStringLiteral("Command1(%1)").arg(n))
                          : nullptr;
                 if (!boton)
                     return false;
                 boton->click();
                 const QWidgetList ventanas = QApplication::topLevelWidgets();
                 return std::any_of(ventanas.begin(), ventanas.end(), [menu](const QWidget* otra) {
                     return otra != menu && otra->isVisible();
                 });
             }});
    }
    if (guion.imprimir) {
        // The print view shows the loaded exercise, so the first one in the list is chosen with
        // ">", loaded and painted before "Imprimir" is pressed.
        pasos.push_back({[](QWidget& ventana) {
                             if (auto* vistas = qobject_cast<frmVistasIsometrico*>(&ventana)) {
                                 Pulsar(*vistas, "btnMover(1)");
                                 Pulsar(*vistas, "btnCargar");
                             }
                         },
                         [](QWidget& ventana) {
                             auto* vistas = qobject_cast<frmVistasIsometrico*>(&ventana);
                             return vistas && Pulsar(*vistas, "btnImprimir") &&
                                    vistas->findChild<QDialog*>() != nullptr;
                         }});
    }
    Recorrido propio(guion.describir, std::move(pasos));
    recorrido = &propio;
    qAddPreRoutine(Instalar);
    // The program sees only its own name, as when it is started by hand.
    int n = 1;
    char* solo[] = {argv[0], nullptr};
    return basVistas::Main(n, solo, guion.profesor);
}
