#pragma once

#include "models/pieces/PiezaAlAzar.h"

#include <QObject>
#include <QString>

class Dialogos;
class QComboBox;
class QPushButton;
class QWidget;
class RegistroSesion;

// The practice commands of both views windows, in the free corner below the planta: a new
// piece at random at a chosen level, the exercise's piece in 3D, and the pupil's record of the
// session; in the teacher edition also the exercise's settings for pupils. Each window says
// what the commands do but the record's, which is the same everywhere.
class PanelPractica : public QObject {
    Q_OBJECT
public:
    // `arriba`: the top of the panel in twips, below the lowest view grid of the window.
    PanelPractica(QWidget& ventana, double arriba, bool modoProfesor, const QString& titulo,
                  Dialogos& dialogos, const RegistroSesion& registro);

    // "Ver en 3D" is offered only for an exercise whose piece is known, and only when the
    // teacher lets it be seen now; otherwise its tooltip says why.
    void Permitir3D(bool permitido, const QString& porQue);

    // The record as the pupil reads it, one exercise a line.
    static QString TextoRegistro(const RegistroSesion& registro);

signals:
    void PiezaAlAzar(PiezaAlAzar::Nivel nivel);
    void Ver3D();
    void Ajustes();

private:
    QComboBox* cboNivel = nullptr;
    QPushButton* btnPiezaAlAzar = nullptr;
    QPushButton* btnVer3D = nullptr;
    QPushButton* btnRegistro = nullptr;
    QPushButton* btnAjustes = nullptr; // the teacher edition's only
};
