#pragma once

#include "models/pieces/GeneradorPiezas.h"

#include <QWidget>

class ImagenPieza3D;
class QCheckBox;
class QPushButton;

// "PIEZA EN 3D": a piece of unit cubes as a solid the pupil turns and zooms, starting from the
// exercise's perspective with the arrow "A" at its front. The arrow keys turn it by a step the
// way they point, a drag turns it the way the mouse goes, "+" and "-" and the wheel zoom it,
// "Posición inicial" brings it back to the exercise's position and "Ver aristas ocultas" shows
// it see-through with its hidden edges dashed. Escape closes it.
class frmPieza3D : public QWidget {
    Q_OBJECT
public:
    // Opens a window of its own on the piece, in front with the focus on the picture, and hands
    // it back; it goes when closed, or with its parent. A views window calls it for the piece of
    // its exercise: frmPieza3D::Abrir(bloque, this).
    static frmPieza3D* Abrir(const Bloque& bloque, QWidget* padre = nullptr);

    explicit frmPieza3D(const Bloque& bloque, QWidget* padre = nullptr);

    static constexpr double Paso = 15; // degrees a key turns the piece

private:
    ImagenPieza3D* imgPieza = nullptr;
    QPushButton* btnInicial = nullptr;
    QCheckBox* chkOcultas = nullptr;
};
