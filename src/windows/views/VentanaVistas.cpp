/*
 * Runs a views window: it loads exercises, checks the drawing against them, notes the results and
 * opens the practice dialogs. Montar creates the controls and connects the signals of the command
 * column and the practice panel to the methods here, so it must run before those that use the
 * controls. A load goes through CargarEjercicio, and only when that succeeds does curso_ take the
 * exercise as the one in progress. AplicarAjustes then sets the controls from curso_, and does so
 * again after a check or a save of settings.
 */
#include "windows/views/VentanaVistas.h"

#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "base/Twips.h"
#include "models/views/RegistroSesion.h"
#include "toolkit/Accesible.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"
#include "windows/views/AlumnoEnClase.h"
#include "windows/views/MarcaAlzado.h"
#include "windows/views/MarcoVistas.h"
#include "windows/views/PanelPractica.h"
#include "windows/views/SuperficieSegmentos.h"
#include "windows/views/frmAjustes.h"
#include "windows/views/frmConstruirPieza.h"
#include "windows/views/frmPieza3D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

// Makes only what needs no segments; the controls wait for Montar, which receives the segments and
// the surface that paints them.
VentanaVistas::VentanaVistas(const QString& titulo, const QString& carpeta, bool modoProfesor,
                             Dialogos& dialogos, QWidget* padre)
    : QWidget(padre), dialogos_(dialogos), titulo_(titulo), modoProfesor_(modoProfesor),
      curso_(Catalogo(carpeta), modoProfesor, Registro()) {
    setWindowTitle(titulo);
    MarcoVistas::Fijar(*this, MarcoVistas::AnchoConColumna, false);
    shpRejillas = MarcoVistas::Recuadro(*this);
}

VentanaVistas::~VentanaVistas() = default;

// Two AlumnoEnClase share the same aula: one keeps this window's exercises under the name of the
// catalogue's folder, the other the reverse exercise under a folder of its own. Both report a
// change of pupil to the panel, but only the first answers the panel's button. Call it after
// Montar, which creates the panel and the command column, and only once, as a second call would
// connect the signals twice.
void VentanaVistas::EnClase(Aula& aula) {
    alumno_ = new AlumnoEnClase(aula, QDir(curso_.catalogo().CarpetaEjercicios()).dirName(),
                                titulo_, dialogos_, this);
    practica_->EnClase();
    practica_->MostrarAlumno(aula.Quien());
    connect(alumno_, &AlumnoEnClase::Cambiado, practica_, &PanelPractica::MostrarAlumno);
    connect(practica_, &PanelPractica::CambiarAlumno, alumno_, &AlumnoEnClase::Cambiar);
    construccion_ = new AlumnoEnClase(aula, frmConstruirPieza::Carpeta, Nombres::ConstruirPieza(),
                                      dialogos_, this);
    connect(construccion_, &AlumnoEnClase::Cambiado, practica_, &PanelPractica::MostrarAlumno);
    fraComandos->OfrecerEntrega();
    // An empty name means that no exercise of the list is chosen, and then nothing is handed in.
    // What is handed in is the drawing at the moment of the request.
    connect(fraComandos, &ColumnaComandos::EntregaPedida, this, [this](const QString& nombre) {
        if (nombre.isEmpty())
            dialogos_.Mensaje(titulo_, tr("ELIGE EN LA LISTA EL EJERCICIO QUE ENTREGAS: SOLO SE "
                                          "ENTREGAN LOS EJERCICIOS DE LA LISTA"));
        else
            alumno_->Entregar(nombre, EscribirContenido());
    });
}

RegistroSesion& VentanaVistas::Registro() {
    // One record for the whole run of the program, created at the first call and shared by all
    // windows of this class, so checks made in one are also seen in another.
    static RegistroSesion registro;
    return registro;
}

