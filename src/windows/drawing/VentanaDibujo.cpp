/*
 * Builds the window that the drawing exercises share and carries events between its controls and
 * the board tablero_. A tool button or a click on the picture goes to the board, which answers
 * with orders; Mostrar plays them on picTablero, and Reflejar then brings the twin buttons and the
 * mode label into line with the board. Resizing runs through Disponer, which places the frames
 * first and the pictures last. The base constructor creates and connects the shared controls; a
 * derived class must call Inicializar once its own controls exist, because the layout calls
 * virtual methods of that class.
 */
#include "windows/drawing/VentanaDibujo.h"

#include "base/Mensajes.h"
#include "base/Twips.h"
#include "models/drawing/Decimales.h"
#include "models/drawing/FicheroDibujo.h"
#include "models/drawing/Reproducir.h"
#include "toolkit/Accesible.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Lienzo.h"
#include "toolkit/Teclado.h"
#include "windows/drawing/BotonGrafico.h"
#include "windows/drawing/IconosDibujo.h"
#include "windows/drawing/MensajesDibujo.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {

// A label of the mouse read-out: centred, black on white, in a single border.
QLabel* Lectura(QWidget* padre, const QRect& lugar) {
    auto* etiqueta = new QLabel(padre);
    etiqueta->setGeometry(lugar);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setFrameShape(QFrame::Box);
    // A child label does not paint its Window colour by itself; without this the white set below
    // would not show.
    etiqueta->setAutoFillBackground(true);
    QPalette colores = etiqueta->palette();
    colores.setColor(QPalette::Window, Qt::white);
    colores.setColor(QPalette::WindowText, Qt::black);
    etiqueta->setPalette(colores);
    return etiqueta;
}

// Middle and extra buttons all become Otro, so a press is passed on to the board whichever button
// made it.
BotonRaton Cual(Qt::MouseButton boton) {
    switch (boton) {
    case Qt::LeftButton:
        return BotonRaton::Izquierdo;
    case Qt::RightButton:
        return BotonRaton::Derecho;
    default:
        return BotonRaton::Otro;
    }
}

} // namespace

// The folder name is appended as it stands, so carpetaBase must already end in a separator. The
// parameter diseno has been moved from by the time the body runs: read diseno_ there, not diseno.
VentanaDibujo::VentanaDibujo(Dialogos& dialogos, const QString& carpetaBase, DisenoDibujo diseno,
                             QWidget* padre)
    : QWidget(padre), dialogos_(dialogos), diseno_(std::move(diseno)),
      catalogo_(carpetaBase + QStringLiteral("dibujo/")) {
    setWindowTitle(diseno_.titulo);
    // The default TamanoMinimo answers with size(), so the designed size has to be set before
    // Inicializar asks for it.
    resize(Twips::Tamano(diseno_.tamano.width(), diseno_.tamano.height()));

    CrearFrame1();
    CrearFrame2();

    picTablero = CrearImagen("Picture1", diseno_.picture1, tr("Tablero de dibujo"));
    connect(picTablero, &Lienzo::RatonPulsado, this,
            [this](Qt::MouseButton boton, QPointF p) { PulsarTablero(boton, p); });
    // The held buttons are ignored: the read-out follows each reported move, with or without a
    // button down.
    connect(picTablero, &Lienzo::RatonMovido, this,
            [this](Qt::MouseButtons, QPointF p) { MostrarPosicion(p); });
    // The keyboard's cursor steps from grid point to grid point, and its Enter is the press of
    // the left button there.
    picTablero->TomarTeclado([this](QPointF desde, QPoint direccion) {
        const Punto p = tablero_.Cuadricula().Vecino(static_cast<float>(desde.x()),
                                                     static_cast<float>(desde.y()), direccion.x(),
                                                     direccion.y());
        return QPointF(p.X, p.Y);
    });
    Teclado::CerrarConEscape(*this);
    Teclado::AyudaConF1(*this,
                        {tr("Flechas: llevan el cursor del tablero a otro punto de la cuadrícula"),
                         tr("Espacio, Intro: en el tablero, lo que hace un clic en el cursor")});

    // The signal is the whole application's and reports other windows too; CambioDeVentana sorts
    // them out. With this window as the context object, Qt drops the connection when the window is
    // destroyed.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* activa) { CambioDeVentana(activa); });
}

