#pragma once

#include "drawing/modelo/Elementos.h"

#include <QList>
#include <QString>
#include <optional>

// The sample drawings of the drawing board and the scales window, described as data.
namespace GeneradorDibujos {

struct Muestra {
    QString nombre;
    Dibujo dibujo;
};

// The drawings of a list file, in its order: one a line, "NAME: ELEMENT, ELEMENT, ...", each
// element "L X1 Y1 X2 Y2" or "C X Y RADIUS". Lines starting with "#" and blank lines are
// comments. Nothing when a line is not a drawing or holds more than the board does; `error`
// then tells which and why.
std::optional<QList<Muestra>> LeerDibujos(const QString& ruta, QString* error = nullptr);

// Writes every drawing as "<name>.txt" and the list "Piezas.txt" into the folder (ending in a
// separator). False when a file could not be written.
bool Generar(const QList<Muestra>& muestras, const QString& carpeta);

} // namespace GeneradorDibujos
