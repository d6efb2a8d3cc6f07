#pragma once

#include "models/pieces/PiezaCubos.h"
#include "models/views/Segmentos.h"

#include <QDialog>
#include <array>

class Dialogos;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class RectanguloControl;
class RejillaCubos;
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
    // A click raises the column, a right click lowers it.
    void SubirOBajar(int fila, int columna, Qt::MouseButton boton);
    // A click puts or takes the cube of the chosen layer.
    void PonerOQuitar(int fila, int columna, Qt::MouseButton boton);
    void Vaciar();
    void Guardar();
    int CapaElegida() const;
    // Draws the piece's exercise and the two grids anew.
    void Actualizar();

    RectanguloControl* shpRejillas = nullptr;
    SuperficieSegmentos* superficie = nullptr;
    QLabel* lblTrazos = nullptr; // how many cubes and strokes the piece has
    QGroupBox* fraComandos = nullptr;
    RejillaCubos* Planta = nullptr;
    std::array<QRadioButton*, 3> optCapa{}; // from the bottom layer up
    RejillaCubos* Capa = nullptr;
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnGuardar = nullptr;
    QPushButton* btnSalir = nullptr;

    Dialogos& dialogos_;
    const Catalogo vistas_;
    const Catalogo puntos_;
    PiezaCubos pieza_;
    Segmentos segmentos_;
};
