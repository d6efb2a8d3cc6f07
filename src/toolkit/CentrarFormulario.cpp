/*
 * Centres a window, frame included, in the area its screen leaves free of taskbars.
 */
#include "base/basBasico.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace basBasico {

void CentrarFormulario(QWidget& ventana) {
    const QScreen* pantalla =
        ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect libre = pantalla->availableGeometry();
    const QSize exterior = ventana.frameGeometry().size();
    // An oversized window starts at the area's corner: 1000 wide in 800 gives max(0, -100), so 0.
    ventana.move(libre.x() + std::max(0, (libre.width() - exterior.width()) / 2),
                 libre.y() + std::max(0, (libre.height() - exterior.height()) / 2));
}

} // namespace basBasico
