#pragma once

#include "base/Resultado.h"
#include "models/views/Segmentos.h"
#include "models/views2/Trazos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// Sample exercises of the views and point-joining windows, worked out from pieces made of unit
// cubes.
namespace GeneradorPiezas {

// A piece: the cubes it fills in the 3 x 3 x 3 block, cube (x, y, z) with each coordinate 0..2.
// x runs from the back to the front, y from the left to the right, z upwards.
class Bloque {
public:
    explicit Bloque(const std::function<bool(int x, int y, int z)>& lleno);
    // False outside the block.
    bool Lleno(int x, int y, int z) const;

    bool operator==(const Bloque&) const = default;

private:
    std::array<bool, 27> cubos_{};
};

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

// The cells of a piece as a list of pieces writes them: "LAYER / LAYER / LAYER", the layers from
// the bottom up, each three rows of three cells from the back row to the front one and from left
// to right, "#" a cube and "." none, a space between rows ("### ### ### / ... ... ... / ...").
QString Celdas(const Bloque& bloque);
// The piece of 27 cells of "#" and ".", in that order; spaces and "/" between them are not
// looked at. Nothing when the text holds anything else or another number of cells.
std::optional<Bloque> BloqueDeCeldas(QString celdas);

// The pieces of a list file, in its order: one a line, "NAME: CELLS" (as Celdas writes them).
// Lines starting with "#" and blank lines are comments. NoValido at the first line that is not a
// piece (Forma says what one is).
inline constexpr char Forma[] = "NAME: 27 cells of # and .";
Resultado<QList<Pieza>> LeerPiezas(const QString& ruta);

} // namespace GeneradorPiezas
