/*
 * Turns mouse and keyboard clicks into style changes of one Segmentos drawing, and loads, checks,
 * saves and prints that drawing for the base window. A press only stores its point; the click that
 * follows acts on the stored point, so Pulsar has to run before AlPulsarSuperficie. Loading and
 * checking receive either the lines of an exercise or the failure to read them, and interpret them
 * through EjercicioVistas. A switched segment sets intento_ and LimpiarVentana resets it. The
 * secondary dialogs are opened without waiting for them and dispose of themselves when they
 * finish.
 */
#include "windows/views/frmVistasIsometrico.h"

#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "base/Twips.h"
#include "models/pieces/GeneradorPiezas.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Impresion.h"
#include "windows/views/CursorRejilla.h"
#include "windows/views/SuperficieSegmentos.h"
#include "windows/views/frmHojaEjercicios.h"
#include "windows/views/frmPieza.h"
#include "windows/views/frmVistasIsoImprimir.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <numeric>

// The folder is joined by plain concatenation, so carpetaBase must already end in a separator:
// "x/" gives "x/isometrico/". The base class is built from the parameter because carpetaBase_ is
// not yet initialised at that point.
frmVistasIsometrico::frmVistasIsometrico(Dialogos& dialogos, bool modoProfesor,
                                         const QString& carpetaBase, Impresora& impresora,
                                         QWidget* padre)
    : VentanaVistas(Nombres::Vistas(), carpetaBase + Carpeta + u'/', modoProfesor, dialogos, padre),
      dialogos_(dialogos), impresora_(impresora), carpetaBase_(carpetaBase) {
    superficie = new SuperficieSegmentos(segmentos_, this);
    superficie->setObjectName(QStringLiteral("superficie"));
    superficie->setGeometry(rect());
    DebajoDelMarco(*superficie);
    // A key on a segment is a press at its middle and a click, as the mouse makes them.
    cursor = CursorRejilla::SobreSegmentos(
        segmentos_,
        [this](QPointF punto) {
            Pulsar(punto);
            AlPulsarSuperficie();
        },
        this);
    cursor->setObjectName(QStringLiteral("cursorSegmentos"));
    DebajoDelMarco(*cursor);
    chkOcultarAuxiliares =
        Casilla(tr("Ocultar líneas auxiliares"), this, Twips::Rect(7800, 360, 2055, 255), true);
    chkOcultarAuxiliares->setObjectName(QStringLiteral("Check1"));

    // The rectangles are in twips. The constructor uses fraComandos, lblResultado, lblFichero and
    // chkLineasAuxiliares only after this call; keep their connections below it.
    Montar(segmentos_, *superficie,
           {.resultado = QRectF(5520, 840, 4335, 495),
            .lineasAuxiliares = QRectF(5520, 1440, 3135, 255),
            .lineasAuxiliaresMarcada = true,
            .anchoFichero = 9615,
            .rejillas = {cursor},
            .imprime = true,
            .nuevaPieza = true,
            .vistasEnFichero = true});
    connect(fraComandos, &ColumnaComandos::ImprimirPedido, this, [this] { Imprimir(); });
    connect(fraComandos, &ColumnaComandos::NuevaPiezaPedida, this, [this] { NuevaPieza(); });
    // In the student edition btnHojaEjercicios stays null, so code that uses it elsewhere has to
    // test it first.
    if (modoProfesor) {
        // Below the isometric grid, where no segment or control stands.
        btnHojaEjercicios =
            Boton(tr("Hoja de ejercicios"), this, Twips::Rect(5520, 7740, 2175, 375));
        btnHojaEjercicios->setObjectName(QStringLiteral("btnHojaEjercicios"));
        btnHojaEjercicios->setAccessibleDescription(
            tr("Imprime o guarda en PDF varios ejercicios de la lista o piezas al azar, con "
               "sus soluciones"));
        connect(btnHojaEjercicios, &QPushButton::clicked, this, [this] { HojaEjercicios(); });
    }
    chkLineasAuxiliares->hide();

    connect(chkOcultarAuxiliares, &QCheckBox::toggled, this,
            [this](bool marcada) { AplicarLineasAuxiliares(marcada); });
    connect(chkLineasAuxiliares, &QCheckBox::toggled, this, [this] { AlMarcarLineasAuxiliares(); });

    lblFichero->clear();
    lblResultado->Mostrar(EjercicioVistas::Veredicto::Ninguno);
    fraComandos->CargarLista();
}

