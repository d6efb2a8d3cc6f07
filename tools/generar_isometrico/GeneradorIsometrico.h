#pragma once

#include "base/Resultado.h"
#include "models/pieces/GeneradorPiezas.h"

#include <QList>
#include <QString>

// The sample exercises of the views and point-joining windows, written at build time into the
// shipped data folders, which no program shares yet: so without the catalogue's lock.
namespace GeneradorIsometrico {

// Writes every piece as "<name>.txt" with the list "Piezas.txt" into each folder (ending in a
// separator): the views exercise into the first, the point-joining exercise into the second,
// each with its companion (Ficha) of the piece and the settings of a new one. A piece whose
// strokes do not fit is left out of the second. NoEscrito when a file could not be written.
Resultado<> Generar(const QList<GeneradorPiezas::Pieza>& piezas, const QString& carpetaVistas,
                    const QString& carpetaPuntos);

} // namespace GeneradorIsometrico
