#include "base/basBasico.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace basBasico {

void CentrarFormulario(QWidget& ventana) {
    const QScreen* pantalla =
        ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect total = pantalla->geometry();
    const QSize exterior = ventana.frameGeometry().size();
    ventana.move(total.x() + (total.width() - exterior.width()) / 2,
                 total.y() + (total.height() - exterior.height()) / 2);
}

} // namespace basBasico
