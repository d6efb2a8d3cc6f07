/*
 * Gives views windows their common size, flags, outline and grid captions. It keeps no state, and
 * the controls it creates belong to the window passed in.
 */
#include "windows/views/MarcoVistas.h"

#include "base/Twips.h"
#include "models/views/Rejillas.h"
#include "toolkit/Controles.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace MarcoVistas {

void Fijar(QWidget& ventana, double ancho, bool dialogo) {
    ventana.setFixedSize(Twips::Tamano(ancho, Alto));
    // Setting the flags hides a window that is already showing, so this belongs before it is
    // shown.
    ventana.setWindowFlags((dialogo ? Qt::Dialog : Qt::Window) | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
}

RectanguloControl* Recuadro(QWidget& ventana) {
    auto* recuadro = new RectanguloControl(&ventana, Twips::Rect(120, 240, 9975, 8295));
    recuadro->setObjectName(QStringLiteral("Shape1"));
    return recuadro;
}

void NombresDeVistas(QWidget& ventana, double desplazamiento) {
    // The texts are translated in the context "VentanaVistas", so changing that context or a text
    // loses its translation.
    const std::pair<QString, const char*> vistas[] = {
        {QCoreApplication::translate("VentanaVistas", "Alzado"), "lblAlzado"},
        {QCoreApplication::translate("VentanaVistas", "Planta"), "lblPlanta"},
        {QCoreApplication::translate("VentanaVistas", "Perfil"), "lblPerfil"}};
    for (std::size_t i = 0; i < std::size(vistas); ++i) {
        // Each caption starts 270 twips above its grid and is 255 high, which leaves 15 between
        // them.
        const QPointF origen = Rejillas::OrigenesVistas[i] + QPointF(0, desplazamiento);
        QLabel* nombre = Rotulo(
            &ventana, Twips::Rect(origen.x(), origen.y() - 270, 3 * Rejillas::Celda, 255), 8);
        nombre->setText(vistas[i].first);
        nombre->setObjectName(QString::fromLatin1(vistas[i].second));
    }
}

} // namespace MarcoVistas
