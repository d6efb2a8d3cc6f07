#pragma once

#include "base/Resultado.h"
#include "models/views/Segmentos.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The exercise file of the views window: 162 lines, one style each, in file order.
namespace EjercicioVistas {

// The five load options; the three view groups are loaded only while `vistas` is on.
struct OpcionesCarga {
    bool vistas = true;
    bool alzado = true;
    bool planta = true;
    bool perfil = true;
    bool perspectiva = true;
    bool operator==(const OpcionesCarga&) const = default;
};

// The verdicts of the views windows. Incorrecto2 is the point-joining window's: every segment
// agrees with the file, the number of strokes does not.
enum class Veredicto { Ninguno, Correcto, Incorrecto, Incorrecto2 };

// The styles of the first 162 lines; NoValido when there are fewer, when one of them is not a
// decimal integer or when it is not a style (0..3). Lines after them are not looked at.
Resultado<Segmentos::Estilos> Interpretar(const QStringList& lineas);
// The same of a file's lines as they were read, or why they could not be.
Resultado<Segmentos::Estilos> Interpretar(const Resultado<QStringList>& lineas);

// Puts the styles of the chosen groups on the segments; the others are left as they are.
void Cargar(Segmentos& segmentos, const Segmentos::Estilos& estilos, const OpcionesCarga& opciones);

// All 162 current styles, whatever the load options say.
QStringList Escribir(const Segmentos& segmentos);

// The places, in file order, of the segments whose style is not the stored one: the mistakes
// of a drawing checked against an exercise. Every group counts, whatever was loaded, since the
// groups left unloaded are the ones the pupil draws.
std::vector<int> Diferencias(const Segmentos& segmentos, const Segmentos::Estilos& estilos);

// What "Comprobar" found: the verdict and the mistakes, as Diferencias gives them.
struct Comprobacion {
    Veredicto veredicto = Veredicto::Ninguno;
    std::vector<int> errores;
    bool operator==(const Comprobacion&) const = default;
};

// What "Mostrar errores" may show of a check without giving the answer away: of its
// differences, the mistakes the pupil drew (a line drawn, solid or dashed, where the answer has
// another or none), and for each group, in the order of Grupo, how many lines of the answer the
// drawing still lacks, which are never shown.
struct Senalados {
    std::vector<int> mal;
    std::array<int, 4> faltan{};
    bool operator==(const Senalados&) const = default;
};
// The differences are places of the lines of an exercise file, each read for the number it
// begins with, as Comprobar reads them.
Senalados Senalar(const Segmentos& dibujo, const std::vector<int>& diferencias,
                  const QStringList& lineas);

// "Comprobar": the drawing against the lines of an exercise file, each taken for the number it
// begins with (blanks before it skipped, a line without one counting as 0), so a stray blank or
// mark that loading refuses only makes its segment differ. Incorrect at a difference, correct
// when all 162 styles agree; NoValido when the file ends before the 162nd line with every line
// it has agreeing, as there is then nothing to judge the rest against.
Resultado<Comprobacion> Comprobar(const Segmentos& segmentos, const QStringList& lineas);

} // namespace EjercicioVistas