// Loads a pupil's drawing as if it were an exercise, then checks it against the exercise's own
// lines. It calls ComprobarEjercicio and not Comprobar, and never curso_.Empezar, so looking at a
// delivery neither adds to the records nor makes it the exercise in progress.
void VentanaVistas::VerEntrega(const QString& quien, const QString& ejercicio,
                               const QStringList& entrega) {
    const QString rotulo = tr("Entrega de %1: %2").arg(quien, ejercicio);
    setWindowTitle(tr("%1 (%2)").arg(titulo_, rotulo));
    fraComandos->ElegirPieza(ejercicio);
    if (!CargarEjercicio(entrega, rotulo, EjercicioVistas::OpcionesCarga{}))
        return;
    // AplicarAjustes may have hidden and unticked this box; a delivery is shown with its mistakes
    // whatever the settings say.
    chkMostrarErrores->show();
    chkMostrarErrores->setChecked(true);
    ComprobarEjercicio(curso_.Leer(ejercicio).lineas);
    // After the check, which sets the window's own commands as a check does. The boxes only
    // show, hide or choose what a load takes.
    soloLectura_ = true;
    // btnSalir is left out by its object name, so renaming that object would disable it with the
    // others.
    for (QWidget* control : findChildren<QWidget*>())
        if ((qobject_cast<QPushButton*>(control) || qobject_cast<QComboBox*>(control) ||
             qobject_cast<QLineEdit*>(control)) &&
            control->objectName() != u"btnSalir")
            control->setEnabled(false);
    for (QWidget* rejilla : rejillas_)
        rejilla->setEnabled(false);
}

bool VentanaVistas::event(QEvent* suceso) {
    // Returning true ends the event before QWidget::event can hand it to the press, release and
    // double-click handlers. Mouse moves still pass.
    if (soloLectura_ && (suceso->type() == QEvent::MouseButtonPress ||
                         suceso->type() == QEvent::MouseButtonRelease ||
                         suceso->type() == QEvent::MouseButtonDblClick))
        return true;
    if (suceso->type() == QEvent::ToolTip) {
        const auto* ayuda = static_cast<QHelpEvent*>(suceso);
        const QWidget* debajo = childAt(ayuda->pos());
        // The help appears only over the frame itself or the bare surface inside it. Over any
        // other child the event goes on to the base class.
        if (shpRejillas->geometry().contains(ayuda->pos()) && (!debajo || debajo == shpRejillas)) {
            QToolTip::showText(ayuda->globalPos(),
                               tr("Con el teclado: Tab tras «Cargar» entra en las rejillas, las "
                                  "flechas mueven el cursor y Espacio hace un clic. F1: todas "
                                  "las teclas"),
                               this);
            return true;
        }
    }
    return QWidget::event(suceso);
}

Resultado<QStringList> VentanaVistas::Ejercicios() const {
    return curso_.catalogo().LeerLista();
}

EjercicioEnCurso::Ejercicio VentanaVistas::LeerEjercicio(const QString& nombre) const {
    return curso_.Leer(nombre);
}

// Keeps the frame's lines on top of a layer that covers the same area.
void VentanaVistas::DebajoDelMarco(QWidget& capa) {
    capa.stackUnder(shpRejillas);
}

namespace {

QRect EnPixeles(const QRectF& twips) {
    return Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height());
}

// Below the lowest view grid of either window.
constexpr double ArribaPractica = 5760;

} // namespace

