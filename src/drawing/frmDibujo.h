#pragma once

#include "drawing/VentanaDibujo.h"
#include "toolkit/Nombres.h"
#include "toolkit/basBasico.h"

// The drawing board "DIBUJAR": lines and circles on a grid that fills the window below the
// tool bar, beside the file column.
class frmDibujo : public VentanaDibujo {
    Q_OBJECT
public:
    explicit frmDibujo(Dialogos& dialogos,
                       const QString& carpetaBase = basBasico::CarpetaPrograma(),
                       QWidget* padre = nullptr);

    static inline const QString& Titulo = Nombres::Dibujar;

protected:
    void DisponerImagenes() override;
};
