/*
 * Feeds clicks to a TableroVistas2 and shows the result on stacked layers: the strokes on a
 * canvas, the segments, and the point marks. Pulsar remembers the button and the mark, or bare
 * surface, it went down on; Soltar decides whether the release completes a click, and keyboard
 * clicks go through the same pair. The mode, the strokes, the verdict and the mistakes live in the
 * board, and MostrarEstado copies them to the controls. A new stroke is added to the canvas as it
 * stands, while a removed one needs the canvas cleared and redrawn.
 */
#include "windows/views2/frmVistasIsometrico2.h"

#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "base/Twips.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/views/Rejillas.h"
#include "models/views2/Puntos.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Lienzo.h"
#include "windows/views/CursorRejilla.h"
#include "windows/views/SuperficieSegmentos.h"
#include "windows/views2/SuperficiePuntos.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <numeric>

frmVistasIsometrico2::frmVistasIsometrico2(Dialogos& dialogos, bool modoProfesor,
                                           const QString& carpetaBase, QWidget* padre)
    : VentanaVistas(Nombres::Vistas2(), carpetaBase + Carpeta + u'/', modoProfesor, dialogos,
                    padre),
      dialogos_(dialogos) {
    // The strokes are drawn in twips, in the button-text colour, on the window's background.
    lienzo = new Lienzo(this);
    lienzo->setObjectName(QStringLiteral("lienzo"));
    lienzo->setGeometry(rect());
    lienzo->setForegroundRole(QPalette::ButtonText);
    // The window itself works out what lies under a press, so the canvas covering it has to let
    // the mouse through.
    lienzo->setAttribute(Qt::WA_TransparentForMouseEvents);
    lienzo->setAccessibleName(tr("Trazos dibujados"));
    DebajoDelMarco(*lienzo);
    superficie = new SuperficieSegmentos(tablero_.segmentos(), this);
    superficie->setObjectName(QStringLiteral("superficie"));
    superficie->setGeometry(rect());
    // Sibling widgets stack in the order they are created, which puts the marks over the segments
    // and the cursors, created next, over both.
    picPuntos = new SuperficiePuntos(this);
    picPuntos->setObjectName(QStringLiteral("Label1"));
    picPuntos->setGeometry(rect());
    // A key on a mark or a segment is a left click at its middle, as the mouse makes it. The
    // marks' cursor stands apart from Label1, which "Ocultar puntos" hides.
    const auto clic = [this](QPointF punto) { ClicTeclado(punto); };
    cursorPuntos = SuperficiePuntos::Cursor(tablero_, clic, this);
    cursorPuntos->setObjectName(QStringLiteral("cursorPuntos"));
    cursorSegmentos = CursorRejilla::SobreSegmentos(tablero_.segmentos(), clic, this);
    cursorSegmentos->setObjectName(QStringLiteral("cursorSegmentos"));
    cursorPuntos->Distinguir(tr("puntos"));
    cursorSegmentos->Distinguir(tr("segmentos"));

    // This button and btnBorrarTrazo start without a caption; MostrarEstado fills both in from the
    // board's mode before the constructor ends.
    btnDibujar = Boton(QString(), this, Twips::Rect(240, 360, 975, 375));
    btnDeshacer = Boton(tr("Deshacer"), this, Twips::Rect(7800, 360, 1095, 375));
    btnDeshacer->hide();
    btnBorrarTrazo = Boton(QString(), this, Twips::Rect(9000, 360, 975, 375));
    btnDibujar->setObjectName(QStringLiteral("Command1"));
    btnBorrarTrazo->setObjectName(QStringLiteral("Command2"));
    btnDeshacer->setObjectName(QStringLiteral("Command3"));
    // Their captions say the mode they turn on or off, so they keep them as names.
    btnDibujar->setAccessibleDescription(
        tr("Une con trazos los puntos que se pulsen, uno tras otro"));
    btnBorrarTrazo->setAccessibleDescription(
        tr("Borra el trazo entre los dos puntos que se pulsen"));
    btnDeshacer->setAccessibleDescription(tr("Quita el último trazo dibujado"));
    chkOcultarPuntos =
        Casilla(tr("Ocultar puntos"), this, Twips::Rect(6840, 2280, 3135, 255), false);
    chkOcultarPuntos->setObjectName(QStringLiteral("Check1"));

    // The auxiliary-lines box starts unticked because a tick here hides the segment layer.
    Montar(tablero_.segmentos(), *superficie,
           {.resultado = QRectF(1560, 360, 6015, 495),
            .lineasAuxiliares = QRectF(6840, 1920, 3135, 255),
            .lineasAuxiliaresMarcada = false,
            .anchoFichero = 9735,
            .rejillas = {cursorPuntos, cursorSegmentos},
            .desplazamiento = Rejillas::DesplazamientoVistas2});

    // The three buttons above the board share one type, small enough for every caption, at the
    // size the window is shown.
    LetraQueCabeEnBoton(*btnDibujar, TableroVistas2::Rotulos());
    for (QPushButton* boton : {btnBorrarTrazo, btnDeshacer})
        boton->setFont(btnDibujar->font());
    // The canvas takes the window's own twips, from (0, 0) to the window's size, so DibujarLineas
    // can pass the board's coordinates without converting them.
    lienzo->FijarEscala(QRectF(QPointF(0, 0), Escala::ATwips(*this, QPointF(width(), height()))));

    connect(btnDibujar, &QPushButton::clicked, this, [this] { AlternarDibujo(); });
    connect(btnBorrarTrazo, &QPushButton::clicked, this, [this] { AlternarBorrado(); });
    connect(btnDeshacer, &QPushButton::clicked, this, [this] { Deshacer(); });
    connect(chkOcultarPuntos, &QCheckBox::toggled, this, [this] { OcultarPuntos(); });
    connect(chkLineasAuxiliares, &QCheckBox::toggled, this, [this] { OcultarLineasAuxiliares(); });

    MostrarEstado();
    fraComandos->CargarLista();
    // The box was created unticked and its signal is already connected, so this change runs
    // OcultarPuntos and hides the marks. Created ticked, it would send no signal here and the
    // marks would stay visible.
    chkOcultarPuntos->setChecked(true);
}

