#pragma once

#include "models/classroom/Alumno.h"
#include "models/pieces/PiezaAlAzar.h"

#include <QObject>
#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;
class RegistroSesion;

// The practice commands of both views windows, in the free corner below the planta: a new
// piece at random at a chosen level, or the one of a number a teacher gives the class, the
// exercise's piece in 3D, the pupil's record of the session and the reverse exercise of building
// the piece from its views; in the teacher edition also the exercise's settings for pupils, in a
// class the pupil. The window says what each command does.
class PanelPractica : public QObject {
    Q_OBJECT
public:
    // `arriba`: the top of the panel in twips, below the lowest view grid of the window.
    PanelPractica(QWidget& ventana, double arriba, bool modoProfesor);

    // In a class (the student edition's), a button in the teacher's row names the pupil whose
    // checks are kept, and changes who they are.
    void EnClase();
    void MostrarAlumno(const std::optional<Alumno>& alumno);

    // "Ver en 3D" is offered only for an exercise whose piece is known, and only when the
    // teacher lets it be seen now; otherwise its tooltip says why.
    void Permitir3D(bool permitido, const QString& porQue);
    // "Construir la pieza" is offered for an exercise whose views are known.
    void PermitirConstruir(bool permitido, const QString& porQue);

    // The list of the levels of a piece at random, at a place of the window, and the level
    // chosen in it.
    static QComboBox* Niveles(QWidget& ventana, const QRect& lugar);
    static PiezaAlAzar::Nivel Nivel(const QComboBox& niveles);

    // The record as the pupil reads it, one exercise a line.
    static QString TextoRegistro(const RegistroSesion& registro);

signals:
    // A new piece at random, or the one of the number typed, which is the same on every machine.
    void PiezaAlAzar(PiezaAlAzar::Nivel nivel, std::optional<quint32> numero);
    void Ver3D();
    void Construir();
    void VerRegistro();
    void CambiarAlumno();
    void Ajustes();

private:
    const double arriba_;
    QComboBox* cboNivel = nullptr;
    QPushButton* btnPiezaAlAzar = nullptr;
    QLineEdit* txtNumero = nullptr; // the number of the piece at random, empty for a new one
    QPushButton* btnVer3D = nullptr;
    QPushButton* btnConstruir = nullptr;
    QPushButton* btnRegistro = nullptr;
    QPushButton* btnAjustes = nullptr; // the teacher edition's only
    QPushButton* btnAlumno = nullptr;  // in a class only
};
