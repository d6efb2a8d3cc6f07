#pragma once

#include <QString>

class QWidget;

namespace basBasico {

// True when a plain, visible file exists at the path; folders, hidden files and any error
// while asking count as false.
bool ExisteFichero(const QString& ruta);

// Moves a top-level window, outer frame included, to the centre of the area its screen leaves
// free of task bars and docks; one larger than that area keeps its title bar in it.
void CentrarFormulario(QWidget& ventana);

// The folder that holds the running program, ending in a separator.
QString CarpetaPrograma();

} // namespace basBasico
