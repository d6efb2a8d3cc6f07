#pragma once

#include "base/Resultado.h"
#include "models/catalogue/Catalogo.h"
#include "models/cubes/Bloque.h"
#include "models/pieces/Ficha.h"
#include "models/views/EjercicioVistas.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class RegistroSesion;

// The exercise a views window is working on: a file of its folder, read with its companion, or a
// piece at random held in memory; its piece when known, the teacher's settings for it (in force
// in the student edition only) and whether it has been checked since it was loaded. Every check
// goes in the session's record.
class EjercicioEnCurso {
public:
    // The folder's exercises are `catalogo`'s; the record outlives this.
    EjercicioEnCurso(Catalogo catalogo, bool modoProfesor, RegistroSesion& registro);

    const Catalogo& catalogo() const { return catalogo_; }

    // An exercise as read, before a window loads it or checks against it.
    struct Ejercicio {
        QString nombre;                // as the session's record names it
        QString clave;                 // as the class's record names it (RegistroClase)
        QString fichero;               // what the window shows as loaded
        Resultado<QStringList> lineas; // its file's lines, or why they cannot be read
        Resultado<Ficha> ficha;        // its companion as Ficha::Leer gives it
        std::optional<Bloque> pieza;   // its piece, when known
        Ficha::Ajustes ajustes;        // its settings for pupils
        bool alAzar = false;           // a piece at random, kept in memory only

        // The lines of a views exercise whose three views its piece has, as the reverse
        // exercise takes them: its piece's when known, else its own file's when the file is a
        // views exercise (`ficheroDeVistas`, the views window's) and reads as one.
        std::optional<QStringList> Vistas(bool ficheroDeVistas) const;
    };

    // The folder's exercise of that name (which the catalogue takes), as it stands now: its
    // file shown by its path.
    Ejercicio Leer(const QString& nombre) const;
    // A piece at random made into an exercise of these lines, with a new exercise's settings.
    static Ejercicio AlAzar(const QString& nombre, const QString& clave, const Bloque& pieza,
                            QStringList lineas);

    // The load options the settings in force leave of those ticked.
    EjercicioVistas::OpcionesCarga Opciones(const Ejercicio& ejercicio,
                                            const EjercicioVistas::OpcionesCarga& marcadas) const;
    // The window has loaded it: from now on it is the exercise in course, not yet checked.
    void Empezar(Ejercicio ejercicio);

    // What "Comprobar" compares the drawing with when the list names no exercise: the piece at
    // random in course, if that is what was loaded last.
    std::optional<Ejercicio> AlAzarEnCurso() const;
    // A check's verdict on that exercise, in the record; the exercise in course is then checked
    // when the pupil had drawn something (`intento`): an empty check opens no 3D view.
    void Anotar(const QString& nombre, bool correcto, bool intento);

    // The settings in force now: the exercise in course's in the student edition (a new
    // exercise's before any load), none in the teacher's.
    Ficha::Ajustes Vigentes() const;
    // Whether "Ver en 3D" is offered now, or why not.
    enum class Permiso3D { Permitido, SinPieza, NoOfrecido, TrasComprobar };
    Permiso3D Ver3D() const;
    // The same of any exercise: its piece, when known, its settings in force and whether it was
    // checked after an attempt.
    static Permiso3D Ver3D(const std::optional<Bloque>& pieza, const Ficha::Ajustes& ajustes,
                           bool comprobado);
    // The piece of the exercise in course, when known.
    std::optional<Bloque> Pieza() const;
    // The exercise in course, if one was loaded.
    const Ejercicio* Actual() const { return enCurso_ ? &enCurso_->ejercicio : nullptr; }

    // The companion "Guardar Fichero" writes over one that stood as `antes`: the teacher's
    // settings stay with the name, the cubes only while `esSuya` says they are the piece of
    // what is saved, the exercise in course's or the old ones (Ficha::AlGuardar).
    std::optional<QStringList>
    FichaAlGuardar(const std::optional<QByteArray>& antes,
                   const std::function<bool(const Bloque&)>& esSuya) const;

    // The settings for pupils of the folder's exercise of that name, as the teacher's dialog
    // opens on them: both files as they are now, what their companion reads (Interpretar's
    // answer) and the settings it offers, those that read (Rescatar) when it does not. NoLegible
    // when either path holds anything but a regular file, NoExiste without the exercise, Vacio
    // when it has no companion.
    struct AjustesVistos {
        Catalogo::Copia visto;
        Resultado<Ficha> ficha;
        Ficha::Ajustes ajustes;
    };
    Resultado<AjustesVistos> AbrirAjustes(const QString& nombre) const;
    // Saves them on both files as they were `visto`, Cambiado when either differs now, or without
    // it on them as they are (Ficha::FijarAjustes); the exercise in course, when it is that one,
    // takes what its companion then holds.
    Resultado<> GuardarAjustes(const QString& nombre, const Ficha::Ajustes& ajustes,
                               const std::optional<Catalogo::Copia>& visto);

private:
    struct EnCurso {
        Ejercicio ejercicio;
        bool comprobado = false;
    };

    const Catalogo catalogo_;
    const bool modoProfesor_;
    RegistroSesion& registro_;
    std::optional<EnCurso> enCurso_;
};
