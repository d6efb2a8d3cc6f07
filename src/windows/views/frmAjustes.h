#pragma once

#include "models/pieces/Ficha.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// The teacher's settings of one exercise for the student edition, as its companion keeps them:
// which load options pupils may use, whether "Mostrar errores" is offered and when the piece
// may be seen in 3D.
class frmAjustes : public QDialog {
    Q_OBJECT
public:
    frmAjustes(const QString& ejercicio, const Ficha::Ajustes& ajustes, QWidget* padre);

    Ficha::Ajustes Ajustes() const;

private:
    QCheckBox* chkVistas = nullptr;
    QCheckBox* chkAlzado = nullptr;
    QCheckBox* chkPlanta = nullptr;
    QCheckBox* chkPerfil = nullptr;
    QCheckBox* chkPerspectiva = nullptr;
    QCheckBox* chkErrores = nullptr;
    QComboBox* cboVista3D = nullptr;
};
