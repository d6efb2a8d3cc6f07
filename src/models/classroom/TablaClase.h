#pragma once

#include "models/classroom/RegistroClase.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The class's results as the teacher reads them: a row a pupil and a column an exercise, after
// the columns of the pupil's name and group, and a last row and column of totals. A cell says at
// which check the pupil was first right, how many checks they made and whether they handed the
// exercise in. Pieces at random are the pupil's own practice: the table leaves them out.
class TablaClase : public QAbstractTableModel {
    Q_OBJECT
public:
    // The windows whose exercises the table shows, in the order of the columns: their exercise
    // folders and their captions.
    explicit TablaClase(QList<std::pair<QString, QString>> ventanas, QObject* padre = nullptr);

    // The windows' exercise folders, whose hand-ins are read with the class.
    QStringList Carpetas() const;
    // The class as RegistroClase::LeerClase read it; the filter stays.
    void Cargar(QList<RegistroClase::DeAlumno> clase);

    // The pupils of a group (every one for an empty group) and their checks of those days, from
    // `desde` to `hasta` both included (no limit at a null date); hand-ins count on any day.
    struct Filtro {
        QString grupo;
        QDate desde;
        QDate hasta;
    };
    void Filtrar(Filtro filtro);
    // The groups of the class, sorted.
    QStringList Grupos() const;

    // The lines of the pupils' records that hold no check, skipped, and the pupils whose record
    // could not be read at all, shown without checks.
    int Danadas() const;
    QList<Alumno> Ilegibles() const;

    struct Ejercicio {
        QString ventana; // the window's exercise folder
        QString nombre;
        bool operator==(const Ejercicio&) const = default;
    };
    struct Celda {
        int comprobaciones = 0;
        int acierto = 0; // the check, counted from 1, that first said correct; 0 for none yet
        bool entregado = false;
        bool operator==(const Celda&) const = default;
    };
    // How a pupil stands in an exercise, as the picture of the class counts them.
    enum class Estado { SinHacer, AlPrimero, Despues, Todavia };
    static Estado EstadoDe(const Celda& celda);

    // The shown pupils and the exercises, each counted from 0.
    int Alumnos() const { return static_cast<int>(filas_.size()); }
    int Ejercicios() const { return static_cast<int>(ejercicios_.size()); }
    const Alumno& AlumnoDe(int alumno) const;
    const Ejercicio& EjercicioDe(int ejercicio) const;
    Celda CeldaDe(int alumno, int ejercicio) const;

    // For each exercise, how many of the shown pupils were right at the first check, at a later
    // one, or not yet (those who did not check it too).
    struct Barra {
        int alPrimero = 0;
        int despues = 0;
        int todavia = 0;
        bool operator==(const Barra&) const = default;
    };
    QList<Barra> Grafico() const;

    // The table as a Spanish spreadsheet opens it: UTF-8 with a byte order mark, CR LF, fields
    // split by ";" and quoted where they need it, decimals with a comma.
    QByteArray Csv() const;

    // The model: the name, the group, an exercise a column, the total; the last row totals.
    static constexpr int PrimerEjercicio = 2;
    enum Rol {
        OrdenRol = Qt::UserRole, // what the column sorts by
        EstadoRol,               // an exercise's Estado, as an int
    };
    // The exercise of a model's column, if it shows one.
    std::optional<int> EjercicioEnColumna(int columna) const;
    bool EsTotal(int fila) const { return fila == Alumnos(); }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;

private:
    // The shown pupils who were right in the exercise, and the exercises a shown pupil was
    // right in.
    int Correctos(int ejercicio) const;
    int CorrectosDe(int alumno) const;
    QString Texto(int fila, int columna, bool paraHoja) const;
    QString Cabecera(int seccion, bool enUnaLinea) const;
    QString CaptionDe(const QString& ventana) const;
    void Calcular();

    const QList<std::pair<QString, QString>> ventanas_;
    QList<RegistroClase::DeAlumno> clase_;
    Filtro filtro_;
    QList<Ejercicio> ejercicios_;
    QList<int> filas_;           // the shown pupils, as places in clase_
    QList<QList<Celda>> celdas_; // of the shown pupils, by exercise
};