// Call it once. The loop over the direct children near the end reaches only those that exist by
// then: a control created after it would pass its mouse presses on to the window.
void VentanaVistas::Montar(const Segmentos& segmentos, SuperficieSegmentos& superficie,
                           const Diseno& diseno) {
    MarcoVistas::NombresDeVistas(*this, diseno.desplazamiento);
    practica_ = new PanelPractica(*this, ArribaPractica, modoProfesor_);
    lblResultado = new RotuloVeredicto(this, EnPixeles(diseno.resultado));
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
    fraComandos = new ColumnaComandos(*this, *this, dialogos_, curso_.catalogo(), titulo_,
                                      {modoProfesor_, diseno.imprime, diseno.nuevaPieza});
    fraComandos->RejillasTrasCargar(diseno.rejillas);
    rejillas_ = diseno.rejillas;
    vistasEnFichero_ = diseno.vistasEnFichero;
    connect(fraComandos, &ColumnaComandos::CargarPedido, this, &VentanaVistas::Cargar);
    connect(fraComandos, &ColumnaComandos::ComprobarPedido, this, &VentanaVistas::Comprobar);
    connect(fraComandos, &ColumnaComandos::BorrarPedido, this, &VentanaVistas::LimpiarVentana);
    connect(practica_, &PanelPractica::PiezaAlAzar, this,
            [this](PiezaAlAzar::Nivel nivel, std::optional<quint32> numero) {
                HacerPiezaAlAzar(nivel, numero);
            });
    // The button is offered only while the piece is known.
    connect(practica_, &PanelPractica::Ver3D, this,
            [this] { frmPieza3D::Abrir(*curso_.Pieza(), this); });
    connect(practica_, &PanelPractica::Ajustes, this, [this] { FijarAjustes(); });
    connect(practica_, &PanelPractica::Construir, this, [this] { Construir(); });
    connect(practica_, &PanelPractica::VerRegistro, this, [this] {
        // In a class the pupil's kept record comes first; with no class, or when the class gives
        // none, the record of the session is shown.
        const std::optional<RegistroSesion> deClase = alumno_ ? alumno_->Registro() : std::nullopt;
        dialogos_.Mensaje(titulo_, PanelPractica::TextoRegistro(deClase.value_or(Registro())));
    });
    // Runs before the box is connected to the surface, which loses nothing: the box starts
    // unticked and this call can only untick it.
    AplicarAjustes();

    // Labels and the frame keep the presses made on them, as the buttons, boxes and the list
    // do: only the bare surface, the layers as large as the window, Shape1 and the separators
    // pass them to the window.
    for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!hijo->testAttribute(Qt::WA_TransparentForMouseEvents))
            hijo->setAttribute(Qt::WA_NoMousePropagation);

    connect(chkMostrarErrores, &QCheckBox::toggled, &superficie,
            &SuperficieSegmentos::MostrarErrores);
    Teclado::CerrarConEscape(*this);
    Teclado::AyudaConF1(
        *this, {tr("Tras «Cargar», Tab entra en las rejillas; Tab y Mayús+Tab pasan de una vista "
                   "a otra"),
                tr("Flechas: llevan el cursor de la rejilla al lugar más cercano en esa dirección"),
                tr("Espacio, Intro: en una rejilla, lo que hace un clic en el cursor")});
    Escala::AjustarAPantalla(*this);
}

// The content is captured by value because the returned function may run after this call has
// ended; the window itself must still exist then. The inner function tells curso_ whether a piece
// still gives exactly the lines being saved: one line that differs, or is in another order, makes
// it false.
Catalogo::FichaNueva VentanaVistas::FichaAlGuardar(const QStringList& contenido) const {
    return [this, contenido](const std::optional<QByteArray>& antes) {
        return curso_.FichaAlGuardar(
            antes, [&](const Bloque& pieza) { return LineasDePieza(pieza) == contenido; });
    };
}

void VentanaVistas::TrasCambio() {
    LimpiarVentana();
}

