/*
 * Sets up the drawing window whose one board takes the room beside the file column. Form_Load is
 * called from this constructor's body, when the base is already built, so virtual calls made in it
 * reach this class's overrides.
 */
#include "drawing/frmDibujo.h"

#include "toolkit/Lienzo.h"
#include "toolkit/Twips.h"

#include <QGroupBox>
#include <algorithm>

frmDibujo::frmDibujo(Dialogos& dialogos, const QString& carpetaBase, QWidget* padre)
    : VentanaDibujo(dialogos, carpetaBase,
                    {.titulo = Titulo,
                     .tamano = {10950, 6855},
                     .picture1 = {120, 1440, 8055, 4815},
                     .altoLimpiar = 855,
                     .ficherosIconos = false},
                    padre) {
    Form_Load();
}

// The board fills what the tool bar and the file column leave free.
void frmDibujo::DisponerImagenes() {
    const int margen = Twips::APixeles(120);
    const int margenInferior = Twips::APixeles(480);
    // Zero is the floor, so a window smaller than its margins never asks for a negative size.
    Picture1->resize(std::max(0, Frame2->x() - Picture1->x() - margen),
                     std::max(0, height() - Picture1->y() - margenInferior));
    EscalarTablero();
}
