/*
 * Lets a piece be built cube by cube, redraws its exercise after each change and saves it. The
 * editor works on the dialog's own piece and announces a change by a signal, on which the piece's
 * strokes are turned into the segments that the surface draws. Saving passes through an impediment
 * check, a warning and a name before anything is written, and the outcome is told in a message
 * before the signal of a saved exercise goes out.
 */
#include "windows/views/frmPieza.h"

#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "base/Twips.h"
#include "models/cubes/Lectura.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"
#include "windows/catalogue/OperacionesCatalogo.h"
#include "windows/views/EditorCubos.h"
#include "windows/views/MarcoVistas.h"
#include "windows/views/SuperficieSegmentos.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

// Both folder names are joined straight onto carpetaBase, which must therefore end in a separator:
// "datos/" gives "datos/isometrico/", while "datos" would give "datosisometrico/".
frmPieza::frmPieza(Dialogos& dialogos, const QString& carpetaBase, QWidget* padre)
    : QDialog(padre), dialogos_(dialogos), vistas_(carpetaBase + QStringLiteral("isometrico/")),
      puntos_(carpetaBase + QStringLiteral("isometrico02/")) {
    setWindowTitle(Nombres::NuevaPieza());
    MarcoVistas::Fijar(*this, MarcoVistas::AnchoConColumna, true);

    // The drawing stands where VISTAS has it, under every other control.
    superficie = new SuperficieSegmentos(segmentos_, this);
    // The rectangle is read once, here, so the dialog needs its size by now. Qt stacks sibling
    // widgets in order of creation: a control built before the surface would end up beneath it.
    superficie->setGeometry(rect());
    shpRejillas = MarcoVistas::Recuadro(*this);
    Nota(tr("Alzado"), this, Twips::Rect(840, 570, 1800, 255));
    Nota(tr("Perfil"), this, Twips::Rect(3240, 570, 1800, 255));
    Nota(tr("Planta"), this, Twips::Rect(840, 2940, 1800, 255));
    Nota(tr("Perspectiva"), this, Twips::Rect(5520, 2160, 2055, 255));
    lblTrazos = Rotulo(this, Twips::Rect(240, 8160, 9615, 255), 9.75);

    // The editor has to exist before the three buttons, because they are children of its column
    // and their rectangles are measured from that column's corner.
    editor_ = new EditorCubos(pieza_, *this);
    fraComandos = &editor_->Columna();
    btnBorrar = Boton(tr("Borrar"), fraComandos, Twips::Rect(120, 6000, 2175, 615));
    btnGuardar = Boton(tr("Guardar"), fraComandos, Twips::Rect(120, 6720, 2175, 615));
    btnSalir = Boton(tr("Salir"), fraComandos, Twips::Rect(120, 7680, 2175, 615));
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter could then press
    // one, emptying or saving the piece by accident.
    for (QPushButton* boton : {btnBorrar, btnGuardar, btnSalir})
        boton->setAutoDefault(false);

    // Actualizar calls the editor's own Actualizar in turn, so that one must not emit Cambiada, or
    // the two would call each other without end.
    connect(editor_, &EditorCubos::Cambiada, this, &frmPieza::Actualizar);
    connect(btnBorrar, &QPushButton::clicked, this, [this] { Vaciar(); });
    connect(btnGuardar, &QPushButton::clicked, this, [this] { Guardar(); });
    connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);

    const std::pair<QWidget*, const char*> nombres[] = {{superficie, "superficie"},
                                                        {lblTrazos, "lblTrazos"},
                                                        {btnBorrar, "btnBorrar"},
                                                        {btnGuardar, "btnGuardar"},
                                                        {btnSalir, "btnSalir"}};
    for (const auto& [control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));

    Teclado::AyudaConF1(*this, EditorCubos::Teclas());
    Escala::AjustarAPantalla(*this);
    // No change has been signalled yet, so this call gives the empty piece its first drawing and
    // the label its first text.
    Actualizar();
}