// The exercise in progress is replaced only after CargarEjercicio has accepted the lines, so a
// load that fails leaves curso_ as it was.
void VentanaVistas::Cargar(const QString& nombre) {
    EjercicioEnCurso::Ejercicio ejercicio = curso_.Leer(nombre);
    // The load itself keeps to the settings of the exercise it loads.
    if (!CargarEjercicio(ejercicio.lineas, ejercicio.fichero,
                         curso_.Opciones(ejercicio, fraComandos->Opciones())))
        return;
    // Copied now, since the next line moves the exercise away and the ficha is still needed for
    // the message.
    const Resultado<Ficha> ficha = ejercicio.ficha;
    curso_.Empezar(std::move(ejercicio));
    AplicarAjustes();
    // A damaged ficha limits the load but does not prevent it, so the message comes last, with the
    // exercise already in the window. The teacher is told what is wrong in the ficha, the pupil
    // only that the teacher must save the options again.
    if (Ficha::Danada(ficha))
        dialogos_.Mensaje(titulo_, modoProfesor_
                                       ? FichaDanada(ficha) + u' ' +
                                             tr("EL ALUMNO SOLO PUEDE CARGAR LA PERSPECTIVA "
                                                "HASTA QUE SE GUARDEN DE NUEVO SUS OPCIONES")
                                       : tr("LAS OPCIONES DEL ALUMNO DE ESTE EJERCICIO ESTÁN "
                                            "DAÑADAS: SOLO SE CARGA LA PERSPECTIVA. EL "
                                            "PROFESOR DEBE GUARDARLAS DE NUEVO"));
}

QString VentanaVistas::FichaDanada(const Resultado<Ficha>& ficha) {
    if (ficha.fallo() != Fallo::NoValido)
        return tr("LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER.");
    if (ficha.linea() == 0)
        return tr("LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: LE FALTAN LÍNEAS.");
    const QString clave = Ficha::Clave(ficha.linea());
    return clave.isEmpty()
               ? tr("LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SOBRA SU LÍNEA %1.")
                     .arg(ficha.linea())
               //: %2 is the key the line must start with, as "CARGAR".
               : tr("LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SU LÍNEA %1 NO ES "
                    "UNA LÍNEA «%2» VÁLIDA.")
                     .arg(ficha.linea())
                     .arg(clave);
}

// A name means the exercise of that name, read again for this check; an empty one means the piece
// at random in progress, and without one nothing happens. A check that gives no result is not
// noted anywhere.
void VentanaVistas::Comprobar(const QString& nombre) {
    const std::optional<EjercicioEnCurso::Ejercicio> ejercicio =
        nombre.isEmpty() ? curso_.AlAzarEnCurso() : curso_.Leer(nombre);
    if (!ejercicio)
        return;
    const std::optional<Comprobado> comprobado = ComprobarEjercicio(ejercicio->lineas);
    if (!comprobado)
        return;
    // The session's record goes by the exercise's name; the pupil's, in a class, goes by its clave
    // and also keeps how many segments are wrong and how many are missing.
    curso_.Anotar(ejercicio->nombre, comprobado->correcto, HayIntento());
    if (alumno_)
        alumno_->Anotar(ejercicio->clave, comprobado->correcto, comprobado->mal,
                        comprobado->faltan);
    // After the result is noted, so that the controls are set from curso_ with this check
    // included.
    AplicarAjustes();
}

// Names the views that lack lines, with how many: {2, 0, 1, 0} gives "ALZADO 2, PERFIL 1", and
// four zeros give no message. It keeps quiet while mistakes are not shown, which includes the case
// of settings that forbid them, as AplicarAjustes then unticks the box.
void VentanaVistas::DecirFaltan(const std::array<int, 4>& faltan) {
    if (!chkMostrarErrores->isChecked())
        return;
    // The order must be that of the counts in faltan, as both are read with the same index.
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop translates them.
    const char* const vistas[] = {QT_TR_NOOP("ALZADO %1"), QT_TR_NOOP("PLANTA %1"),
                                  QT_TR_NOOP("PERFIL %1"), QT_TR_NOOP("PERSPECTIVA %1")};
    QStringList partes;
    for (std::size_t i = 0; i < faltan.size(); ++i)
        if (faltan[i] > 0)
            partes.append(tr(vistas[i]).arg(faltan[i]));
    if (!partes.isEmpty())
        dialogos_.Mensaje(titulo_, tr("FALTAN LÍNEAS POR DIBUJAR: %1").arg(partes.join(u", ")));
}

