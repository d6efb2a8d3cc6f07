/*
 * Checks a path for a usable file and locates the program's folder, keeping nothing between calls.
 */
#include "base/basBasico.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace basBasico {

bool ExisteFichero(const QString& ruta) {
    if (ruta.isEmpty() || ruta.contains(QChar(0)))
        return false;
    const QFileInfo info(ruta);
    return info.isFile() && !info.isHidden() && !info.fileName().isEmpty();
}

// Needs the application object to exist already.
QString CarpetaPrograma() {
    return QCoreApplication::applicationDirPath() + u'/';
}

} // namespace basBasico
