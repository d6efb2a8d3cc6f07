#pragma once

#include "base/Resultado.h"
#include "models/views/Segmentos.h"
#include "models/views2/Trazos.h"

#include <QString>
#include <QStringList>

// The exercise file of the point-joining window: the 162 segment styles of a views-exercise
// file, the separator "-", then the 50 stroke slots, five lines each: slot number, Grosor,
// Punto1, Punto2, Estado. 413 lines in all.
namespace EjercicioVistas2 {

inline constexpr int LineasTotales = Segmentos::Total + 1 + 5 * ListaTrazos::Capacidad;
// The widest pen a stroke of a file may ask for: a wider one would bury the point marks.
inline constexpr int GrosorMaximo = 16;

struct Ejercicio {
    Segmentos::Estilos estilos{};
    ListaTrazos trazos;
};

// The whole exercise, or NoValido when the lines are not one: fewer than 413 lines, a style line
// that is not a style (0..3), a stroke field that is not a decimal integer of 16 bits, or a
// used slot that does not join two marks (0..84) with a pen of 1..GrosorMaximo pixels. The
// slot numbers and the separator are not looked at, nor the other fields of a free slot, nor
// lines after the last slot.
Resultado<Ejercicio> Interpretar(const QStringList& lineas);

// The current styles of all segments and every slot of the strokes, free ones included.
QStringList Escribir(const Segmentos& segmentos, const ListaTrazos& trazos);

} // namespace EjercicioVistas2
