#pragma once

#include "base/TextoFichero.h"
#include "models/views/EjercicioVistas.h"

// The styles of a views-exercise file that a test has put or ships; it throws when the file
// cannot be read, and fails as Interpretar does.
inline Resultado<Segmentos::Estilos> EstilosFichero(const QString& ruta) {
    return EjercicioVistas::Interpretar(TextoFichero::LeerLineas(ruta).value());
}
