#pragma once

#include "models/cubes/Vista3D.h"
#include "models/exercise/EjercicioEnCurso.h"

#include <QWidget>

class ImagenPieza3D;
class QCheckBox;
class QPushButton;
class QVariantAnimation;

// "PIEZA EN 3D": a piece of unit cubes as a solid the pupil turns and zooms, starting from the
// exercise's perspective with the arrow "A" at its front. The arrow keys turn it by a step the
// way they point, a drag turns it the way the mouse goes, "+" and "-" and the wheel zoom it,
// "Alzado", "Planta" and "Perfil" (keys 1, 2, 3) turn it smoothly until it is seen as that view,
// "Posición inicial" (key 0) back to the exercise's position, and "Ver aristas ocultas" shows it
// see-through with its hidden edges dashed. Escape closes it.
class frmPieza3D : public QWidget {
    Q_OBJECT
public:
    // Opens a window of its own on the piece, in front with the focus on the picture, and hands
    // it back; it goes when closed, or with its parent. A views window calls it for the piece of
    // its exercise: frmPieza3D::Abrir(bloque, this).
    static frmPieza3D* Abrir(const Bloque& bloque, QWidget* padre = nullptr);
    // Why an exercise's piece may not be opened now, as a command that opens it says; empty
    // when it may.
    static QString PorQueNo(EjercicioEnCurso::Permiso3D permiso);

    explicit frmPieza3D(const Bloque& bloque, QWidget* padre = nullptr);

    static constexpr double Paso = 15;     // degrees a key turns the piece
    static constexpr int TiempoGiro = 250; // milliseconds of a turn to a named position

private:
    // Turns the piece smoothly from where it is to the position; the exercise's own position
    // also takes the zoom back.
    void IrA(Vista3D::Posicion posicion);

    ImagenPieza3D* imgPieza = nullptr;
    QPushButton* btnInicial = nullptr;
    QPushButton* btnAlzado = nullptr;
    QPushButton* btnPlanta = nullptr;
    QPushButton* btnPerfil = nullptr;
    QCheckBox* chkOcultas = nullptr;
    // The turn under way, from where it started to where it goes.
    QVariantAnimation* giro_ = nullptr;
    Vista3D::Orientacion desde_{};
    Vista3D::Posicion destino_ = Vista3D::Posicion::Perspectiva;
};