frmVistasIsometrico::~frmVistasIsometrico() = default;

// The static printer is built on the first call, not at program start, so it costs nothing while
// each window is given a printer of its own.
Impresora& frmVistasIsometrico::ImpresoraDelSistema() {
    static ImpresoraPredeterminada impresora;
    return impresora;
}

void frmVistasIsometrico::mousePressEvent(QMouseEvent* evento) {
    Pulsar(Escala::ATwips(*this, evento->position()));
}

// The coordinates are narrowed to the float fields. Between 4096 and 8192 twips a float moves in
// steps of about 0.0005, far finer than a pixel.
void frmVistasIsometrico::Pulsar(QPointF twips) {
    PulsacionX = static_cast<float>(twips.x());
    PulsacionY = static_cast<float>(twips.y());
}

void frmVistasIsometrico::mouseReleaseEvent(QMouseEvent* evento) {
    // The release only has to fall inside the window; what is switched is whatever lies under the
    // stored press. A left press at (1000, 2000) twips let go at (5000, 2000) acts on (1000,
    // 2000).
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        AlPulsarSuperficie();
}

void frmVistasIsometrico::AlPulsarSuperficie() {
    // The verdict and the marked mistakes describe the drawing as it was checked, so a click
    // withdraws them even when it hits no segment.
    lblResultado->Mostrar(EjercicioVistas::Veredicto::Ninguno);
    superficie->MarcarErrores({});
    // The box is ticked before it is hidden. If the user had unticked it, the toggle reaches
    // AlMarcarLineasAuxiliares while the box still counts as shown, and the auxiliary lines are
    // applied again; hidden first, the handler would return early and leave them as they were.
    chkLineasAuxiliares->setChecked(true);
    chkLineasAuxiliares->hide();
    for (const int posicion : segmentos_.ConmutarTodos({PulsacionX, PulsacionY})) {
        superficie->ActualizarSegmento(segmentos_.Todos()[posicion]);
        intento_ = true;
    }
}

void frmVistasIsometrico::LimpiarVentana() {
    intento_ = false;
    segmentos_.Limpiar();
    superficie->update();
    lblFichero->clear();
    lblResultado->Mostrar(EjercicioVistas::Veredicto::Ninguno);
    superficie->MarcarErrores({});
    // The reverse order of AlPulsarSuperficie: once the box is hidden, ticking it has no effect on
    // the segments, which have just been cleared.
    chkLineasAuxiliares->hide();
    chkLineasAuxiliares->setChecked(true);
}

QStringList frmVistasIsometrico::EscribirContenido() const {
    return EjercicioVistas::Escribir(segmentos_);
}

QStringList frmVistasIsometrico::LineasDePieza(const Bloque& pieza) const {
    return GeneradorPiezas::LineasVistas(pieza);
}

bool frmVistasIsometrico::CargarEjercicio(const Resultado<QStringList>& lineas,
                                          const QString& fichero,
                                          const EjercicioVistas::OpcionesCarga& opciones) {
    // The whole file is read and checked first, so a bad one leaves the drawing as it was.
    const Resultado<Segmentos::Estilos> estilos = EjercicioVistas::Interpretar(lineas);
    if (!estilos) {
        dialogos_.Mensaje(Nombres::Vistas(), Mensajes::FicheroNoValido());
        return false;
    }
    // The clearing must come before Cargar; afterwards it would wipe the styles just loaded.
    LimpiarVentana();
    EjercicioVistas::Cargar(segmentos_, *estilos, opciones);
    superficie->update();
    lblFichero->setText(fichero);
    return true;
}

