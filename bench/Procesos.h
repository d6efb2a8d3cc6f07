#pragma once

#include "Tabla.h"

// Start-up and the opening of each window, each run in fresh processes: the shipped start-up
// (kaldovia-banco-arnes) next to the bare program (kaldovia-banco-desnudo) showing bare copies
// of the same windows, the two started and driven alike, the runs interleaved.
std::vector<Fila> MedirProcesos(int veces, QStringList& notas);
