/*
 * Runs the isometric exercise window: it owns the set of segments and links the surface that
 * paints it, the command column and the files. A click on the bare surface toggles segments, while
 * the column calls back into the window to clear, load, check, print or make a piece. Each change
 * to the segments is followed by a repaint request, because the surface does not watch the set.
 * The box of auxiliary lines is shown or hidden along with the verdict, and the order of those two
 * calls decides whether its handler acts.
 */
#include "views/frmVistasIsometrico.h"

#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Impresion.h"
#include "toolkit/Mensajes.h"
#include "toolkit/Twips.h"
#include "views/MarcaAlzado.h"
#include "views/SuperficieSegmentos.h"
#include "views/frmPieza.h"
#include "views/frmVistasIsoImprimir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>

frmVistasIsometrico::frmVistasIsometrico(Dialogos& dialogos, bool modoProfesor,
                                         const QString& carpetaBase, Impresora& impresora,
                                         QWidget* padre)
    : QWidget(padre), dialogos_(dialogos), impresora_(impresora), carpetaBase_(carpetaBase) {
    setWindowTitle(Titulo);
    setFixedSize(Twips::Tamano(12870, 8805));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // Made first, so that the controls created after it stack above this layer, which is as large
    // as the window.
    superficie = new SuperficieSegmentos(segmentos_, this);
    superficie->setGeometry(rect());
    Shape1 = new RectanguloControl(this, Twips::Rect(120, 240, 9975, 8295));
    lblResultado = Rotulo(this, Twips::Rect(5520, 840, 4335, 495), 18);
    lblResultado->setAlignment(Qt::AlignCenter);
    const QString ocultar = QStringLiteral("Ocultar líneas auxiliares");
    // Two boxes carry the same caption. Check1 is on view from the start and acts directly;
    // chkLineasAuxiliares waits hidden until a check finds the exercise correct, and its handler
    // ignores changes while it is hidden.
    Check1 = Casilla(ocultar, this, Twips::Rect(7800, 360, 2055, 255), true);
    chkLineasAuxiliares = Casilla(ocultar, this, Twips::Rect(5520, 1440, 3135, 255), true);
    chkLineasAuxiliares->hide();
    lblFichero = Rotulo(this, Twips::Rect(240, 8160, 9615, 255), 9.75);
    // Above lblFichero, in the free corner below the planta.
    chkMostrarErrores =
        Casilla(QStringLiteral("Mostrar errores"), this, Twips::Rect(240, 7800, 2175, 255), false);
    flechaAlzado = new MarcaAlzado(segmentos_.FlechaAlzado(), this);

    // The steps capture this and run only on later presses, so they may use members set after this
    // point. carpetaBase has to end in a separator: "datos/" gives "datos/isometrico/".
    Frame1 = new ColumnaComandos(
        *this, *lblResultado, dialogos_,
        {.titulo = Titulo,
         .carpeta = carpetaBase + QStringLiteral("isometrico/"),
         .modoProfesor = modoProfesor,
         .LimpiarVentana = [this] { btnBorrar_Click(); },
         .EscribirContenido = [this] { return EjercicioVistas::Escribir(segmentos_); },
         .Cargar = [this](const QString& ruta) { Cargar(ruta); },
         .Comprobar = [this](const QString& ruta) { Comprobar(ruta); },
         .Imprimir = [this] { btnImprimir_Click(); },
         .NuevaPieza = [this] { btnNuevaPieza_Click(); }});

    // Labels and the frame keep the presses made on them, as the buttons, boxes and the list
    // do: only the bare surface, the grids, Shape1 and the separators pass them to the window.
    for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!hijo->testAttribute(Qt::WA_TransparentForMouseEvents))
            hijo->setAttribute(Qt::WA_NoMousePropagation);

    connect(Check1, &QCheckBox::toggled, this,
            [this](bool marcada) { AplicarLineasAuxiliares(marcada); });
    connect(chkLineasAuxiliares, &QCheckBox::toggled, this,
            [this] { chkLineasAuxiliares_Click(); });
    connect(chkMostrarErrores, &QCheckBox::toggled, superficie,
            &SuperficieSegmentos::MostrarErrores);

    // Comes last because it uses Frame1 and lblFichero, which must exist by then.
    Form_Load();
}

frmVistasIsometrico::~frmVistasIsometrico() = default;

Impresora& frmVistasIsometrico::ImpresoraDelSistema() {
    // Built on the first call and shared by every later one, so the returned reference stays valid
    // after the function ends.
    static ImpresoraPredeterminada impresora;
    return impresora;
}

void frmVistasIsometrico::Form_Load() {
    basBasico::CentrarFormulario(*this);
    lblFichero->clear();
    Frame1->MostrarVeredicto(EjercicioVistas::Veredicto::Ninguno);
    Frame1->CargarLista();
}

// The press position is kept in twips, the unit of the segments, because the click is acted on
// only at release. Form_Click uses this point, not the one where the button was let go.
void frmVistasIsometrico::mousePressEvent(QMouseEvent* evento) {
    PulsacionX = static_cast<float>(Twips::DesdePixeles(evento->position().x()));
    PulsacionY = static_cast<float>(Twips::DesdePixeles(evento->position().y()));
}

