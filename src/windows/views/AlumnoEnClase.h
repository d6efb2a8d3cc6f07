#pragma once

#include "models/classroom/Aula.h"

#include <QObject>
#include <QString>
#include <optional>

class Dialogos;
class RegistroSesion;

// A views window's side of the class's record in the student edition: who the pupil is (asked
// for once, remembered for the user, changed at will), each check kept in the pupil's record in
// the class's folder, and that record read back for "Mis resultados", earlier sessions too.
class AlumnoEnClase : public QObject {
    Q_OBJECT
public:
    // `ventana`: the name of the window's exercise folder, as the record keeps it.
    AlumnoEnClase(Aula& aula, QString ventana, QString titulo, Dialogos& dialogos, QObject* padre);

    // The pupil; when none is known, asks once in the session.
    std::optional<Alumno> Quien();
    // The form that names the pupil or changes who they are, asked again until both are valid
    // or it is cancelled; the pupil then.
    std::optional<Alumno> Cambiar();
    // Keeps the check in the pupil's record, and says so when it cannot: the verdict stands.
    void Anotar(const QString& ejercicio, bool correcto, int mal, int faltan);
    // Hands the drawing in as the pupil's work on the exercise, after asking whether to replace
    // an earlier hand-in, and says how it went.
    void Entregar(const QString& ejercicio, const QStringList& lineas);
    // The pupil's checks of this window's exercises in every session, random pieces by their
    // names; nothing without a pupil or when the record cannot be read (the pupil is told).
    std::optional<RegistroSesion> Registro();
    // How a piece at random is named to the pupil.
    static QString NombreAlAzar(int nivel, quint32 numero);

signals:
    void Cambiado(const std::optional<Alumno>& alumno);

private:
    Aula& aula_;
    const QString ventana_;
    const QString titulo_;
    Dialogos& dialogos_;
};