// The two frames and the board's picture are children of the window, so Qt deletes them and their
// pointers need no delete here.
VentanaDibujo::~VentanaDibujo() = default;

// Takes its place in twips and converts it here, unlike Centrada, which expects pixels. The
// colours are set as palette roles, so they follow the palette in use instead of being fixed
// values.
Lienzo* VentanaDibujo::CrearImagen(const char* nombre, const QRect& lugar,
                                   const QString& nombreAccesible) {
    auto* imagen = new Lienzo(this);
    imagen->setObjectName(QString::fromLatin1(nombre));
    imagen->setAccessibleName(nombreAccesible);
    imagen->setGeometry(Twips::Rect(lugar.x(), lugar.y(), lugar.width(), lugar.height()));
    imagen->setBackgroundRole(QPalette::Base);
    imagen->setForegroundRole(QPalette::Text);
    return imagen;
}

// The place is used unconverted: a caller with designed twips passes it through Twips::Rect first.
QLabel* VentanaDibujo::Centrada(const QString& texto, const char* nombre, QWidget* padre,
                                const QRect& lugar) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(QString::fromLatin1(nombre));
    etiqueta->setGeometry(lugar);
    etiqueta->setAlignment(Qt::AlignCenter);
    return etiqueta;
}

// Reads the present positions of the picture and of the file column, so the answer is right only
// after Disponer has moved the column. For a window 6855 twips high with the picture at 1440, the
// height left is 6855 - 1440 - 480 = 4935 twips.
QRect VentanaDibujo::SitioImagenes() const {
    return {picTablero->pos(),
            QSize(std::max(0, fraFicheros->x() - picTablero->x() -
                                  Escala::Pixeles(*this, Twips::Margen)),
                  std::max(0, height() - picTablero->y() - Escala::Pixeles(*this, 480)))};
}

// Inverts the column's placing in Disponer, where its left edge is the width less its own width
// less 240 twips. QRect::right() is the last pixel inside, hence the 1: a control at 10 with width
// 100 has right() 109 and ends at 110. The control must be a direct child of the window, as its
// geometry is relative to its parent.
int VentanaDibujo::AnchoHasta(const QWidget& control) const {
    return control.geometry().right() + 1 + Escala::Pixeles(*this, Twips::Margen) +
           fraFicheros->width() + Escala::Pixeles(*this, 240);
}