std::optional<VentanaVistas::Comprobado>
frmVistasIsometrico::ComprobarEjercicio(const Resultado<QStringList>& lineas) {
    // A failed read is passed on as a failed check, so a single branch below handles both an
    // unreadable file and one that is no exercise.
    const Resultado<EjercicioVistas::Comprobacion> comprobacion =
        lineas ? EjercicioVistas::Comprobar(segmentos_, *lineas) : lineas.fallo();
    if (!comprobacion) {
        lblResultado->Mostrar(EjercicioVistas::Veredicto::Ninguno);
        superficie->MarcarErrores({});
        dialogos_.Mensaje(Nombres::Vistas(), Mensajes::FicheroNoValido());
        return std::nullopt;
    }
    lblResultado->Mostrar(comprobacion->veredicto);
    // Dereferencing lineas relies on the test above: a check that succeeded can only have come
    // from lines that were read.
    const EjercicioVistas::Senalados senalados =
        EjercicioVistas::Senalar(segmentos_, comprobacion->errores, *lineas);
    superficie->MarcarErrores(senalados.mal);
    const bool correcto = comprobacion->veredicto == EjercicioVistas::Veredicto::Correcto;
    if (correcto) {
        // After a second correct check the box may be on show and unticked; ticking it then brings
        // the auxiliary lines back.
        chkLineasAuxiliares->setChecked(true);
        chkLineasAuxiliares->show();
    } else {
        DecirFaltan(senalados.faltan);
    }
    // The missing segments are reported as one total: counts of 1, 0, 2 and 0 add up to 3.
    return Comprobado{correcto, static_cast<int>(senalados.mal.size()),
                      std::accumulate(senalados.faltan.begin(), senalados.faltan.end(), 0)};
}

void frmVistasIsometrico::AlMarcarLineasAuxiliares() {
    // Ignores ticks made by the code while the box is not on offer. isHidden() looks at the box's
    // own state, so the test also holds before the window is first shown.
    if (chkLineasAuxiliares->isHidden())
        return;
    AplicarLineasAuxiliares(chkLineasAuxiliares->isChecked());
}

void frmVistasIsometrico::AplicarLineasAuxiliares(bool visibles) {
    // With no piece named in the command column the drawing is left alone, although the box keeps
    // its new state.
    if (fraComandos->Pieza().isEmpty())
        return;
    segmentos_.AplicarLineasAuxiliares(visibles);
    superficie->update();
}

// A fresh print view each time, loaded before anything is copied into it. It is modal to this
// window, which stays blocked until the view closes; closing deletes it.
void frmVistasIsometrico::Imprimir() {
    if (fraComandos->Pieza().isEmpty())
        return;
    auto* vista = new frmVistasIsoImprimir(dialogos_, impresora_, this);
    // open() returns at once, so the view has to outlive this method; deleteLater removes it only
    // after its finished signal has been handled.
    connect(vista, &QDialog::finished, vista, &QObject::deleteLater);
    const EjercicioEnCurso::Ejercicio ejercicio = LeerEjercicio(fraComandos->Pieza());
    // If the exercise cannot be read or interpreted, the view receives no solution and still gets
    // the pupil's drawing.
    const Resultado<Segmentos::Estilos> solucion = EjercicioVistas::Interpretar(ejercicio.lineas);
    vista->Copiar(segmentos_, fraComandos->Pieza(), lblFichero->text(), lblResultado->text(),
                  solucion ? std::optional(*solucion) : std::nullopt, ejercicio.pieza);
    vista->open();
}

void frmVistasIsometrico::HojaEjercicios() {
    auto* hoja = new frmHojaEjercicios(dialogos_, impresora_, *this, this);
    connect(hoja, &QDialog::finished, hoja, &QObject::deleteLater);
    hoja->open();
}

// The piece editor, modal over this window and deleted when closed. Each piece it saves is
// listed here at once and put in the list's text, ready to be loaded.
void frmVistasIsometrico::NuevaPieza() {
    auto* editor = new frmPieza(dialogos_, carpetaBase_, this);
    connect(editor, &QDialog::finished, editor, &QObject::deleteLater);
    connect(editor, &frmPieza::Guardada, this, [this](const QString& nombre) {
        // The list is reloaded before the choice, so that it already holds the name just saved.
        fraComandos->CargarLista();
        fraComandos->ElegirPieza(nombre);
    });
    editor->open();
}
