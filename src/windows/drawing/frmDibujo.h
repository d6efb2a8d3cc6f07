#pragma once

#include "base/basBasico.h"
#include "windows/drawing/VentanaDibujo.h"

// The drawing board "DIBUJAR": lines and circles on a grid that fills the window below the
// tool bar, beside the file column.
class frmDibujo : public VentanaDibujo {
    Q_OBJECT
public:
    explicit frmDibujo(Dialogos& dialogos,
                       const QString& carpetaBase = basBasico::CarpetaPrograma(),
                       QWidget* padre = nullptr);

protected:
    void DisponerImagenes() override;
};