frmVistasIsometrico2::~frmVistasIsometrico2() = default;

void frmVistasIsometrico2::MostrarEstado() {
    const TableroVistas2::Botones botones = tablero_.botones();
    btnDibujar->setText(botones.dibujar);
    btnDibujar->setEnabled(botones.dibujarActivo);
    btnBorrarTrazo->setText(botones.borrar);
    btnBorrarTrazo->setEnabled(botones.borrarActivo);
    btnDeshacer->setEnabled(botones.deshacerActivo);
    btnDeshacer->setVisible(botones.deshacerVisible);
    lblResultado->Mostrar(tablero_.veredicto());
    // Only the label gets the platform's separators, "a\b" for "a/b" on Windows; the board keeps
    // the path in its own form.
    lblFichero->setText(QDir::toNativeSeparators(tablero_.Fichero()));
    superficie->MarcarErrores(tablero_.Errores());
}

// With five lines, primera = 3 draws those at 3 and 4; a value equal to the size draws none. It
// must not be negative, since it is used as an index.
void frmVistasIsometrico2::DibujarLineas(qsizetype primera) {
    const QList<TableroVistas2::Linea>& dibujo = tablero_.Dibujo();
    for (qsizetype i = primera; i < dibujo.size(); ++i) {
        const TableroVistas2::Linea& linea = dibujo[i];
        lienzo->GrosorPluma(linea.grosor);
        // A stroke from a mark to itself is a dot as wide as the pen.
        if (linea.desde == linea.hasta)
            lienzo->Punto(linea.desde);
        else
            lienzo->Linea(linea.desde, linea.hasta);
    }
    lienzo->GrosorPluma(1);
}

// The canvas keeps what has been painted on it, so a line that left the board disappears only by
// clearing everything and drawing the rest again.
void frmVistasIsometrico2::RedibujarTrazos() {
    lienzo->Limpiar();
    DibujarLineas(0);
}

