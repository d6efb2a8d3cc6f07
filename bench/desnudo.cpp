// The bare Qt program: the bare copies of a menu and of the windows it opens (comun/Desnudo.h),
// started and timed as kaldovia-banco-arnes is (comun/Recorrido.h), with nothing else.
#include "comun/Desnudo.h"
#include "comun/Recorrido.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const Guion guion = Guion::Leer(argc, argv);
    std::vector<Paso> pasos;
    const auto abrir = [](const Desnudo::Ventana& descripcion, bool hija) {
        return [descripcion, hija](QWidget& pintada) {
            QWidget* copia = Desnudo::Construir(descripcion, hija ? &pintada : nullptr);
            copia->setAttribute(Qt::WA_DeleteOnClose);
            Desnudo::Mostrar(*copia);
            return true;
        };
    };
    if (!guion.ventana.isEmpty())
        pasos.push_back({{}, abrir(Desnudo::Decodificar(guion.ventana), false)});
    if (!guion.dialogo.isEmpty())
        pasos.push_back({{}, abrir(Desnudo::Decodificar(guion.dialogo), true)});
    const Desnudo::Ventana menu = Desnudo::Decodificar(guion.menu);

    // The program sees only its own name, as the shipped one does.
    int n = 1;
    char* solo[] = {argv[0], nullptr};
    QApplication aplicacion(n, solo);
    Recorrido recorrido(guion.describir, std::move(pasos));
    recorrido.Instalar();
    QWidget* ventana = Desnudo::Construir(menu);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    Desnudo::Mostrar(*ventana);
    return QApplication::exec();
}
