#pragma once

#include "models/cubes/Bloque.h"

#include <QList>

// What a pupil can read of a piece from its exercise. The perspective shows the block from the
// front, the left and above; a cube it cannot show is taken to be there, as solids are read.
namespace Lectura {

struct Celda {
    int x, y, z;
    bool operator==(const Celda&) const = default;
};

// The empty cells that no straight run of empty cells joins to the open air above, in front
// or on the left: a cavity no picture of the exercise shows, so its answer cannot be read.
QList<Celda> HuecosOcultos(const Bloque& bloque);

// Whether the cubes make one piece that stands: at least one cube, every cube joined face to
// face through cubes to the others, and one of them on the bottom layer, so none floats.
bool Solida(const Bloque& bloque);

} // namespace Lectura