void VentanaDibujo::CrearFrame1() {
    fraHerramientas = new QGroupBox(this);
    fraHerramientas->setObjectName(QStringLiteral("Frame1"));
    fraHerramientas->setGeometry(Twips::Rect(120, 0, 10695, 1215));

    // One row of the table below. The member boton is a reference to the window's own pointer, so
    // assigning through a row fills btnDibujar and the rest even though the rows are const.
    // Lengths are in twips.
    struct Herramienta {
        BotonGrafico*& boton;
        const char* nombre;
        const char* texto;
        QIcon icono;
        int izquierda;
        int ancho;
        int alto;
        // What a screen reader says where the caption alone does not say enough, and what the
        // tool does.
        const char* nombreAccesible;
        const char* descripcion;
    };
    const Herramienta herramientas[] = {
        {btnDibujar, "btnDibujar", QT_TR_NOOP("Dibujar"), IconosDibujo::Dibujar(), 120, 1095, 855,
         QT_TR_NOOP("Dibujar líneas"),
         QT_TR_NOOP("Cada punto que se pulse en el tablero se une con una línea al anterior")},
        {btnAnularDibujar, "btnAnularDibujar", QT_TR_NOOP("Anular dibujar"),
         IconosDibujo::AnularDibujar(), 120, 1095, 855, QT_TR_NOOP("Anular dibujar líneas"),
         QT_TR_NOOP("Deja de dibujar líneas")},
        {btnDibujarCirculo, "btnDibujarCirculo", QT_TR_NOOP("Círculo"), QIcon(), 1320, 1095, 855,
         QT_TR_NOOP("Dibujar círculos"),
         QT_TR_NOOP("El primer punto que se pulse es el centro y el segundo da el radio")},
        {btnAnularDibujarCirculo, "btnAnularDibujarCirculo", QT_TR_NOOP("Anular Dibujar Circulo"),
         QIcon(), 1320, 1095, 855, nullptr, QT_TR_NOOP("Deja de dibujar círculos")},
        {btnBorrar, "btnBorrar", QT_TR_NOOP("Borrar elemento"), IconosDibujo::BorrarElemento(),
         2520, 1095, 855, nullptr,
         QT_TR_NOOP("Borra la línea entre los dos puntos que se pulsen o el círculo de ese "
                    "centro y radio")},
        {btnSeleccionar, "btnSeleccionar", QT_TR_NOOP("Borrar selección"),
         IconosDibujo::BorrarSeleccion(), 3720, 1095, 855, nullptr,
         QT_TR_NOOP("Borra lo que queda dentro del rectángulo entre los dos puntos que se pulsen")},
        {btnLimpiar, "btnLimpiar", QT_TR_NOOP("Borrar todo"), IconosDibujo::BorrarTodo(), 4920,
         1095, diseno_.altoLimpiar, nullptr, QT_TR_NOOP("Borra todo el dibujo")},
        {btnRedibujar, "btnRedibujar", QT_TR_NOOP("Redibujar"), QIcon(), 6120, 1095, 855, nullptr,
         QT_TR_NOOP("Dibuja de nuevo todo lo que guarda el tablero")},
        {btnCuadricula, "btnCuadricula", QT_TR_NOOP("Mostrar cuadricula"),
         IconosDibujo::Cuadricula(), 7320, 1455, 855, nullptr,
         QT_TR_NOOP("Dibuja los puntos de la cuadrícula")},
    };
    for (const Herramienta& h : herramientas) {
        h.boton = new BotonGrafico(tr(h.texto), h.icono, fraHerramientas,
                                   Twips::Rect(h.izquierda, 240, h.ancho, h.alto));
        h.boton->setObjectName(QString::fromLatin1(h.nombre));
        // Null means that the caption alone is enough, and no separate name is set.
        if (h.nombreAccesible)
            h.boton->setAccessibleName(tr(h.nombreAccesible));
        h.boton->setAccessibleDescription(tr(h.descripcion));
    }
    // The twins of a pair share one place; the rest state shows the first of each.
    btnAnularDibujar->hide();
    btnAnularDibujarCirculo->hide();

    // "enum Boton": the tool bar's buttons of the board, not the control maker Boton().
    const std::pair<BotonGrafico*, enum Boton> modos[] = {
        {btnDibujar, Boton::Dibujar},
        {btnAnularDibujar, Boton::AnularDibujar},
        {btnDibujarCirculo, Boton::DibujarCirculo},
        {btnAnularDibujarCirculo, Boton::AnularDibujarCirculo},
        {btnBorrar, Boton::Borrar},
        {btnSeleccionar, Boton::Seleccionar},
        {btnLimpiar, Boton::Limpiar},
    };
    // Each lambda keeps its own copy of the button's value, since modo is gone after its turn of
    // the loop. Redibujar and Cuadricula are not in the table: they only draw, with no press
    // passed to the board and no call to Reflejar.
    for (const auto& modo : modos)
        connect(modo.first, &QPushButton::clicked, this,
                [this, cual = modo.second] { PulsarBoton(cual); });
    connect(btnRedibujar, &QPushButton::clicked, this, [this] { Mostrar(tablero_.Redibujar()); });
    // A virtual call, so a derived window's second grid is drawn by the same button.
    connect(btnCuadricula, &QPushButton::clicked, this, [this] { MostrarCuadricula(); });

    // The designed right edge, 9480 + 1095 = 10575, is also that of the two coordinate boxes, 9720
    // + 855. Disponer keeps the three aligned when the bar changes its width.
    lblModo = Rotulo(fraHerramientas, Twips::Rect(9480, 120, 1095, 255), 9.75, Qt::AlignRight);
    // Starting from the label's own font keeps the size given above; only the family and its
    // fallback hint change.
    QFont sinSerifa = lblModo->font();
    sinSerifa.setStyleHint(QFont::SansSerif);
    sinSerifa.setFamilies({QStringLiteral("Sans Serif")});
    lblModo->setFont(sinSerifa);
    lblModo->setObjectName(QStringLiteral("lblModo"));
    Accesible::NombrarLectura(*lblModo, tr("Modo"));
    lblX = Centrada(QStringLiteral("X"), "lblX", fraHerramientas, Twips::Rect(9360, 480, 375, 255));
    lblCoordenadaX = Lectura(fraHerramientas, Twips::Rect(9720, 480, 855, 255));
    lblCoordenadaX->setObjectName(QStringLiteral("lblCoordenadaX"));
    lblY = Centrada(QStringLiteral("Y"), "lblY", fraHerramientas, Twips::Rect(9360, 840, 375, 255));
    lblCoordenadaY = Lectura(fraHerramientas, Twips::Rect(9720, 840, 855, 255));
    lblCoordenadaY->setObjectName(QStringLiteral("lblCoordenadaY"));
    Accesible::NombrarLectura(*lblCoordenadaX, tr("Coordenada X"));
    Accesible::NombrarLectura(*lblCoordenadaY, tr("Coordenada Y"));
}

