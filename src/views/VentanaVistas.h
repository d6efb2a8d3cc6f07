#pragma once

#include "views/ColumnaComandos.h"

#include <QRectF>
#include <QWidget>
#include <vector>

class Dialogos;
class MarcaAlzado;
class QCheckBox;
class QLabel;
class RectanguloControl;
class Segmentos;
class SuperficieSegmentos;

// The frame both views windows share: caption, fixed size and flags, the outline Shape1 round
// the grids, the verdict label, the box of the auxiliary lines, the file label, the box of the
// mistakes, the arrow "A" and the command column. Each window builds its own layers and
// controls between the constructor and Montar.
class VentanaVistas : public QWidget {
    Q_OBJECT
protected:
    // Where the controls that stand apart in each window go, twips.
    struct Diseno {
        QRectF resultado;             // lblResultado
        QRectF lineasAuxiliares;      // chkLineasAuxiliares
        bool lineasAuxiliaresMarcada; // its state when the window opens
        int anchoFichero;             // the width of lblFichero
        // The keyboard's layers over the grids, in their tab order after "Cargar".
        std::vector<QWidget*> rejillas;
    };

    VentanaVistas(const QString& titulo, QWidget* padre);
    ~VentanaVistas() override;

    // Puts a layer as large as the window below Shape1.
    void DebajoDelMarco(QWidget& capa);
    // Adds the shared controls over the window's own, the arrow where `segmentos` put it and
    // the column with the window's steps; then keeps the presses on controls from reaching the
    // surface, lets Escape close the window and centres it.
    void Montar(const Segmentos& segmentos, SuperficieSegmentos& superficie, Dialogos& dialogos,
                const Diseno& diseno, PasosColumna pasos);

    QLabel* lblResultado = nullptr;
    // "Ocultar líneas auxiliares"; each window says when it is offered and what it hides.
    QCheckBox* chkLineasAuxiliares = nullptr;
    QLabel* lblFichero = nullptr;
    // The command column, with the list cboPieza, the load options and the buttons.
    ColumnaComandos* Frame1 = nullptr;

private:
    RectanguloControl* Shape1 = nullptr;
    // Off by default. On, the segments found wrong by an incorrect check are painted red until
    // the next click on the drawing, the clearing or a load.
    QCheckBox* chkMostrarErrores = nullptr;
    // The arrow "A" beside the isometric grid, pointing at the face the alzado shows.
    MarcaAlzado* flechaAlzado = nullptr;
};
