#include "windows/drawing/frmDibujo.h"

#include "base/Nombres.h"
#include "toolkit/Lienzo.h"

frmDibujo::frmDibujo(Dialogos& dialogos, const QString& carpetaBase, QWidget* padre)
    : VentanaDibujo(dialogos, carpetaBase,
                    {.titulo = Nombres::Dibujar(),
                     .tamano = {10950, 6855},
                     .picture1 = {120, 1440, 8055, 4815},
                     .altoLimpiar = 855,
                     .ficherosIconos = false},
                    padre) {
    Inicializar();
}

// The board fills what the tool bar and the file column leave free.
void frmDibujo::DisponerImagenes() {
    Imagen().resize(SitioImagenes().size());
    EscalarTablero();
}
