#pragma once

#include "base/Resultado.h"
#include "models/cubes/Bloque.h"
#include "models/views/Segmentos.h"
#include "models/views2/Trazos.h"

#include <QList>
#include <QString>
#include <QStringList>

// Sample exercises of the views and point-joining windows, worked out from pieces made of unit
// cubes.
namespace GeneradorPiezas {

struct Pieza {
    QString nombre;
    Bloque bloque;
};

// The 162 styles of a piece: in the perspective its visible edges solid and every other
// segment dotted; in each view its visible edges solid, its hidden edges dashed, the rest
// dotted.
Segmentos::Estilos Estilos(const Bloque& bloque);

// The strokes of the point-joining exercise of a piece with these styles: one stroke along each
// straight run of solid or dashed segments of a view and of solid segments of the perspective,
// from the mark at its start to the mark at its end, 2 pixels wide as the mouse draws them.
// SinSitio when they do not fit in the board's slots.
Resultado<ListaTrazos> Trazos(const Segmentos::Estilos& estilos);

// The lines of a piece's views exercise file: its styles, all groups.
QStringList LineasVistas(const Bloque& bloque);
// The lines of its point-joining exercise file: every segment dotted and its strokes; SinSitio
// when they do not fit.
Resultado<QStringList> LineasPuntos(const Bloque& bloque);

// The pieces of a list file, in its order: one a line, "NAME: CELLS" (as Bloque::Celdas writes
// them). Lines starting with "#" and blank lines are comments. NoValido at the first line that is
// not a piece (Forma says what one is).
inline constexpr char Forma[] = "NAME: 27 cells of # and .";
Resultado<QList<Pieza>> LeerPiezas(const QString& ruta);

} // namespace GeneradorPiezas
