#pragma once

#include "base/Resultado.h"
#include "models/classroom/Alumno.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <utility>

// One check of a pupil's drawing, as the class's record keeps it.
struct Comprobacion {
    // The local date and time of the machine that checked, to the second, as the record keeps
    // them: a year's record is read with no work on time zones.
    QDate dia;
    QTime hora;
    QString ventana;   // the folder of the window's exercises: "isometrico", "isometrico02"
    QString ejercicio; // the exercise's name, or AlAzar's name of a piece at random
    bool correcto = false;
    int mal = 0;    // lines the pupil drew wrong
    int faltan = 0; // lines of the answer the drawing lacked
    bool operator==(const Comprobacion&) const = default;

    // No drawing has this many lines.
    static constexpr int MaximoLineas = 9999;

    // How the record names the piece at random of that level and number: no exercise can be
    // called so, as exercise names hold no "*".
    static QString AlAzar(int nivel, quint32 numero);
    struct PiezaAlAzar {
        int nivel;
        quint32 numero;
    };
    static std::optional<PiezaAlAzar> DeAlAzar(const QString& ejercicio);

    // Its line in the record: the time, the folder, the exercise, "CORRECTO" or "INCORRECTO" and
    // the two counts, split by tabs.
    QString Linea() const;
    // The check a line of the record holds, if it holds one.
    static std::optional<Comprobacion> DeLinea(const QString& linea);
};

// The class's work on the shared data folder, in its folder "Resultados": a folder for each
// pupil, named Alumno::Carpeta, holding "Comprobaciones.txt", the record of their checks, a line
// a check in the order made, and their hand-ins, in a folder for each window named as the
// window's exercise folder, each named and written as the exercise's own file. Every program of the
// class may write there at once, on one machine or many: a pupil's files change only under the lock
// of their folder, and only a real folder and regular files within their limits are read or
// written, never what a link points to.
class RegistroClase {
public:
    // The folder ends in a separator.
    explicit RegistroClase(QString carpeta);

    // Some twenty thousand checks: years of a pupil's work.
    static constexpr qint64 LimiteRegistro = 1024 * 1024;

    QString RutaRegistro(const Alumno& alumno) const;

    // Adds the check at the end of the pupil's record, making the folders that are not there
    // yet. NombreNoValido for a pupil that is not Valido, NoValido for a check no line can hold,
    // NoLegible when the record is not a regular file within the limit, SinSitio when the check
    // would take it beyond, Cerrojo or NoEscrito when it cannot be written: the record then
    // stands as it stood.
    Resultado<> Anotar(const Alumno& alumno, const Comprobacion& comprobacion) const;

    // A pupil's checks, in the order made; the lines that hold none are skipped and counted.
    struct Registro {
        QList<Comprobacion> comprobaciones;
        int danadas = 0;
        bool operator==(const Registro&) const = default;
    };
    // Empty for a pupil with no record yet; NoLegible when their folder or record is anything
    // but a real folder and a regular file within the limit.
    Resultado<Registro> Leer(const Alumno& alumno) const;

    // The pupil's hand-in of the exercise `ejercicio` of the window whose exercise folder is
    // `ventana`.
    QString RutaEntrega(const Alumno& alumno, const QString& ventana,
                        const QString& ejercicio) const;
    // Puts the lines as the pupil's hand-in, in place of an earlier one, under the lock of their
    // folder; fails as Anotar does, NombreNoValido also for a window or an exercise that is not
    // a name, and the earlier hand-in then stands whole.
    Resultado<> Entregar(const Alumno& alumno, const QString& ventana, const QString& ejercicio,
                         const QStringList& lineas) const;
    // The lines of the hand-in; NoExiste when there is none, NoLegible when its path or the
    // pupil's folder holds anything but a regular file within the exercises' limit and a real
    // folder.
    Resultado<QStringList> Entrega(const Alumno& alumno, const QString& ventana,
                                   const QString& ejercicio) const;

    // What the class's folder holds of a pupil: their record, or why it cannot be read, and the
    // exercises they handed in to each window of `ventanas`, sorted.
    struct DeAlumno {
        Alumno alumno;
        Resultado<Registro> registro;
        QList<std::pair<QString, QString>> entregas; // the window's folder, the exercise
        bool operator==(const DeAlumno&) const = default;
    };
    // Every pupil with a record or a hand-in, in the order of their folders' names; a folder
    // without either is no one's (the teachers cannot take away a folder a pupil made). Empty
    // when no pupil has checked yet; NoLegible when the class's folder cannot be listed.
    Resultado<QList<DeAlumno>> LeerClase(const QStringList& ventanas) const;

    // Takes away the pupil's record and their hand-ins to the windows of `ventanas`, under the
    // lock of their folder, and the folder itself when it may: NoEscrito when something stays.
    Resultado<> Borrar(const Alumno& alumno, const QStringList& ventanas) const;

private:
    QString CarpetaAlumno(const Alumno& alumno) const;
    QString RutaCerrojo(const Alumno& alumno) const;
    // Makes the class's folder and the pupil's where they are not; whether both are real folders.
    bool CarpetaDelAlumno(const Alumno& alumno) const;
    // The exercises the pupil handed in to the window, sorted.
    QStringList Entregados(const Alumno& alumno, const QString& ventana) const;

    QString carpeta_;
};
