#pragma once

#include "base/Resultado.h"
#include "models/cubes/Bloque.h"

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The reverse exercise: a piece of cubes built from the three views of an exercise. Several
// pieces may have the same three views: any of them is right.
namespace PiezaDeVistas {

enum class Veredicto {
    Correcto,  // the piece's views are the exercise's
    OtraPieza, // they are, and the piece is not the teacher's: another valid one
    Incorrecto,
};

struct Comprobacion {
    Veredicto veredicto = Veredicto::Incorrecto;
    // The views, in the order of Grupo, that the piece does not give as the exercise draws them.
    std::array<bool, 3> difieren{};
    // The places, in file order, of the views' segments that the piece's views draw otherwise.
    std::vector<int> errores;
    int mal = 0;    // of them, lines of the piece's views where the exercise has another or none
    int faltan = 0; // lines of the exercise's views where the piece's have none
    bool operator==(const Comprobacion&) const = default;
};

// The piece against the views of the lines of an exercise file (its perspective is not looked
// at), and against the teacher's piece when it is known; NoValido when the lines are not a views
// exercise.
Resultado<Comprobacion> Comprobar(const Bloque& construida, const QStringList& lineas,
                                  const std::optional<Bloque>& pieza);

} // namespace PiezaDeVistas
