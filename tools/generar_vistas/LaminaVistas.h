#pragma once

#include "generar_vistas/Solidos.h"

#include <QImage>

// A sheet with the three views of a solid in the European (first-angle) arrangement: the
// alzado, the planta below it and the perfil from the left on its right, each labelled; visible
// edges thick and solid, hidden edges thin and dashed, on white. The labels are in the language
// of the translator installed.
QImage LaminaVistas(const Solidos::Solido& solido, QSize tamano);
