/*
 * Sets up what the views windows have in common, in two stages. The constructor fixes the window
 * and its outline; the derived window then adds its own layers, and Montar puts the shared
 * controls over them and wires them up. The order matters because Qt stacks a new child above its
 * older siblings.
 */
#include "views/VentanaVistas.h"

#include "base/Twips.h"
#include "toolkit/Accesible.h"
#include "toolkit/Controles.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"
#include "views/MarcaAlzado.h"
#include "views/SuperficieSegmentos.h"

#include <QCheckBox>
#include <QLabel>

VentanaVistas::VentanaVistas(const QString& titulo, QWidget* padre) : QWidget(padre) {
    setWindowTitle(titulo);
    setFixedSize(Twips::Tamano(12870, 8805));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Shape1 = new RectanguloControl(this, Twips::Rect(120, 240, 9975, 8295));
    Shape1->setObjectName(QStringLiteral("Shape1"));
}

VentanaVistas::~VentanaVistas() = default;

// Shape1 already exists at this point, so a layer made later would lie over it. stackUnder works
// between siblings only: the layer has to be a direct child of this window.
void VentanaVistas::DebajoDelMarco(QWidget& capa) {
    capa.stackUnder(Shape1);
}

namespace {

QRect EnPixeles(const QRectF& twips) {
    return Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

// To be called once, after the window has made its own controls: the loop below reaches only the
// direct children that exist by then, and a control added later would let its presses through to
// the window.
void VentanaVistas::Montar(const Segmentos& segmentos, SuperficieSegmentos& superficie,
                           Dialogos& dialogos, const Diseno& diseno, PasosColumna pasos) {
    lblResultado = Rotulo(this, EnPixeles(diseno.resultado), 18);
    lblResultado->setObjectName(QStringLiteral("lblResultado"));
    lblResultado->setAlignment(Qt::AlignCenter);
    Accesible::NombrarLectura(*lblResultado, tr("Resultado de la comprobación"));
    chkLineasAuxiliares =
        Casilla(tr("Ocultar líneas auxiliares"), this, EnPixeles(diseno.lineasAuxiliares),
                diseno.lineasAuxiliaresMarcada);
    chkLineasAuxiliares->setObjectName(QStringLiteral("chkLineasAuxiliares"));
    lblFichero = Rotulo(this, Twips::Rect(240, 8160, diseno.anchoFichero, 255), 9.75);
    lblFichero->setObjectName(QStringLiteral("lblFichero"));
    Accesible::NombrarLectura(*lblFichero, tr("Fichero cargado"));
    // Above lblFichero, in the free corner below the planta.
    chkMostrarErrores =
        Casilla(tr("Mostrar errores"), this, Twips::Rect(240, 7800, 2175, 255), false);
    chkMostrarErrores->setObjectName(QStringLiteral("chkMostrarErrores"));
    chkMostrarErrores->setAccessibleDescription(
        tr("Señala los segmentos erróneos después de comprobar"));
    flechaAlzado = new MarcaAlzado(segmentos.FlechaAlzado(), this);
    flechaAlzado->setObjectName(QStringLiteral("flechaAlzado"));
    // lblResultado must already be made, since the column takes it by reference. The steps are
    // moved out of pasos here, so it cannot be used afterwards.
    Frame1 = new ColumnaComandos(*this, *lblResultado, dialogos, std::move(pasos));
    Frame1->RejillasTrasCargar(diseno.rejillas);

    // Labels and the frame keep the presses made on them, as the buttons, boxes and the list
    // do: only the bare surface, the layers as large as the window, Shape1 and the separators
    // pass them to the window.
    for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!hijo->testAttribute(Qt::WA_TransparentForMouseEvents))
            hijo->setAttribute(Qt::WA_NoMousePropagation);

    // With the surface as receiver, the connection ends by itself if the surface is destroyed
    // first.
    connect(chkMostrarErrores, &QCheckBox::toggled, &superficie,
            &SuperficieSegmentos::MostrarErrores);
    Teclado::CerrarConEscape(*this);
    Escala::AjustarAPantalla(*this);
}
