#pragma once

#include "base/Resultado.h"
#include "models/catalogue/Catalogo.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/views/EjercicioVistas.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The companion of a views or point-joining exercise (Catalogo::RutaFicha, "NAME.pieza" beside
// "NAME.txt"): the piece the exercise was worked out from, as cubes, and what the teacher lets
// the student edition do with the exercise. Four lines, in this order:
//   CUBOS: ### ### ### / ... ... ... / ... ... ...    the cells, as Bloque::Celdas,
//                                                     or nothing when the piece is not known
//   CARGAR: VISTAS ALZADO PLANTA PERFIL PERSPECTIVA   the load options allowed, in this order
//   ERRORES: SI                                       or NO: whether "Mostrar errores" is offered
//   VISTA 3D: TRAS COMPROBAR                          or NUNCA, or SIEMPRE
// An exercise without a companion is given as it always was, and its piece is not known. One
// that is there but cannot be read is given with the least settings (Ajustes::Minimos): a
// damaged file never lifts the teacher's limits.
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
        // What a companion that cannot be read gives: the perspective alone, which the pupil
        // needs to do the exercise, no "Mostrar errores" and never the 3D view.
        static Ajustes Minimos();
        // The options a load uses: those ticked that may be used.
        EjercicioVistas::OpcionesCarga
        Limitar(const EjercicioVistas::OpcionesCarga& marcadas) const;
        // Whether the 3D view may be opened now, the drawing checked since its load or not.
        bool Ver3D(bool comprobado) const;
    };

    std::optional<Bloque> bloque;
    Ajustes ajustes;
    bool operator==(const Ficha&) const = default;

    static QStringList Escribir(const Ficha& ficha);
    // The companion of lines as Escribir writes them, but for what a text editor may change
    // without changing their sense: the line ends, a byte-order mark, blanks around and between
    // words, blank lines at the end and the case of letters. NoValido at the first line that is
    // not (line 0 when the lines end too soon).
    static Resultado<Ficha> Interpretar(const QStringList& lineas);
    // What can be read of a companion that Interpretar may refuse: each of its lines that reads
    // keeps its value, the settings of the others are the least (Ajustes::Minimos), and the
    // cubes are not known unless their line reads.
    static Ficha Rescatar(const QStringList& lineas);
    // The key of line n (from 1) as written ("CARGAR"); empty past the last.
    static QString Clave(int linea);

    // The companion of the catalogue's exercise of that name: NombreNoValido for a name the
    // catalogue does not take, NoExiste when there is none, NoLegible when it cannot be read or
    // its path holds anything but a regular file within Catalogo::LimiteFicha, or Interpretar's
    // reason.
    static Resultado<Ficha> Leer(const Catalogo& catalogo, const QString& nombre);
    // Whether what Leer gave is a companion that is there but does not read.
    static bool Danada(const Resultado<Ficha>& leida);
    // The settings an exercise is given from what Leer gave: its companion's, a new exercise's
    // without one, the least when it is damaged.
    static Ajustes AjustesDe(const Resultado<Ficha>& leida);
    // Writes it beside the exercise of that name, under the catalogue's lock: NombreNoValido,
    // NoExiste when the exercise is not there, or the writing's failure.
    static Resultado<> Guardar(const Catalogo& catalogo, const QString& nombre, const Ficha& ficha);
    // Sets the settings in the companion of the exercise of that name, under the catalogue's
    // lock, keeping the cubes as the companion holds them then (Rescatar). Given both files as
    // they were seen when the settings were chosen, Cambiado when either differs now, so one
    // teacher does not undo another's change unawares; Guardar's other reasons.
    static Resultado<> FijarAjustes(const Catalogo& catalogo, const QString& nombre,
                                    const Ajustes& ajustes,
                                    const std::optional<Catalogo::Copia>& visto);
    // The companion to write with an exercise saved over one whose companion stood as `antes`
    // (nothing when there was none): the teacher's settings as they stood (Rescatar), or a new
    // exercise's; the cubes of `pieza` or else the old ones, whichever `esSuya` says the saved
    // exercise is made of, and none otherwise. Nothing when there was no companion and the
    // saved exercise is no known piece's.
    static std::optional<QStringList> AlGuardar(const std::optional<QByteArray>& antes,
                                                const std::optional<Bloque>& pieza,
                                                const std::function<bool(const Bloque&)>& esSuya);
};
