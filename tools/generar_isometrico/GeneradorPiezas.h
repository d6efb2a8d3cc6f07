#pragma once

#include "views/Segmentos.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

// Sample exercises of the views window, worked out from pieces made of unit cubes.
namespace GeneradorPiezas {

// A piece: the cubes it fills in the 3 x 3 x 3 block, cube (x, y, z) with each coordinate 0..2.
// x runs from the back to the front, y from the left to the right, z upwards.
class Bloque {
public:
    explicit Bloque(const std::function<bool(int x, int y, int z)>& lleno);
    // False outside the block.
    bool Lleno(int x, int y, int z) const;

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

// The pieces shipped in data/isometrico, in the order of their list.
QList<Pieza> Muestras();

// Writes every sample as "<name>.txt" and the list "Piezas.txt" into the folder (ending in a
// separator). False when a file could not be written.
bool Generar(const QString& carpeta);

} // namespace GeneradorPiezas
