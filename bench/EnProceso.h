#pragma once

#include "Tabla.h"

// The figures measured inside one process, each next to a bare Qt counterpart run alike, the
// runs interleaved: a segment click in the two views windows against a full repaint of a bare
// copy, the load and check of an exercise against reading its file, the teacher's table of a
// school year against reading its records bare, "Redibujar" and "Escalar"
// on a full board against painting the same picture, and the animation's pace against a bare
// timer drawing a line a step.
std::vector<Fila> MedirEnProceso(int veces, QStringList& notas);