// The piece is emptied here directly and not through the editor, so the refresh that Cambiada
// would bring has to be called by hand.
void frmPieza::Vaciar() {
    pieza_.Vaciar();
    Actualizar();
}

void frmPieza::Actualizar() {
    // The styles go in first because update() only queues a repaint: the surface paints later,
    // from whatever segmentos_ holds by then.
    segmentos_.FijarEstilos(pieza_.Estilos());
    superficie->update();
    editor_->Actualizar();
    // A piece with too many strokes can still be built and seen. A failure here only changes the
    // label's text, and the refusal comes from Guardar.
    const Resultado<ListaTrazos> trazos = pieza_.Trazos();
    lblTrazos->setText(
        tr("Cubos: %1. Trazos del ejercicio de VISTAS 2: %2")
            .arg(pieza_.Cubos())
            .arg(trazos
                     //: Strokes used out of those the exercise can hold: "12 de 50".
                     ? tr("%1 de %2").arg(trazos->Usados()).arg(ListaTrazos::Capacidad)
                     : tr("más de %1, no se puede guardar").arg(ListaTrazos::Capacidad)));
}

void frmPieza::Guardar() {
    // One table of texts serves both the check before the name is asked for and the save itself,
    // so a reason reads the same at either point.
    const auto texto = [](const Resultado<>& guardado) {
        if (guardado)
            return Mensajes::FicheroCreado();
        switch (guardado.fallo()) {
        case Fallo::Vacio:
            return tr("LA PIEZA NO TIENE NINGUN CUBO");
        case Fallo::SinSitio:
            return tr("LA PIEZA NECESITA MAS TRAZOS DE LOS QUE CABEN EN VISTAS 2 (%1): "
                      "NO SE PUEDE GUARDAR")
                .arg(ListaTrazos::Capacidad);
        case Fallo::NombreNoValido:
            return Mensajes::NombreNoValido();
        case Fallo::Deshecho:
            return tr("NO SE HA PODIDO GUARDAR EL EJERCICIO DE VISTAS 2, ASI QUE TAMPOCO SE HA "
                      "GUARDADO EL DE VISTAS: LA PIEZA NO SE HA GUARDADO");
        case Fallo::AMedias:
            return tr("LA PIEZA SE HA GUARDADO EN VISTAS, PERO NO SE HA PODIDO GUARDAR EN "
                      "VISTAS 2");
        default:
            return Mensajes::NoSePuedeGuardar();
        }
    };
    // A piece that cannot be saved is said so before a name is asked for.
    if (const Resultado<> impedimento = pieza_.Impedimento(); !impedimento) {
        dialogos_.Mensaje(Nombres::NuevaPieza(), texto(impedimento));
        return;
    }
    // Such a piece is still saved if the teacher goes on: its 3D view shows what its drawings
    // cannot.
    if (!Lectura::HuecosOcultos(pieza_.Pieza()).isEmpty())
        dialogos_.Mensaje(Nombres::NuevaPieza(),
                          tr("LA PIEZA TIENE UN HUECO QUE NO SE VE EN NINGUN DIBUJO DEL "
                             "EJERCICIO: EL ALUMNO SOLO PODRA VERLO EN LA VISTA 3D"));
    // A name counts as taken when Existe finds it, and it is asked about both catalogues at once,
    // since the two exercises share one name.
    const std::optional<QString> nombre =
        PedirNombreNuevo(dialogos_, Nombres::NuevaPieza(), [this](const QString& n) {
            return PiezaCubos::Existe(n, vistas_, puntos_);
        });
    // Without a name nothing is written, and the piece stays in the editor as it was.
    if (!nombre)
        return;
    const Resultado<> guardado = pieza_.Guardar(*nombre, vistas_, puntos_);
    dialogos_.Mensaje(Nombres::NuevaPieza(), texto(guardado));
    // The views exercise stands when only the second failed: its list must show it.
    if (guardado || guardado.fallo() == Fallo::AMedias)
        emit Guardada(*nombre);
}
