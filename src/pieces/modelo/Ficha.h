#pragma once

#include "base/Resultado.h"
#include "catalogue/modelo/Catalogo.h"
#include "pieces/modelo/GeneradorPiezas.h"
#include "views/modelo/EjercicioVistas.h"

#include <QString>
#include <QStringList>

// The companion of a views or point-joining exercise (Catalogo::RutaFicha, "NAME.pieza" beside
// "NAME.txt"): the piece the exercise was worked out from, as cubes, and what the teacher lets
// the student edition do with the exercise. Four lines, in this order:
//   CUBOS: ### ### ### / ... ... ... / ... ... ...    the cells, as GeneradorPiezas::Celdas
//   CARGAR: VISTAS ALZADO PLANTA PERFIL PERSPECTIVA   the load options allowed, in this order
//   ERRORES: SI                                       or NO: whether "Mostrar errores" is offered
//   VISTA 3D: TRAS COMPROBAR                          or NUNCA, or SIEMPRE
// An exercise without a companion is given as it always was, and its piece is not known.
struct Ficha {
    // When the student edition may open the piece in 3D: never, once the drawing has been
    // checked (to see why), or at any time (a practice aid).
    enum class Vista3D { Nunca, TrasComprobar, Siempre };

    struct Ajustes {
        // The load options the student edition may use.
        EjercicioVistas::OpcionesCarga cargar;
        bool mostrarErrores = true;
        Vista3D vista3D = Vista3D::TrasComprobar;
        bool operator==(const Ajustes&) const = default;

        // What the teacher edition is given: every load option, "Mostrar errores" and the 3D
        // view at any time.
        static Ajustes SinLimites();
        // The options a load uses: those ticked that may be used.
        EjercicioVistas::OpcionesCarga
        Limitar(const EjercicioVistas::OpcionesCarga& marcadas) const;
        // Whether the 3D view may be opened now, the drawing checked since its load or not.
        bool Ver3D(bool comprobado) const;
    };

    GeneradorPiezas::Bloque bloque;
    Ajustes ajustes;
    bool operator==(const Ficha&) const = default;

    static QStringList Escribir(const Ficha& ficha);
    // The companion of lines exactly as Escribir writes them, with at least one cube; NoValido
    // at the first line that is not (line 0 when the lines end too soon).
    static Resultado<Ficha> Interpretar(const QStringList& lineas);

    // The companion of the catalogue's exercise of that name: NombreNoValido for a name the
    // catalogue does not take, NoExiste when there is none, NoLegible when it cannot be read or
    // its path holds anything but a regular file within Catalogo::LimiteFicha, or Interpretar's
    // reason.
    static Resultado<Ficha> Leer(const Catalogo& catalogo, const QString& nombre);
    // Writes it beside the exercise of that name, under the catalogue's lock: NombreNoValido,
    // NoExiste when the exercise is not there, or the writing's failure.
    static Resultado<> Guardar(const Catalogo& catalogo, const QString& nombre, const Ficha& ficha);
};