// Name, comparison key, piece and lines all follow from the level and the number, so typing a
// number again at the same level brings back the same exercise.
EjercicioEnCurso::Ejercicio VentanaVistas::EjercicioAlAzar(PiezaAlAzar::Nivel nivel,
                                                           std::uint32_t numero) const {
    const Bloque pieza = PiezaAlAzar::Generar(nivel, numero);
    return EjercicioEnCurso::AlAzar(AlumnoEnClase::NombreAlAzar(static_cast<int>(nivel), numero),
                                    Comprobacion::AlAzar(static_cast<int>(nivel), numero), pieza,
                                    LineasDePieza(pieza));
}

void VentanaVistas::HacerPiezaAlAzar(PiezaAlAzar::Nivel nivel, std::optional<quint32> numero) {
    // A number the pupil can read and type back, so a piece worth keeping can be told apart
    // from the others and given to a whole class.
    EjercicioEnCurso::Ejercicio ejercicio =
        EjercicioAlAzar(nivel, numero.value_or(PiezaAlAzar::NumeroNuevo()));
    // With the list's choice cleared, a check falls to the piece at random in progress instead of
    // a file chosen earlier.
    fraComandos->ElegirPieza(QString());
    if (!CargarEjercicio(ejercicio.lineas, ejercicio.fichero,
                         curso_.Opciones(ejercicio, fraComandos->Opciones())))
        return;
    curso_.Empezar(std::move(ejercicio));
    AplicarAjustes();
}

// Sets the controls from the state of curso_. Call it after anything that may change that state;
// it also works with no exercise loaded, as when Montar calls it.
void VentanaVistas::AplicarAjustes() {
    const Ficha::Ajustes ajustes = curso_.Vigentes();
    // Unticked and not just hidden: it is the toggled signal that makes the surface stop painting
    // mistakes in red. When the settings allow mistakes, the tick stays as the user left it.
    if (!ajustes.mostrarErrores)
        chkMostrarErrores->setChecked(false);
    chkMostrarErrores->setVisible(ajustes.mostrarErrores);

    const EjercicioEnCurso::Permiso3D ver3D = curso_.Ver3D();
    practica_->Permitir3D(ver3D == EjercicioEnCurso::Permiso3D::Permitido,
                          frmPieza3D::PorQueNo(ver3D));
    // The reason given tells apart an exercise whose views are not known from having no exercise
    // at all.
    practica_->PermitirConstruir(VistasDelEjercicio().has_value(),
                                 curso_.Actual() ? tr("No se conocen las vistas de este ejercicio")
                                                 : tr("Carga antes un ejercicio"));
}

// Empty both without an exercise and with one whose views are not known. AplicarAjustes and
// Construir both ask here, so the button and what it does cannot disagree.
std::optional<QStringList> VentanaVistas::VistasDelEjercicio() const {
    const EjercicioEnCurso::Ejercicio* ejercicio = curso_.Actual();
    return ejercicio ? ejercicio->Vistas(vistasEnFichero_) : std::nullopt;
}

void VentanaVistas::Construir() {
    const EjercicioEnCurso::Ejercicio* ejercicio = curso_.Actual();
    const std::optional<QStringList> vistas = VistasDelEjercicio();
    if (!ejercicio || !vistas)
        return;
    auto* construccion = new frmConstruirPieza(
        dialogos_, {ejercicio->nombre, *vistas, ejercicio->pieza, curso_.Vigentes()}, this);
    // open() returns at once, so the dialog outlives this method and deletes itself when closed.
    construccion->setAttribute(Qt::WA_DeleteOnClose);
    // Name and clave are copied into the function because the check comes while the dialog is
    // open, after the local pointer to the exercise is gone.
    connect(construccion, &frmConstruirPieza::Comprobada, this,
            [this, nombre = ejercicio->nombre, clave = ejercicio->clave](bool correcto, int mal,
                                                                         int faltan) {
                //: The session's record of the reverse exercise: %1 is the exercise's name.
                Registro().Anotar(tr("%1 (construir la pieza)").arg(nombre), correcto);
                if (construccion_)
                    construccion_->Anotar(clave, correcto, mal, faltan);
            });
    construccion->open();
}

