#include "windows/views/MarcoVistas.h"

#include "base/Twips.h"
#include "toolkit/Controles.h"

#include <QWidget>

namespace MarcoVistas {

void Fijar(QWidget& ventana, double ancho, bool dialogo) {
    ventana.setFixedSize(Twips::Tamano(ancho, Alto));
    ventana.setWindowFlags((dialogo ? Qt::Dialog : Qt::Window) | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
}

RectanguloControl* Recuadro(QWidget& ventana) {
    auto* recuadro = new RectanguloControl(&ventana, Twips::Rect(120, 240, 9975, 8295));
    recuadro->setObjectName(QStringLiteral("Shape1"));
    return recuadro;
}

} // namespace MarcoVistas
