#pragma once

#include <QString>

class QWidget;

namespace basBasico {

// True when a plain, visible file exists at the path; folders, hidden files and any error
// while asking count as false.
bool ExisteFichero(const QString& ruta);

// Moves a top-level window to the centre of the whole screen, outer frame included.
void CentrarFormulario(QWidget& ventana);

// The folder that holds the running program, ending in a separator.
QString CarpetaPrograma();

} // namespace basBasico