// Saving and deleting leave the board as it is, and loading clears it through the board's own
// Cargar, after the file has been read whole: the catalogue needs no clearing step.
void VentanaDibujo::CrearFrame2() {
    fraFicheros = new QGroupBox(this);
    fraFicheros->setObjectName(QStringLiteral("Frame2"));
    fraFicheros->setGeometry(Twips::Rect(8640, 1320, 2175, 5175));
    // A picture is drawn only for the window that shows it.
    const auto icono = [this](QIcon (*dibujo)()) {
        return diseno_.ficherosIconos ? dibujo() : QIcon();
    };
    ficheros_ = new ColumnaFicheros(
        *this, *this, *fraFicheros, dialogos_, catalogo_, diseno_.titulo,
        ColumnaFicheros::Diseno{
            .ancho = 1935,
            .cargar = {1080, 495, tr("Cargar fichero"), icono(&IconosDibujo::Cargar)},
            .guardar = {1800, 495, tr("Guardar fichero"), icono(&IconosDibujo::Guardar)},
            .eliminar = {2400, 495, tr("Eliminar fichero"), icono(&IconosDibujo::Eliminar)},
            .imprimir = {3120, 495, tr("Imprimir"), icono(&IconosDibujo::Imprimir)},
            .salir = {4440, 615, tr("Salir"), icono(&IconosDibujo::Salir)},
            .lineas = {1680, 3000, 3720},
            .cambios = true,
            .imprime = false,
            .avisaSinNombre = true});
    connect(ficheros_, &ColumnaFicheros::CargarPedido, this,
            [this](const QString& nombre) { CargarDibujo(nombre); });
}

// The counterpart of CargarDibujo: what Escribir makes of the board's content has to be readable
// by FicheroDibujo::Leer, so a change of format concerns both.
QStringList VentanaDibujo::EscribirContenido() const {
    return FicheroDibujo::Escribir(tablero_.Contenido());
}

// Call it from the derived constructor, not from this class's: TamanoMinimo and DisponerImagenes
// would not yet reach the derived versions, and the second is pure virtual here. Controls that
// those overrides use must exist before the call, as frmEscalas does with its picPlano and
// frameEscalas.
void VentanaDibujo::Inicializar() {
    setWindowState(windowState() | Qt::WindowMaximized);
    lblModo->clear();
    lblCoordenadaX->clear();
    lblCoordenadaY->clear();
    picTablero->GrosorPluma(1);
    Reflejar();
    ficheros_->CargarLista();
    Escala::AjustarAPantalla(*this, TamanoMinimo());
}

void VentanaDibujo::resizeEvent(QResizeEvent*) {
    // While the window is minimised the last layout stands.
    if (!isMinimized())
        Disponer();
}

// Too small a window gives frames and pictures no size rather than a negative one.
void VentanaDibujo::Disponer() {
    // The order matters: the labels are placed from the bar's new width, and the pictures from the
    // column's new position.
    const int margen120 = Escala::Pixeles(*this, Twips::Margen);
    const int margen240 = Escala::Pixeles(*this, 240);
    const int margen480 = Escala::Pixeles(*this, 480);
    const int ancho = width();
    const int alto = height();
    fraHerramientas->resize(std::max(0, ancho - fraHerramientas->x() - margen240),
                            fraHerramientas->height());
    // Placed from the right edge, whatever the designed position: a window 10950 twips wide puts
    // the column at 10950 - 2175 - 240 = 8535.
    fraFicheros->move(ancho - fraFicheros->width() - margen240, fraFicheros->y());
    fraFicheros->resize(fraFicheros->width(), std::max(0, alto - fraFicheros->y() - margen480));
    // Comes after the resize above, so that it works with the frame's new height.
    ficheros_->SalirAlPie();
    lblModo->move(fraHerramientas->width() - lblModo->width() - margen120, lblModo->y());
    for (const auto& [rotulo, lectura] :
         {std::pair{lblX, lblCoordenadaX}, std::pair{lblY, lblCoordenadaY}}) {
        // The box goes first, because its caption is then placed from the box's new left edge.
        lectura->move(fraHerramientas->width() - lectura->width() - margen120, lectura->y());
        rotulo->move(lectura->x() - rotulo->width() - margen120, rotulo->y());
    }
    // Last, since SitioImagenes measures up to the column that has just been moved.
    DisponerImagenes();
}