void frmVistasIsometrico2::mousePressEvent(QMouseEvent* evento) {
    Pulsar(Escala::ATwips(*this, evento->position()), evento->button());
}

void frmVistasIsometrico2::mouseReleaseEvent(QMouseEvent* evento) {
    Soltar(Escala::ATwips(*this, evento->position()), evento->button(),
           rect().contains(evento->position().toPoint()));
}

void frmVistasIsometrico2::Pulsar(QPointF punto, Qt::MouseButton boton) {
    const int k = Puntos::PuntoEn(punto);
    // Each press replaces the one before, whatever its button. Left down, right down, left up
    // gives no click, because the right press is the one remembered; the right release may then
    // complete its own.
    pulsada_ = Pulsada{boton, k};
    // -1 means that no mark lies under the point. The board gets the point of a surface press now,
    // but learns which mark was pressed only when Soltar completes the click.
    if (k == -1)
        tablero_.PulsarSuperficie(punto, boton);
    else
        tablero_.PulsarPunto(boton);
    MostrarEstado();
}

void frmVistasIsometrico2::Soltar(QPointF punto, Qt::MouseButton boton, bool dentro) {
    // A release of another button is ignored and the remembered press stays pending.
    if (!pulsada_ || pulsada_->boton != boton)
        return;
    const Pulsada pulsada = *pulsada_;
    // The press is forgotten before it is acted on, so it can yield one click at most; a middle
    // press is used up here as well, without any effect.
    pulsada_.reset();
    if (pulsada.boton != Qt::LeftButton && pulsada.boton != Qt::RightButton)
        return;
    // A mark needs its release on the same mark: pressed on 12 and let go on 13, nothing happens.
    // A press that began on the bare surface only needs to end inside the window, even over a
    // mark.
    if (pulsada.punto != -1) {
        if (Puntos::PuntoEn(punto) == pulsada.punto)
            AlPulsarPunto(pulsada.punto);
    } else if (dentro) {
        // No point is passed on: ClicSuperficie works from the one PulsarSuperficie was given at
        // the press.
        AlPulsarSuperficie();
    }
}

// Both halves use the same point and button, so the release matches the press; the final true
// stands for a release inside the window.
void frmVistasIsometrico2::ClicTeclado(QPointF punto) {
    Pulsar(punto, Qt::LeftButton);
    Soltar(punto, Qt::LeftButton, true);
}

void frmVistasIsometrico2::AlternarDibujo() {
    tablero_.AlternarDibujo();
    MostrarEstado();
}

void frmVistasIsometrico2::AlternarBorrado() {
    tablero_.AlternarBorrado();
    MostrarEstado();
}

void frmVistasIsometrico2::Deshacer() {
    tablero_.Deshacer(fraComandos->Opciones());
    RedibujarTrazos();
}

void frmVistasIsometrico2::AlPulsarPunto(int k) {
    const TableroVistas2::EfectoPunto efecto = tablero_.ClicPunto(k, fraComandos->Opciones());
    superficie->MarcarErrores(tablero_.Errores());
    switch (efecto) {
    case TableroVistas2::EfectoPunto::Trazado:
        intento_ = true;
        // Only the newest line is painted, which relies on the board adding it at the end: with
        // seven lines, drawing starts at index 6.
        DibujarLineas(tablero_.Dibujo().size() - 1);
        break;
    case TableroVistas2::EfectoPunto::Borrado:
        intento_ = true;
        // The erased stroke may have been anywhere in the list, so the whole canvas is rebuilt.
        RedibujarTrazos();
        break;
    // These effects leave the canvas as it is and do not count as an attempt.
    case TableroVistas2::EfectoPunto::Nada:
    case TableroVistas2::EfectoPunto::Inicio:
    case TableroVistas2::EfectoPunto::SinSitio:
        break;
    }
}

void frmVistasIsometrico2::AlPulsarSuperficie() {
    // The answer lists the positions of the switched segments; when it is empty, nothing is
    // repainted and intento_ keeps its value.
    for (const int posicion : tablero_.ClicSuperficie()) {
        superficie->ActualizarSegmento(tablero_.segmentos().Todos()[posicion]);
        intento_ = true;
    }
    MostrarEstado();
}

