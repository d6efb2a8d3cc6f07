#pragma once

#include "models/pieces/PiezaCubos.h"
#include "models/views/Segmentos.h"

#include <QDialog>

class Dialogos;
class EditorCubos;
class QGroupBox;
class QLabel;
class QPushButton;
class RectanguloControl;
class SuperficieSegmentos;

// "NUEVA PIEZA": the teacher builds a piece of unit cubes in the block and sees the
// exercise it makes on the grids of VISTAS, the perspective and the three views. In the planta
// a click raises a column and a right click lowers it; in the layer chosen a click puts or
// takes a single cube. "Guardar" saves the views exercise into "isometrico/" and the
// point-joining one into "isometrico02/" of the base folder under one name, each with the
// piece's companion beside it, after warning of a cavity that no drawing of the exercise shows.
class frmPieza : public QDialog {
    Q_OBJECT
public:
    frmPieza(Dialogos& dialogos, const QString& carpetaBase, QWidget* padre = nullptr);

    const PiezaCubos& pieza() const { return pieza_; }
    const Segmentos& segmentos() const { return segmentos_; }

signals:
    // The views exercise was saved under the name, so the list of VISTAS now holds it.
    void Guardada(const QString& nombre);

private:
    void Vaciar();
    void Guardar();
    // Draws the piece's exercise and the two grids anew.
    void Actualizar();

    RectanguloControl* shpRejillas = nullptr;
    SuperficieSegmentos* superficie = nullptr;
    QLabel* lblTrazos = nullptr; // how many cubes and strokes the piece has
    QGroupBox* fraComandos = nullptr;
    EditorCubos* editor_ = nullptr; // the planta and the layer
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnGuardar = nullptr;
    QPushButton* btnSalir = nullptr;

    Dialogos& dialogos_;
    const Catalogo vistas_;
    const Catalogo puntos_;
    PiezaCubos pieza_;
    Segmentos segmentos_;
};
