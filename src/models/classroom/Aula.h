#pragma once

#include "models/classroom/Alumno.h"
#include "models/classroom/RegistroClase.h"

#include <QString>
#include <optional>

class QSettings;

// The pupil at this program and where their work goes: the class's record in the folder
// "Resultados" of the data folder, and who they are, remembered in the user's settings so that
// the program asks only once.
class Aula {
public:
    // `datos` ends in a separator; without settings the pupil is known for this session only.
    Aula(const QString& datos, QSettings* ajustes);

    const RegistroClase& Registro() const { return registro_; }

    // The pupil named in this session or remembered from an earlier one, if any (a remembered
    // name that is no longer valid is none).
    const std::optional<Alumno>& Quien() const { return alumno_; }
    // Whether the program has asked this session, so that it asks once.
    bool Preguntado() const { return preguntado_; }
    void Preguntar() { preguntado_ = true; }
    // Takes a valid pupil for this session and keeps them for the user's next ones; whether they
    // could be kept.
    bool Recordar(const Alumno& alumno);

    // The full name of the user's account as the system knows it, to propose; empty when it is
    // not known.
    static QString NombreCuenta();

private:
    RegistroClase registro_;
    QSettings* ajustes_;
    std::optional<Alumno> alumno_;
    bool preguntado_ = false;
};