// Hidden marks keep their squares: the window still finds them under a press.
void frmVistasIsometrico2::OcultarPuntos() {
    picPuntos->setVisible(!chkOcultarPuntos->isChecked());
}

// Only visibility changes: every segment keeps its style, and clicks still switch it.
void frmVistasIsometrico2::OcultarLineasAuxiliares() {
    // Without a name in the command column the tick does not touch the segment layer.
    if (fraComandos->Pieza().isEmpty())
        return;
    superficie->setVisible(!chkLineasAuxiliares->isChecked());
}

void frmVistasIsometrico2::LimpiarVentana() {
    intento_ = false;
    // The board is emptied first, because the segment layer and the controls are refreshed from it
    // afterwards; the canvas holds its own picture and is cleared separately.
    tablero_.LimpiarTablero();
    lienzo->Limpiar();
    superficie->update();
    MostrarEstado();
}

// A file that cannot be read is no exercise either: both leave the board as refusing one does.
QStringList frmVistasIsometrico2::EscribirContenido() const {
    return tablero_.EscribirContenido();
}

// A piece at random always fits the board's strokes.
QStringList frmVistasIsometrico2::LineasDePieza(const Bloque& pieza) const {
    // The result is dereferenced without a test, so pieza must be one that LineasPuntos can
    // express.
    return *GeneradorPiezas::LineasPuntos(pieza);
}

bool frmVistasIsometrico2::CargarEjercicio(const Resultado<QStringList>& lineas,
                                           const QString& fichero,
                                           const EjercicioVistas::OpcionesCarga& opciones) {
    // The attempt is forgotten even if the file is then refused, whereas frmVistasIsometrico keeps
    // its flag in that case.
    intento_ = false;
    // A failed read goes in as an empty list, which leaves the decision to the board alone.
    const Resultado<> cargado = tablero_.Cargar(lineas.value_or(QStringList()), opciones, fichero);
    // Everything is refreshed whether or not the load succeeded, and before the message, so the
    // window behind the dialog already shows the board's present state.
    RedibujarTrazos();
    superficie->update();
    MostrarEstado();
    if (!cargado)
        dialogos_.Mensaje(Nombres::Vistas2(), Mensajes::FicheroNoValido());
    return bool(cargado);
}

std::optional<VentanaVistas::Comprobado>
frmVistasIsometrico2::ComprobarEjercicio(const Resultado<QStringList>& lineas) {
    using C = TableroVistas2::Comprobacion;
    const Resultado<C> comprobacion = tablero_.Comprobar(lineas.value_or(QStringList()));
    // The verdict and the mistakes come from the check just made, so they are on show before any
    // message opens.
    MostrarEstado();
    if (!comprobacion) {
        dialogos_.Mensaje(Nombres::Vistas2(), Mensajes::FicheroNoValido());
        return std::nullopt;
    }
    // IncorrectoAlzado meets this test and the next, so it gives its message and then what is
    // missing. Incorrecto gives only what is missing, Incorrecto2 the two stroke totals, and
    // Correcto no message.
    if (*comprobacion == C::IncorrectoAlzado)
        dialogos_.Mensaje(Nombres::Vistas2(), tr("EJERCICIO INCORRECTO"));
    if (*comprobacion == C::IncorrectoAlzado || *comprobacion == C::Incorrecto) {
        DecirFaltan(tablero_.Faltan());
    } else if (*comprobacion == C::Incorrecto2) {
        // The pupil's strokes, then the exercise's.
        dialogos_.Mensaje(Nombres::Programa, QString::number(tablero_.NumTrazos()));
        dialogos_.Mensaje(Nombres::Programa, QString::number(tablero_.NumTrazosEjercicio()));
    }
    const std::array<int, 4>& faltan = tablero_.Faltan();
    // Only Correcto counts as solved. The four missing counts are reported as their sum, so 0, 2,
    // 0 and 1 give 3.
    return Comprobado{*comprobacion == C::Correcto, static_cast<int>(tablero_.Errores().size()),
                      std::accumulate(faltan.begin(), faltan.end(), 0)};
}
