/*
 * Small helpers that keep no state: they test a path, centre a window and name the program's
 * folder, the last usable only once the application object exists.
 */
#include "basBasico.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace basBasico {

bool ExisteFichero(const QString& ruta) {
    // An embedded null would cut the name short in the system's file calls.
    if (ruta.isEmpty() || ruta.contains(QChar(0)))
        return false;
    const QFileInfo info(ruta);
    return info.isFile() && !info.isHidden() && !info.fileName().isEmpty();
}

void CentrarFormulario(QWidget& ventana) {
    const QScreen* pantalla =
        ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect total = pantalla->geometry();
    const QSize exterior = ventana.frameGeometry().size();
    // A frame 800 wide on a screen 1920 wide starts 560 from its left edge.
    ventana.move(total.x() + (total.width() - exterior.width()) / 2,
                 total.y() + (total.height() - exterior.height()) / 2);
}

QString CarpetaPrograma() {
    return QCoreApplication::applicationDirPath() + u'/';
}

} // namespace basBasico