void frmVistasIsometrico::mouseReleaseEvent(QMouseEvent* evento) {
    // Letting go outside the window cancels the click, and buttons other than the left one do
    // nothing.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        Form_Click();
}

void frmVistasIsometrico::Form_Click() {
    Frame1->MostrarVeredicto(EjercicioVistas::Veredicto::Ninguno);
    superficie->MarcarErrores({});
    // Ticked while still on view, so if the user had unticked it the handler runs and applies the
    // ticked state to the segments before the click toggles any. Hiding it first would silence the
    // handler.
    chkLineasAuxiliares->setChecked(true);
    chkLineasAuxiliares->hide();
    for (const int posicion : segmentos_.ConmutarTodos({PulsacionX, PulsacionY}))
        superficie->ActualizarSegmento(segmentos_.Todos()[posicion]);
}

void frmVistasIsometrico::btnBorrar_Click() {
    segmentos_.Limpiar();
    superficie->update();
    lblFichero->clear();
    Frame1->MostrarVeredicto(EjercicioVistas::Veredicto::Ninguno);
    superficie->MarcarErrores({});
    // Hidden before it is ticked, the reverse of Form_Click: the handler then returns at once and
    // does not apply auxiliary lines to the drawing just cleared.
    chkLineasAuxiliares->hide();
    chkLineasAuxiliares->setChecked(true);
}

void frmVistasIsometrico::Cargar(const QString& ruta) {
    // The whole file is read and checked first, so a bad one leaves the drawing as it was.
    const std::optional<Segmentos::Estilos> estilos = EjercicioVistas::Leer(ruta);
    if (!estilos) {
        dialogos_.Mensaje(Titulo, Mensajes::FicheroNoValido);
        return;
    }
    // Clears the old drawing, verdict and error marks before the new styles go in. It also empties
    // lblFichero, so the path has to be written after it.
    btnBorrar_Click();
    EjercicioVistas::Cargar(segmentos_, *estilos, Frame1->Opciones());
    superficie->update();
    lblFichero->setText(QDir::toNativeSeparators(ruta));
}

void frmVistasIsometrico::Comprobar(const QString& ruta) {
    const std::optional<EjercicioVistas::Comprobacion> comprobacion =
        EjercicioVistas::ComprobarFichero(segmentos_, ruta);
    // An unreadable exercise also takes away the former verdict and error marks, which would
    // otherwise seem to belong to this check.
    if (!comprobacion) {
        Frame1->MostrarVeredicto(EjercicioVistas::Veredicto::Ninguno);
        superficie->MarcarErrores({});
        dialogos_.Mensaje(Titulo, Mensajes::FicheroNoValido);
        return;
    }
    Frame1->MostrarVeredicto(comprobacion->veredicto);
    superficie->MarcarErrores(comprobacion->errores);
    if (comprobacion->veredicto == EjercicioVistas::Veredicto::Correcto) {
        // On a first correct check the box is still hidden here, so ticking it does not touch the
        // segments; from show() on, the user's changes take effect.
        chkLineasAuxiliares->setChecked(true);
        chkLineasAuxiliares->show();
    }
}

void frmVistasIsometrico::chkLineasAuxiliares_Click() {
    // isHidden() tells whether the box itself was hidden explicitly. isVisible() would also be
    // false whenever the window is not on screen.
    if (chkLineasAuxiliares->isHidden())
        return;
    AplicarLineasAuxiliares(chkLineasAuxiliares->isChecked());
}

// Receives the ticked state of either box and hands it on unchanged. With no piece named in the
// list it does nothing, so the box changes but the drawing does not.
void frmVistasIsometrico::AplicarLineasAuxiliares(bool visibles) {
    if (Frame1->cboPieza->currentText().isEmpty())
        return;
    segmentos_.AplicarLineasAuxiliares(visibles);
    superficie->update();
}

// A fresh print view each time, loaded before anything is copied into it. It is modal to this
// window, which stays blocked until the view closes; closing deletes it.
void frmVistasIsometrico::btnImprimir_Click() {
    if (Frame1->cboPieza->currentText().isEmpty())
        return;
    auto* vista = new frmVistasIsoImprimir(dialogos_, impresora_, this);
    // open() returns at once, so the view has to live on the heap beyond this function.
    // deleteLater waits for the event loop, as finished is emitted from within the dialog's own
    // code.
    connect(vista, &QDialog::finished, vista, &QObject::deleteLater);
    vista->Copiar(segmentos_, Frame1->cboPieza->currentText(), lblFichero->text(),
                  lblResultado->text());
    vista->open();
}

// The piece editor, modal over this window and deleted when closed. Each piece it saves is
// listed here at once and put in the list's text, ready to be loaded.
void frmVistasIsometrico::btnNuevaPieza_Click() {
    auto* editor = new frmPieza(dialogos_, carpetaBase_, this);
    connect(editor, &QDialog::finished, editor, &QObject::deleteLater);
    // The list is reloaded before the name is set, so the saved piece's name is what stands in the
    // text whatever the reload leaves there.
    connect(editor, &frmPieza::Guardada, this, [this](const QString& nombre) {
        Frame1->CargarLista();
        Frame1->cboPieza->setEditText(nombre);
    });
    editor->open();
}