// Works on the exercise named in the command column, which need not be the one loaded. Each
// obstacle ends with its own message before any dialog opens.
void VentanaVistas::FijarAjustes() {
    const QString nombre = fraComandos->Pieza();
    if (nombre.isEmpty()) {
        dialogos_.Mensaje(titulo_, Mensajes::NingunFichero());
        return;
    }
    if (!Catalogo::NombreValido(nombre)) {
        dialogos_.Mensaje(titulo_, Mensajes::NombreNoValido());
        return;
    }
    // Both files as they are now: the save checks that nobody changed them meanwhile.
    const Resultado<EjercicioEnCurso::AjustesVistos> vistos = curso_.AbrirAjustes(nombre);
    if (!vistos) {
        // NoExiste is about the exercise and Vacio about one that has no ficha; any other failure
        // is answered with the path of the ficha, so that the user can delete it.
        switch (vistos.fallo()) {
        case Fallo::NoExiste:
            dialogos_.Mensaje(titulo_, Mensajes::FicheroNoExiste());
            break;
        case Fallo::Vacio:
            dialogos_.Mensaje(titulo_, tr("EL EJERCICIO NO TIENE FICHA DE SU PIEZA: SUS "
                                          "OPCIONES DEL ALUMNO NO SE PUEDEN FIJAR"));
            break;
        default:
            dialogos_.Mensaje(
                titulo_, tr("LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER "
                            "NI SUSTITUIR: NO ES UN FICHERO NORMAL. BÓRRELA: %1")
                             .arg(QDir::toNativeSeparators(curso_.catalogo().RutaFicha(nombre))));
        }
        return;
    }
    // Opening can succeed although the ficha is damaged: its settings can then be written anew,
    // but only if the user agrees.
    if (!vistos->ficha &&
        !dialogos_.Pregunta(titulo_, FichaDanada(vistos->ficha) + u' ' +
                                         tr("¿DESEA ESCRIBIR DE NUEVO SUS OPCIONES DEL ALUMNO?")))
        return;
    auto* dialogo = new frmAjustes(nombre, vistos->ajustes, this);
    dialogo->setObjectName(QStringLiteral("frmAjustes"));
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    // Nothing is saved unless the dialog is accepted. visto is copied because vistos ends with
    // this method; the dialog can still be read here, as deletion on close is put off until
    // control returns to the event loop.
    connect(dialogo, &QDialog::accepted, this, [this, nombre, visto = vistos->visto, dialogo] {
        GuardarAjustes(nombre, dialogo->Ajustes(), visto);
    });
    dialogo->open();
}

// Tries at most twice. The first save carries the copy seen when the dialog was opened and fails
// with Cambiado if the files are no longer the same; if the user agrees, the second passes nullopt
// and so makes no such comparison. If the user refuses, nothing more is written. Any other
// failure, or one of the second try, ends in the message that it cannot be saved.
void VentanaVistas::GuardarAjustes(const QString& nombre, const Ficha::Ajustes& ajustes,
                                   const Catalogo::Copia& visto) {
    Resultado<> guardado = curso_.GuardarAjustes(nombre, ajustes, visto);
    if (!guardado && guardado.fallo() == Fallo::Cambiado) {
        if (!dialogos_.Pregunta(titulo_, tr("OTRO PROGRAMA HA CAMBIADO ESTE EJERCICIO DESDE QUE "
                                            "SE ABRIERON SUS OPCIONES. ¿DESEA GUARDAR ESTAS "
                                            "OPCIONES PARA EL EJERCICIO TAL COMO ESTÁ AHORA?")))
            return;
        guardado = curso_.GuardarAjustes(nombre, ajustes, std::nullopt);
    }
    if (!guardado) {
        dialogos_.Mensaje(titulo_, Mensajes::NoSePuedeGuardar());
        return;
    }
    // The settings saved may be those of the exercise in progress, so the controls are set again
    // at once.
    AplicarAjustes();
}
