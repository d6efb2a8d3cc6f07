#pragma once

#include "models/pieces/PiezaAlAzar.h"
#include "toolkit/Impresion.h"

#include <QDialog>
#include <optional>

class Dialogos;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class VentanaVistas;

// "HOJA DE EJERCICIOS": a worksheet of the exercises the teacher ticks in the views window's list
// and of pieces at random of a level, named with their numbers so that the class can draw them
// again. Each exercise takes a sheet, as "Imprimir" prints it, with what the worksheet gives of
// it drawn (the perspective, unless the teacher says otherwise) and the rest left for the pupil;
// then, unless the teacher leaves them out, a sheet each of their solutions, in the same order.
// Printed in one job, or saved as one PDF. The views window opens it as its modal child; the
// dialogs and the printer are that window's and outlive both.
class frmHojaEjercicios : public QDialog {
    Q_OBJECT
public:
    frmHojaEjercicios(Dialogos& dialogos, Impresora& impresora, const VentanaVistas& vistas,
                      QWidget* padre = nullptr);

private:
    // `cantidad` new pieces at random of the level chosen, ticked, with numbers not yet listed.
    void AnadirAlAzar();
    // The count of the exercises ticked, and the commands offered only with some.
    void Contar();
    // The exercises' sheets, then their solutions'; nothing when an exercise could not be read
    // (the teacher has been told which).
    std::optional<QList<Hoja>> Hojas();
    void Imprimir();
    void GuardarPdf();

    Dialogos& dialogos_;
    Impresora& impresora_;
    const VentanaVistas& vistas_;

    QListWidget* lstEjercicios = nullptr;
    QComboBox* cboNivel = nullptr;
    QSpinBox* txtCantidad = nullptr;
    QPushButton* btnAnadir = nullptr;
    QCheckBox* chkPerspectiva = nullptr;
    QCheckBox* chkAlzado = nullptr;
    QCheckBox* chkPlanta = nullptr;
    QCheckBox* chkPerfil = nullptr;
    QCheckBox* chkSoluciones = nullptr;
    QLabel* lblCuenta = nullptr;
    QPushButton* btnGuardarPdf = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnSalir = nullptr;
};
