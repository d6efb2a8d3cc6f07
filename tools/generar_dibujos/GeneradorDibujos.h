#pragma once

#include "base/Resultado.h"
#include "models/drawing/Elementos.h"

#include <QList>
#include <QString>

// The sample drawings of the drawing board and the scales window, described as data.
namespace GeneradorDibujos {

struct Muestra {
    QString nombre;
    Dibujo dibujo;
};

// The drawings of a list file, in its order: one a line, "NAME: ELEMENT, ELEMENT, ...", each
// element "L X1 Y1 X2 Y2" or "C X Y RADIUS". Lines starting with "#" and blank lines are
// comments. NoValido at the first line that is not a drawing or holds more than the board does
// (Forma says what one is).
inline constexpr char Forma[] = "NAME: L X1 Y1 X2 Y2, C X Y RADIUS, ... (at most 50 of each)";
Resultado<QList<Muestra>> LeerDibujos(const QString& ruta);

// Writes every drawing as "<name>.txt" and the list "Piezas.txt" into the folder (ending in a
// separator). NoEscrito when a file could not be written.
Resultado<> Generar(const QList<Muestra>& muestras, const QString& carpeta);

} // namespace GeneradorDibujos