// The board learns the picture's pixel size first and then gives the width and height that become
// the canvas scale; in the other order the scale would be that of the previous size. Each resize
// of the picture needs this call after it.
void VentanaDibujo::EscalarTablero() {
    tablero_.FijarTamano(picTablero->width(), picTablero->height());
    picTablero->FijarEscala(QRectF(0, 0, tablero_.Ancho(), tablero_.Alto()));
}

// The board itself draws nothing: it returns orders, and a change shows only when they are passed
// through here.
void VentanaDibujo::Mostrar(const Ordenes& ordenes) {
    Reproducir(ordenes, *picTablero);
}

// Sets both buttons of each pair from the board's state instead of toggling them, so repeated
// calls do no harm. Call it after whatever may change the mode.
void VentanaDibujo::Reflejar() {
    const EstadoBotones& botones = tablero_.Botones();
    btnDibujar->setVisible(botones.btnDibujar);
    btnAnularDibujar->setVisible(botones.btnAnularDibujar);
    btnDibujarCirculo->setVisible(botones.btnDibujarCirculo);
    btnAnularDibujarCirculo->setVisible(botones.btnAnularDibujarCirculo);
    lblModo->setText(tablero_.TextoModo());
}

void VentanaDibujo::PulsarBoton(enum Boton boton) {
    Mostrar(tablero_.PulsarBoton(boton));
    Reflejar();
}

void VentanaDibujo::MostrarCuadricula() {
    Mostrar(tablero_.MostrarCuadricula());
}

// The board takes single precision, hence the casts. An answer without a value means that the
// board had no room for the element; an empty list of orders is then played. The message comes
// last, so the picture and the buttons are already up to date when it appears.
void VentanaDibujo::PulsarTablero(Qt::MouseButton boton, QPointF posicion) {
    const Respuesta respuesta = tablero_.PulsarRaton(Cual(boton), static_cast<float>(posicion.x()),
                                                     static_cast<float>(posicion.y()));
    Mostrar(respuesta.value_or(Ordenes{}));
    Reflejar();
    if (!respuesta)
        dialogos_.Mensaje(Titulo(), MensajesDibujo::AlmacenLleno());
}

void VentanaDibujo::MostrarPosicion(QPointF posicion) {
    lblCoordenadaX->setText(Decimales::Coordenada(static_cast<float>(posicion.x())));
    lblCoordenadaY->setText(Decimales::Coordenada(static_cast<float>(posicion.y())));
}

// The whole file is read and checked before the board is touched, so a refused one leaves the
// drawing as it was.
void VentanaDibujo::CargarDibujo(const QString& nombre) {
    const Resultado<Dibujo> dibujo = FicheroDibujo::Leer(catalogo_.RutaEjercicio(nombre));
    // Whatever made Leer fail, the user gets the same message, and the return keeps Cargar from
    // running.
    if (!dibujo) {
        dialogos_.Mensaje(Titulo(), Mensajes::FicheroNoValido());
        return;
    }
    Mostrar(tablero_.Cargar(*dibujo));
}

// The focus window is null when the whole application loses the focus. Returning then leaves the
// flag alone, so a visit to another program does not redraw the grid.
void VentanaDibujo::CambioDeVentana(QWindow* activa) {
    if (!activa)
        return;
    // Tested before the type, because this window may be of type Qt::Window itself and must not
    // count as another one.
    if (activa == windowHandle()) {
        // Reads the flag and lowers it in one step. Coming back from another main window draws the
        // grid once; a dialog opened and closed afterwards finds the flag false and draws nothing.
        if (std::exchange(vueltaDeOtra_, false))
            MostrarCuadricula();
    } else if (activa->type() == Qt::Window) {
        vueltaDeOtra_ = true;
    }
}
