/*
 * Drives the two drawing windows through their real controls, mouse clicks and scripted dialogs,
 * and compares geometry, pixels, stored elements and messages with values worked out here. Before
 * each data row init() makes a new folder and an empty dialog script; a test then builds its
 * window on them with Crear(), or with Abrir() when it needs the window shown and laid out.
 * Dibujar() puts one known drawing on the board, so later steps can ask for ink at known places
 * and for elements in known slots. Answers to dialogs must be queued before the click that asks
 * for them, and the messages are read back afterwards. Pixel checks mostly use places with an odd
 * coordinate, since the grid inks the even ones.
 */
#include "PruebasLienzo.h"
#include "VentanasDibujo.h"
#include "app/frmPrincipal.h"
#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/FallosReales.h"
#include "common/Ficheros.h"
#include "models/drawing/FicheroDibujo.h"
#include "toolkit/Controles.h"
#include "toolkit/Lienzo.h"
#include "windows/drawing/BotonGrafico.h"
#include "windows/drawing/MensajesDibujo.h"
#include "windows/drawing/frmDibujo.h"
#include "windows/drawing/frmEscalas.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// The board, its tool bar and its file column, which "DIBUJAR" and "ESCALAS" share: each test
// runs on both windows, named by their captions.

using namespace PruebasLienzo;

namespace {

// One row of the expected layout. The name is the object name that findChild() looks up, the text
// is UTF-8, and the rectangle is in twips relative to the control's own parent, so rows of
// different frames can hold the same numbers.
struct Lugar {
    const char* nombre;
    const char* texto;
    QRect twips;
};

// The designed places of the shared controls, before any layout.
const Lugar Compartidos[] = {
    {"Frame1", "", {120, 0, 10695, 1215}},
    {"btnDibujar", "Dibujar", {120, 240, 1095, 855}},
    {"btnAnularDibujar", "Anular dibujar", {120, 240, 1095, 855}},
    {"btnDibujarCirculo", "Círculo", {1320, 240, 1095, 855}},
    {"btnAnularDibujarCirculo", "Anular Dibujar Circulo", {1320, 240, 1095, 855}},
    {"btnBorrar", "Borrar elemento", {2520, 240, 1095, 855}},
    {"btnSeleccionar", "Borrar selección", {3720, 240, 1095, 855}},
    {"btnRedibujar", "Redibujar", {6120, 240, 1095, 855}},
    {"btnCuadricula", "Mostrar cuadricula", {7320, 240, 1455, 855}},
    {"lblModo", "", {9480, 120, 1095, 255}},
    {"lblX", "X", {9360, 480, 375, 255}},
    {"lblCoordenadaX", "", {9720, 480, 855, 255}},
    {"lblY", "Y", {9360, 840, 375, 255}},
    {"lblCoordenadaY", "", {9720, 840, 855, 255}},
    {"Frame2", "", {8640, 1320, 2175, 5175}},
    {"cboPieza", "", {120, 240, 1935, 315}},
    {"btnMover(0)", "<", {1560, 600, 255, 255}},
    {"btnMover(1)", ">", {1800, 600, 255, 255}},
};

// Added to the shared rows for "DIBUJAR" only. Here the buttons of the file column carry their
// captions as text.
const Lugar SoloDibujar[] = {
    {"btnLimpiar", "Borrar todo", {4920, 240, 1095, 855}},
    {"btnCargar", "Cargar fichero", {120, 1080, 1935, 495}},
    {"btnGuardar", "Guardar fichero", {120, 1800, 1935, 495}},
    {"btnEliminar", "Eliminar fichero", {120, 2400, 1935, 495}},
    {"btnImprimir", "Imprimir", {120, 3120, 1935, 495}},
    {"btnSalir", "Salir", {120, 4440, 1935, 615}},
    {"Picture1", "", {120, 1440, 8055, 4815}},
};

const Lugar SoloEscalas[] = {
    {"btnLimpiar", "Borrar todo", {4920, 240, 1095, 615}},
    {"Command2", "Command2", {4920, 960, 1095, 195}},
    {"btnCargar", "", {120, 1080, 1935, 495}},
    {"btnGuardar", "", {120, 1800, 1935, 495}},
    {"btnEliminar", "", {120, 2400, 1935, 495}},
    {"btnImprimir", "", {120, 3120, 1935, 495}},
    {"btnSalir", "", {120, 4440, 1935, 615}},
    {"Picture1", "", {120, 2160, 4095, 4815}},
    {"Picture2", "", {4320, 2160, 4095, 4815}},
    {"lblRealidad", "Realidad", {120, 7080, 4095, 255}},
    {"lblPlano", "Plano", {4320, 7080, 4095, 255}},
    {"frameEscalas", "Escalas:", {120, 1320, 9015, 735}},
    {"Command3(0)", "1:10", {120, 240, 855, 375}},
    {"Command3(1)", "1:5", {960, 240, 855, 375}},
    {"Command3(2)", "1:2", {1800, 240, 855, 375}},
    {"Command3(3)", "1:1", {2640, 240, 855, 375}},
    {"Command3(4)", "2:1", {3480, 240, 855, 375}},
    {"Command3(5)", "5:1", {4320, 240, 855, 375}},
    {"Command3(6)", "10:1", {5160, 240, 855, 375}},
    {"lblEscala", "Escala:", {6480, 240, 615, 255}},
    {"txtEscala", "", {7200, 240, 735, 285}},
    {"Command1", "Escalar", {7920, 240, 975, 285}},
};

// Finds what a control shows by trying the widget classes one after the other, so one loop can
// compare buttons, labels, frames and edit fields with the tables.
QString Texto(const QWidget* control) {
    if (const auto* boton = qobject_cast<const QAbstractButton*>(control))
        return boton->text();
    if (const auto* rotulo = qobject_cast<const QLabel*>(control))
        return rotulo->text();
    if (const auto* caja = qobject_cast<const QGroupBox*>(control))
        return caja->title();
    if (const auto* linea = qobject_cast<const QLineEdit*>(control))
        return linea->text();
    // A QComboBox ends here whatever its edit field shows, so its row in the table holds an empty
    // text.
    return {};
}

// The dark pixels within the widget, the image being possibly larger.
QList<QPoint> Oscuros(const Lienzo& lienzo) {
    // Scans row by row, so the list comes out ordered by y and then by x. cuadricula() sorts its
    // expected points the same way before comparing.
    QList<QPoint> oscuros;
    for (int y = 0; y < lienzo.height(); ++y)
        for (int x = 0; x < lienzo.width(); ++x)
            if (Oscuro(lienzo, {x, y}))
                oscuros.append({x, y});
    return oscuros;
}

// Both ends are in the board's units, not in pixels.
struct Segmento {
    QPointF desde;
    QPointF hasta;
};
// Centre and radius in the board's units, the form that Lienzo::Circulo() takes.
struct Aro {
    QPointF centro;
    double radio;
};

// What Dibujar() draws with the mouse: a chain of two lines and a circle of radius 10.
const Segmento LineasDibujadas[] = {{{10, 10}, {30, 10}}, {{30, 10}, {30, 20}}};
// The radius follows from the second click of Dibujar(), which must change together with this
// value.
const Aro CirculoDibujado{{50, 20}, 10};
// A point of its rim between grid points (every even place is one).
const QPointF BordeCirculo{50 + 10 * 0.8660254, 20 + 10 * 0.5};

} // namespace

// The fixture of all the tests. QTest calls the private slots by name, so a new test needs its
// declaration here, and a slot ending in _data supplies the rows of the slot without that ending.
class TstVentanasDibujo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lugaresDisenados_data();
    void lugaresDisenados();
    void carga_data();
    void carga();
    void disposicion_data();
    void disposicion();
    void cuadricula_data();
    void cuadricula();
    void redibujarMuestraLoGuardado_data();
    void redibujarMuestraLoGuardado();
    void modosYBotonDerecho_data();
    void modosYBotonDerecho();
    void almacenLleno_data();
    void almacenLleno();
    void lectura_data();
    void lectura();
    void activacion_data();
    void activacion();
    void guardarYCargar_data();
    void guardarYCargar();
    void ficheroRechazado_data();
    void ficheroRechazado();
    void nombreVacio_data();
    void nombreVacio();
    void deUnaVentanaALaOtra();
    void reabrirTrasSalir_data();
    void reabrirTrasSalir();
    void dibujosDistribuidos_data();
    void dibujosDistribuidos();
    void discoLleno_data();
    void discoLleno();
    void leyendaQueCabe_data();
    void leyendaQueCabe();

private:
    // Kept out of the slots, since QTest would run it as a test of its own.
    void Ventanas();
    std::unique_ptr<VentanaDibujo> Crear(const QString& titulo);
    std::unique_ptr<VentanaDibujo> Crear(const QString& titulo, const QString& carpeta);
    // Shown, then set to this size on a clean board (and plano).
    void Abrir(const QString& titulo, QSize tamano = {1000, 700});
    void Dibujar();
    // Ends in a slash, as callers append file and folder names to it directly.
    QString Carpeta() const { return dir_->path() + u'/'; }
    QString CarpetaDibujos() const { return Carpeta() + QStringLiteral("dibujo/"); }

    // Owned by pointer so that init() can replace it: a QTemporaryDir cannot be assigned, and
    // destroying it removes the folder with its files.
    std::unique_ptr<QTemporaryDir> dir_;
    // The windows get this very object, so what they ask and say can be read here after a click.
    // It is declared before w_ and therefore outlives it.
    DialogosGuion dialogos_;
    // The window under test. It stays null in tests that keep their window in a local variable or
    // leave it to the menu.
    std::unique_ptr<VentanaDibujo> w_;
};

// QTest runs this before every data row, so a file saved or a message shown for "DIBUJAR" is not
// there when the same test runs for "ESCALAS".
void TstVentanasDibujo::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    VentanasDibujo::Preparar(*dir_);
    // Assigning a new object drops answers left in the queue and messages already seen, while the
    // object keeps its address.
    dialogos_ = DialogosGuion();
}

// QTest runs this after a failed row too, so the window is gone before the next init() replaces
// its folder and its dialogs.
void TstVentanasDibujo::cleanup() {
    w_.reset();
    // lectura() installs a Spanish default locale, which would otherwise stay for the rows that
    // follow.
    QLocale::setDefault(QLocale::c());
}

// The rows of the tests that need nothing but the window. Each _data slot that calls it gets the
// column "titulo", which its test must fetch under that name.
void TstVentanasDibujo::Ventanas() {
    QTest::addColumn<QString>("titulo");
    QTest::newRow("DIBUJAR") << Nombres::Dibujar();
    QTest::newRow("ESCALAS") << Nombres::Escalas();
}

// The usual case, on the temporary folder. The window is returned without being shown, so it still
// has its designed geometry.
std::unique_ptr<VentanaDibujo> TstVentanasDibujo::Crear(const QString& titulo) {
    return Crear(titulo, Carpeta());
}

// For tests that need another folder: the drawings shipped with the program, or a full disk. The
// dialogs are the scripted ones here too.
std::unique_ptr<VentanaDibujo> TstVentanasDibujo::Crear(const QString& titulo,
                                                        const QString& carpeta) {
    return VentanasDibujo::Crear(titulo, dialogos_, carpeta);
}

// The assignment builds the new window before it destroys the one held in w_. A test that opens
// windows in turn calls w_.reset() first, so that two are not alive together.
void TstVentanasDibujo::Abrir(const QString& titulo, QSize tamano) {
    w_ = Crear(titulo);
    VentanasDibujo::Mostrar(*w_, tamano);
}

// Needs an open window with no mode set, and leaves it with no mode. It fills line slots 1 and 2
// and circle slot 1 of an empty board.
void TstVentanasDibujo::Dibujar() {
    Lienzo* tablero = &Control<Lienzo>(*w_, "Picture1");
    // Three clicks give two lines: the first only sets the start, the second stores (10, 10) to
    // (30, 10), and the third goes on from there to (30, 20).
    Control<QPushButton>(*w_, "btnDibujar").click();
    for (const QPointF p : {QPointF(10, 10), QPointF(30, 10), QPointF(30, 20)})
        Clic(tablero, p);
    // The right button ends the chain and adds no element. Without it (30, 20) would remain as a
    // pending start.
    Clic(tablero, {0, 0}, Qt::RightButton);
    Control<QPushButton>(*w_, "btnDibujarCirculo").click();
    Clic(tablero, CirculoDibujado.centro);
    // A point on the rim sets the radius: 6 across and 8 down from (50, 20) give √(36 + 64) = 10.
    Clic(tablero, {56, 28});
    Clic(tablero, {0, 0}, Qt::RightButton);
}

void TstVentanasDibujo::lugaresDisenados_data() {
    Ventanas();
}

// Uses Crear() and not Abrir(), since showing the window would lay it out anew and the designed
// places would be lost.
void TstVentanasDibujo::lugaresDisenados() {
    QFETCH(QString, titulo);
    const std::unique_ptr<VentanaDibujo> w = Crear(titulo);
    QList<Lugar> lugares(std::begin(Compartidos), std::end(Compartidos));
    if (titulo == Nombres::Dibujar())
        lugares.append(QList<Lugar>(std::begin(SoloDibujar), std::end(SoloDibujar)));
    else
        lugares.append(QList<Lugar>(std::begin(SoloEscalas), std::end(SoloEscalas)));
    for (const Lugar& l : lugares) {
        // A missing or renamed control gives null here, and the next check then fails with the
        // name that was looked for.
        const auto* control = w->findChild<QWidget*>(QString::fromLatin1(l.nombre));
        QVERIFY2(control, l.nombre);
        QCOMPARE(control->geometry(),
                 Twips::Rect(l.twips.x(), l.twips.y(), l.twips.width(), l.twips.height()));
        QCOMPARE(Texto(control), QString::fromUtf8(l.texto));
    }
    // "ESCALAS" is designed 885 twips taller, which leaves room for the labels under its two
    // pictures at 7080.
    const QSize disenado = titulo == Nombres::Dibujar() ? QSize(10950, 6855) : QSize(10950, 7740);
    QCOMPARE(w->size(), Twips::Tamano(disenado.width(), disenado.height()));
    // The separators of the file column, from 120 to 2040 twips across.
    const QList<std::pair<LineaControl*, int>> separadores = {
        {&Control<LineaControl>(*w, "Line1"), 1680},
        {&Control<LineaControl>(*w, "Line2"), 3000},
        {&Control<LineaControl>(*w, "Line3"), 3720}};
    // Each separator lies in a gap between two buttons: 1680 falls between the end of "Cargar
    // fichero", 1080 + 495 = 1575, and the start of "Guardar fichero" at 1800.
    for (const auto& [linea, arriba] : separadores) {
        QCOMPARE(linea->parentWidget(), &Control<QGroupBox>(*w, "Frame2"));
        QCOMPARE(linea->y(), Twips::APixeles(arriba));
        // Both ends of the line must lie in the control, but its exact size is left open, so it
        // may be thicker than the line it draws.
        QVERIFY(linea->geometry().contains(Twips::Punto(120, arriba)));
        QVERIFY(linea->geometry().contains(Twips::Punto(2040, arriba)));
    }
    // The state can be read before the window is shown: it says how the window will open, while
    // its size above is still the designed one.
    QVERIFY(w->windowState() & Qt::WindowMaximized);
}

void TstVentanasDibujo::carga_data() {
    Ventanas();
}

void TstVentanasDibujo::carga() {
    QFETCH(QString, titulo);
    // Written before the window opens, because nothing later in the test makes it read the list
    // again.
    QVERIFY(TextoFichero::EscribirLineas(CarpetaDibujos() + QStringLiteral("Piezas.txt"),
                                         {QStringLiteral("Casa"), QStringLiteral("Árbol")}));
    Abrir(titulo);
    QCOMPARE(w_->windowTitle(), titulo);
    QCOMPARE(w_->Titulo(), titulo);

    // No mode: lblModo, below, shows nothing.
    const Tablero& t = w_->tablero();
    // −1 in both coordinates means that no click is waiting for its second point.
    QCOMPARE(t.XInicial(), -1.0f);
    QCOMPARE(t.YInicial(), -1.0f);
    QCOMPARE(t.Contenido(), Dibujo{});
    for (QLabel* vacio : {&Control<QLabel>(*w_, "lblModo"), &Control<QLabel>(*w_, "lblCoordenadaX"),
                          &Control<QLabel>(*w_, "lblCoordenadaY")})
        QVERIFY(vacio->text().isEmpty());
    QVERIFY(Control<QLabel>(*w_, "lblModo").alignment() & Qt::AlignRight);
    // The two buttons of a pair share one place, so exactly one may be visible. isVisible() is
    // also false for every child of a hidden window, hence the use of Abrir().
    QVERIFY(Control<QPushButton>(*w_, "btnDibujar").isVisible());
    QVERIFY(!Control<QPushButton>(*w_, "btnAnularDibujar").isVisible());
    QVERIFY(Control<QPushButton>(*w_, "btnDibujarCirculo").isVisible());
    QVERIFY(!Control<QPushButton>(*w_, "btnAnularDibujarCirculo").isVisible());
    for (const char* conIcono : {"btnDibujar", "btnAnularDibujar", "btnBorrar", "btnSeleccionar",
                                 "btnLimpiar", "btnCuadricula"})
        QVERIFY2(!Control<QPushButton>(*w_, conIcono).icon().isNull(), conIcono);
    QVERIFY(!Control<QPushButton>(*w_, "btnImprimir").isEnabled());

    // The list of the shared folder.
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").count(), 2);
    // "Árbol" stays second although it sorts before "Casa": the list keeps the order of its file.
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").itemText(1), QStringLiteral("Árbol"));
    // The list is filled but no name is chosen, so loading straight away would have nothing to
    // load.
    QVERIFY(Control<QComboBox>(*w_, "cboPieza").currentText().isEmpty());

    const bool iconos = titulo == Nombres::Escalas();
    const QList<std::pair<QPushButton*, const char*>> ficheros = {
        {&Control<QPushButton>(*w_, "btnCargar"), "Cargar fichero"},
        {&Control<QPushButton>(*w_, "btnGuardar"), "Guardar fichero"},
        {&Control<QPushButton>(*w_, "btnEliminar"), "Eliminar fichero"},
        {&Control<QPushButton>(*w_, "btnImprimir"), "Imprimir"},
        {&Control<QPushButton>(*w_, "btnSalir"), "Salir"},
    };
    for (const auto& [boton, texto] : ficheros) {
        // One condition covers both windows: buttons with an icon carry their caption as a tool
        // tip, buttons without one show it as text.
        QCOMPARE(boton->icon().isNull(), !iconos);
        QCOMPARE(iconos ? boton->toolTip() : boton->text(), QString::fromUtf8(texto));
    }
    QVERIFY(dialogos_.vistos.isEmpty());
}

// The rows cover a window where the height is scarce, one where the width is, and one where almost
// nothing fits.
void TstVentanasDibujo::disposicion_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QSize>("tamano");
    for (const QString& titulo : {Nombres::Dibujar(), Nombres::Escalas()}) {
        const QByteArray t = titulo.toLatin1();
        QTest::newRow(t + " wide") << titulo << QSize(1000, 700);
        QTest::newRow(t + " designed") << titulo << Twips::Tamano(10950, 6855);
        QTest::newRow(t + " taller than wide") << titulo << QSize(500, 900);
        // Narrower than the fixed panels: frames and pictures get no size, not a negative one.
        QTest::newRow(t + " tiny") << titulo << QSize(120, 90);
    }
}

// Works out each place again from the window's size. At 15 twips to the pixel, the margins of 120
// and 240 twips are 8 and 16 pixels.
void TstVentanasDibujo::disposicion() {
    QFETCH(QString, titulo);
    QFETCH(QSize, tamano);
    Abrir(titulo, tamano);
    const int W = tamano.width();
    const int H = tamano.height();
    auto px = [](int twips) { return Twips::APixeles(twips); };
    using std::max;

    // Only the width follows the window: 1000 − 8 − 16 = 976 pixels for a window 1000 wide.
    QCOMPARE(Control<QGroupBox>(*w_, "Frame1").geometry(),
             QRect(px(120), 0, max(0, W - px(120) - px(240)), px(1215)));
    const int frame1 = Control<QGroupBox>(*w_, "Frame1").width();
    // Not held at zero, unlike the sizes. A window 120 wide gives 120 − 145 − 16 = −41, so the
    // panel moves past the left edge and keeps its width.
    const int frame2 = W - px(2175) - px(240);
    QCOMPARE(Control<QGroupBox>(*w_, "Frame2").geometry(),
             QRect(frame2, px(1320), px(2175), max(0, H - px(1320) - px(480))));
    // Placed from the bottom of its frame, so it follows the frame's height. When that is 0 its y
    // is −41 − 8 = −49.
    QCOMPARE(Control<QPushButton>(*w_, "btnSalir").geometry(),
             QRect(px(120), Control<QGroupBox>(*w_, "Frame2").height() - px(615) - px(120),
                   px(1935), px(615)));
    QCOMPARE(Control<QLabel>(*w_, "lblModo").pos(), QPoint(frame1 - px(1095) - px(120), px(120)));
    // Placed from the right edge of Frame1. With a frame of 976 pixels the reading starts at 976 −
    // 57 − 8 = 911 and its caption at 911 − 25 − 8 = 878.
    for (const auto& [rotulo, lectura, arriba] :
         {std::tuple{&Control<QLabel>(*w_, "lblX"), &Control<QLabel>(*w_, "lblCoordenadaX"), 480},
          {&Control<QLabel>(*w_, "lblY"), &Control<QLabel>(*w_, "lblCoordenadaY"), 840}}) {
        QCOMPARE(lectura->pos(), QPoint(frame1 - px(855) - px(120), px(arriba)));
        QCOMPARE(rotulo->pos(), QPoint(lectura->x() - px(375) - px(120), px(arriba)));
    }

    Lienzo* tablero = &Control<Lienzo>(*w_, "Picture1");
    if (auto* escalas = dynamic_cast<frmEscalas*>(w_.get())) {
        // The two pictures are squares whose side depends on the width alone. For 1000 pixels
        // frame2 is 839, and (839 − 16) / 2 − 8 gives 403, the division dropping its half.
        const int lado = max(0, (frame2 - px(120) - px(120)) / 2 - px(120));
        QCOMPARE(tablero->geometry(), QRect(px(120), px(2160), lado, lado));
        QCOMPARE(Control<Lienzo>(*escalas, "Picture2").geometry(),
                 QRect(px(120) + lado + px(120), px(2160), lado, lado));
        // The labels hang from the pictures and not from the window's bottom edge: 144 + 403 + 8 =
        // 555 in a window 1000 wide.
        const int debajo = px(2160) + lado + px(120);
        QCOMPARE(Control<QLabel>(*escalas, "lblRealidad").geometry(),
                 QRect(px(120), debajo, lado, px(255)));
        QCOMPARE(Control<QLabel>(*escalas, "lblPlano").geometry(),
                 QRect(Control<Lienzo>(*escalas, "Picture2").x(), debajo, lado, px(255)));
        // The only frame here that ignores the window's size: it is neither stretched nor
        // narrowed.
        QCOMPARE(Control<QGroupBox>(*escalas, "frameEscalas").geometry(),
                 Twips::Rect(120, 1320, 9015, 735));
        // The caption stands in the frame's line, so the buttons below it lie inside; they
        // keep the application's style, which a style sheet on the frame would replace.
        QCOMPARE(Control<QGroupBox>(*escalas, "frameEscalas").contentsRect().top(), 8);
        QCOMPARE(Control<QPushButton>(*escalas, "Command3(0)").style(), QApplication::style());
        // A picture with no width has no scale worth comparing, so the smallest window skips this
        // check.
        if (lado > 0)
            QCOMPARE(Control<Lienzo>(*escalas, "Picture2").Escala(), QRectF(0, 0, 100, 100));
    } else {
        QCOMPARE(tablero->geometry(), QRect(px(120), px(1440), max(0, frame2 - px(120) - px(120)),
                                            max(0, H - px(1440) - px(480))));
    }
    // Keeps the tiny window out, where the ratio below would divide by zero.
    if (tablero->width() > 0 && tablero->height() > 0) {
        // 100 units across, a unit as tall as it is wide.
        const QRectF escala = tablero->Escala();
        QCOMPARE(escala.topLeft(), QPointF(0, 0));
        QVERIFY(qFuzzyCompare(escala.width(), 100.0));
        // A board of 823 x 572 pixels is 100 · 572 / 823 ≈ 69.5 units high. A square one is 100
        // units high.
        QVERIFY(std::abs(escala.height() - 100.0 * tablero->height() / tablero->width()) < 1e-3);
    }
}

// The rows count the even values of y on the board: a height of 69.5 units takes 0 to 68, which
// makes 35.
void TstVentanasDibujo::cuadricula_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QSize>("tamano");
    QTest::addColumn<int>("filas");
    // DIBUJAR at 1000 x 700: a board of 823 x 572 pixels, 69.5 units high.
    QTest::newRow("DIBUJAR wider than tall") << Nombres::Dibujar() << QSize(1000, 700) << 35;
    // 423 x 772 pixels, 182.5 units high: the table's rows end at y = 100.
    QTest::newRow("DIBUJAR taller than the table") << Nombres::Dibujar() << QSize(600, 900) << 51;
    // The square board is exactly 100 units high, so y = 100 is already off it and 50 rows remain,
    // 0 to 98.
    QTest::newRow("ESCALAS") << Nombres::Escalas() << QSize(1000, 700) << 50;
}

// Each grid point sets one pixel; nothing else is on a new board.
void TstVentanasDibujo::cuadricula() {
    QFETCH(QString, titulo);
    QFETCH(QSize, tamano);
    QFETCH(int, filas);
    Abrir(titulo, tamano);
    // "ESCALAS" sets the same grid on its plano, so both pictures are held to the same count of
    // rows.
    QList<Lienzo*> imagenes{&Control<Lienzo>(*w_, "Picture1")};
    if (auto* escalas = dynamic_cast<frmEscalas*>(w_.get()))
        imagenes.append(&Control<Lienzo>(*escalas, "Picture2"));
    for (Lienzo* imagen : imagenes) {
        QList<QPoint> esperados;
        for (int c = 0; c < 50; ++c)
            for (int r = 0; r < filas; ++r)
                esperados.append(Pixel(*imagen, QPointF(2 * c, 2 * r)));
        // The points were made column by column, while Oscuros() reads row by row.
        std::sort(esperados.begin(), esperados.end(), [](QPoint a, QPoint b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        });
        // The lists must agree in length as well, so two grid points falling on one pixel would
        // fail just as a stray pixel would.
        QCOMPARE(Oscuros(*imagen), esperados);
    }
    const TablaCuadricula& tabla = w_->tablero().Cuadricula();
    // The last point in use: for 35 rows it is (98, 68).
    QCOMPARE(tabla(49, filas - 1), (Punto{98, 2.0f * (filas - 1)}));
    // Column 50 is never reached: x = 100 is off the board.
    QCOMPARE(tabla(50, 0), (Punto{0, 0}));
}

void TstVentanasDibujo::redibujarMuestraLoGuardado_data() {
    Ventanas();
}

void TstVentanasDibujo::redibujarMuestraLoGuardado() {
    QFETCH(QString, titulo);
    Abrir(titulo);
    Dibujar();
    // Stray pixels: a line that no store holds, and the grid of a smaller board.
    Control<Lienzo>(*w_, "Picture1").GrosorPluma(3);
    // Drawn straight on the picture, past the board, so it leaves pixels without taking a slot in
    // the store.
    Control<Lienzo>(*w_, "Picture1").Linea({60, 50}, {90, 60});
    Control<Lienzo>(*w_, "Picture1").GrosorPluma(1);
    // The smaller board has fewer pixels to a unit, so the grid drawn at this size falls on other
    // pixels than that of the full size.
    w_->resize(900, 650);
    QTRY_COMPARE(w_->width(), 900);
    Control<QPushButton>(*w_, "btnCuadricula").click();
    w_->resize(1000, 700);
    QTRY_COMPARE(w_->width(), 1000);
    // The middle of the stray line is still inked after both changes of size, so "Redibujar"
    // really has something to remove.
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture1"), {75, 55}));

    Control<QPushButton>(*w_, "btnRedibujar").click();

    // The same board drawn by hand: the grid, the two lines and the circle, 2 pixels wide.
    Lienzo referencia;
    // The roles choose the colours, so they are copied before Limpiar() fills the picture.
    // Otherwise the two images could differ in colour alone.
    referencia.setBackgroundRole(Control<Lienzo>(*w_, "Picture1").backgroundRole());
    referencia.setForegroundRole(Control<Lienzo>(*w_, "Picture1").foregroundRole());
    referencia.resize(Control<Lienzo>(*w_, "Picture1").size());
    referencia.FijarEscala(Control<Lienzo>(*w_, "Picture1").Escala());
    referencia.Limpiar();
    for (int x = 0; x < 100; x += 2)
        for (int y = 0; y < w_->tablero().Alto(); y += 2)
            referencia.Punto(QPointF(x, y));
    // Set only after the grid, so the points are made with the pen that a new Lienzo starts with.
    referencia.GrosorPluma(2);
    for (const Segmento& s : LineasDibujadas)
        referencia.Linea(s.desde, s.hasta);
    referencia.Circulo(CirculoDibujado.centro, CirculoDibujado.radio);
    // The picture behind the widget may be larger than the widget, so only the part that shows is
    // compared.
    const QRect visible(QPoint(0, 0), Control<Lienzo>(*w_, "Picture1").size());
    QCOMPARE(Control<Lienzo>(*w_, "Picture1").Imagen().copy(visible),
             referencia.Imagen().copy(visible));
    QVERIFY(Control<QLabel>(*w_, "lblModo").text().isEmpty());
}

void TstVentanasDibujo::modosYBotonDerecho_data() {
    Ventanas();
}

// The twin buttons and the mode label follow the board's mode, whatever changed it.
void TstVentanasDibujo::modosYBotonDerecho() {
    QFETCH(QString, titulo);
    Abrir(titulo);
    // Reads the mode as the user sees it: the label, then which button of each pair is showing.
    // "Anular" means that this kind of drawing is under way.
    auto estado = [this] {
        return QStringList{
            Control<QLabel>(*w_, "lblModo").text(),
            Control<QPushButton>(*w_, "btnDibujar").isVisible() ? "Dibujar" : "Anular dibujar",
            Control<QPushButton>(*w_, "btnDibujarCirculo").isVisible() ? "Círculo"
                                                                       : "Anular circulo"};
    };
    // With no mode set the right button starts drawing lines. With one set it ends it, as the same
    // click does further down.
    Clic(&Control<Lienzo>(*w_, "Picture1"), {20, 20}, Qt::RightButton);
    QCOMPARE(estado(), (QStringList{"Dibujar", "Anular dibujar", "Círculo"}));
    Control<QPushButton>(*w_, "btnDibujarCirculo").click();
    QCOMPARE(estado(), (QStringList{"Círculo", "Dibujar", "Anular circulo"}));
    Clic(&Control<Lienzo>(*w_, "Picture1"), {20, 20});
    QCOMPARE(w_->tablero().XInicial(), 20.0f);
    Clic(&Control<Lienzo>(*w_, "Picture1"), {20, 20}, Qt::RightButton);
    QCOMPARE(estado(), (QStringList{"", "Dibujar", "Círculo"}));
    // Ending the mode also forgets the click at (20, 20), so it cannot become the centre of a
    // later circle.
    QCOMPARE(w_->tablero().XInicial(), -1.0f);
    // From here the modes replace each other directly, with no need to end one before choosing the
    // next.
    Control<QPushButton>(*w_, "btnSeleccionar").click();
    QCOMPARE(estado(), (QStringList{"Seleccionar", "Dibujar", "Círculo"}));
    Control<QPushButton>(*w_, "btnBorrar").click();
    QCOMPARE(estado(), (QStringList{"Borrar", "Dibujar", "Círculo"}));
    Control<QPushButton>(*w_, "btnDibujar").click();
    Control<QPushButton>(*w_, "btnAnularDibujar").click();
    QCOMPARE(estado(), (QStringList{"", "Dibujar", "Círculo"}));

    // Deleting by two clicks repaints the board without the element.
    Dibujar();
    // (21, 10) lies on the first line but on no grid point, because 21 is odd. Ink at (20, 10)
    // would prove nothing.
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture1"), {21, 10}));
    Control<QPushButton>(*w_, "btnBorrar").click();
    // The line is named by its two ends, in the opposite order to the one it was drawn in. (30,
    // 10) is also an end of the second line, which must stay.
    Clic(&Control<Lienzo>(*w_, "Picture1"), {30, 10});
    Clic(&Control<Lienzo>(*w_, "Picture1"), {10, 10});
    QVERIFY(!Tinta(Control<Lienzo>(*w_, "Picture1"), {21, 10}));
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture1"), {30, 15}));
    Control<QPushButton>(*w_, "btnLimpiar").click();
    QCOMPARE(estado(), (QStringList{"", "Dibujar", "Círculo"}));
    QCOMPARE(w_->tablero().Contenido(), Dibujo{});
    QVERIFY(!Tinta(Control<Lienzo>(*w_, "Picture1"), {30, 15}));
}

// Lines and circles have separate stores and treat the refused click differently, so each window
// runs both.
void TstVentanasDibujo::almacenLleno_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("circulos");
    for (const QString& titulo : {Nombres::Dibujar(), Nombres::Escalas()}) {
        QTest::newRow(qPrintable(titulo + " lines")) << titulo << false;
        QTest::newRow(qPrintable(titulo + " circles")) << titulo << true;
    }
}

// The 51st element is neither drawn nor stored, the user is told, and the chain goes on.
void TstVentanasDibujo::almacenLleno() {
    QFETCH(QString, titulo);
    QFETCH(bool, circulos);
    Abrir(titulo);
    Lienzo* tablero = &Control<Lienzo>(*w_, "Picture1");
    if (circulos) {
        Control<QPushButton>(*w_, "btnDibujarCirculo").click();
        // The same circle fifty times, of radius 2: equal elements are not merged, and each takes
        // a slot.
        for (int i = 0; i < 50; ++i) {
            Clic(tablero, {50, 30});
            Clic(tablero, {52, 30});
        }
        // The 51st circle has its centre at (20, 40) and a radius of 4, away from the other fifty
        // so that its ink could be told apart.
        Clic(tablero, {20, 40});
        Clic(tablero, {20, 44});
    } else {
        Control<QPushButton>(*w_, "btnDibujar").click();
        // The first click only sets the start, so 51 clicks make 50 lines. The last runs from (20,
        // 10) back to (10, 10), hence the 20 expected as X1 of slot 50.
        for (int i = 0; i < 51; ++i)
            Clic(tablero, {i % 2 == 0 ? 10.0 : 20.0, 10});
        Clic(tablero, {10, 40});
    }
    // The message comes once, for the element that did not fit, and not when the last free slot is
    // filled.
    QCOMPARE(dialogos_.vistos.size(), 1);
    QCOMPARE(dialogos_.vistos[0].titulo, titulo);
    QCOMPARE(dialogos_.vistos[0].texto, MensajesDibujo::AlmacenLleno());
    const Dibujo& d = w_->tablero().Contenido();
    for (int slot = 1; slot <= 50; ++slot)
        QVERIFY(circulos ? d.Circulos.Ocupado(slot) : d.Lineas.Ocupado(slot));
    QCOMPARE(circulos ? d.Circulos(50).X : d.Lineas(50).X1, circulos ? 50.0f : 20.0f);
    // Off the grid's points, on what the 51st would have drawn.
    QVERIFY(!Tinta(*tablero, circulos ? QPointF(22.4, 43.2) : QPointF(10, 25)));
    if (circulos) {
        // A refused circle uses up its centre, so the next click sets a new one.
        QCOMPARE(w_->tablero().XInicial(), -1.0f);
    } else {
        // A refused line still moves the start to its end, as a stored one does.
        QCOMPARE(w_->tablero().XInicial(), 10.0f);
        QCOMPARE(w_->tablero().YInicial(), 40.0f);
    }
}

void TstVentanasDibujo::lectura_data() {
    Ventanas();
}

// The raw position, not snapped, with two decimals in the regional format.
void TstVentanasDibujo::lectura() {
    QFETCH(QString, titulo);
    // Set before the window opens. The decimal comma of this locale tells regional formatting
    // apart from a plain conversion, which would write a point.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Abrir(titulo);
    const QPointF lugar(12.3, 7.7);
    // The mouse can only stand on whole pixels, so the position sent is rounded and the reading
    // may differ slightly from the place asked for.
    QTest::mouseMove(&Control<Lienzo>(*w_, "Picture1"),
                     Control<Lienzo>(*w_, "Picture1").APixeles(lugar).toPoint());
    const QRegularExpression forma(QStringLiteral("^\\d+,\\d\\d$"));
    for (const auto& [rotulo, valor] :
         {std::pair{&Control<QLabel>(*w_, "lblCoordenadaX"), lugar.x()},
          std::pair{&Control<QLabel>(*w_, "lblCoordenadaY"), lugar.y()}}) {
        // Waits, because the movement may reach the window only through the event loop.
        QTRY_VERIFY2(forma.match(rotulo->text()).hasMatch(), qPrintable(rotulo->text()));
        const double leido = QLocale().toDouble(rotulo->text());
        // Within the pixel that the position falls in.
        QVERIFY2(std::abs(leido - valor) <= 100.0 / Control<Lienzo>(*w_, "Picture1").width() + 0.01,
                 qPrintable(rotulo->text()));
    }
    QVERIFY(Control<QLabel>(*w_, "lblCoordenadaX").text() != QStringLiteral("12,00"));
}

void TstVentanasDibujo::activacion_data() {
    Ventanas();
}

// Coming back from another window sets the grid and ends a chain of lines; coming back from a
// message box or any other dialog does neither.
void TstVentanasDibujo::activacion() {
    QFETCH(QString, titulo);
    Abrir(titulo);
    // The window must be active from the start, so that each later activation is a return from the
    // other window.
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    Control<QPushButton>(*w_, "btnDibujar").click();
    Clic(&Control<Lienzo>(*w_, "Picture1"), {10, 10});
    auto* escalas = dynamic_cast<frmEscalas*>(w_.get());
    Lienzo* plano = escalas ? &Control<Lienzo>(*escalas, "Picture2") : nullptr;

    // Hides the other window only after this one is active again, so it is activateWindow() that
    // brings the focus back and not the closing.
    auto volverDe = [this](QWidget& otra) {
        otra.show();
        otra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otra));
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        otra.hide();
    };
    // Clears the pixels only: the store and the pending start remain. A grid point seen afterwards
    // must have been set by the activation.
    auto limpiar = [&] {
        Control<Lienzo>(*w_, "Picture1").Limpiar();
        if (plano)
            plano->Limpiar();
    };

    limpiar();
    // A bare QDialog stands for message boxes and other dialogs. The chain keeps its start and the
    // cleared picture stays empty.
    QDialog dialogo;
    volverDe(dialogo);
    QCOMPARE(w_->tablero().XInicial(), 10.0f);
    QVERIFY(!Tinta(Control<Lienzo>(*w_, "Picture1"), {50, 50}));

    // A plain QWidget without a parent is a window of its own and not a dialog, which is all that
    // differs from the case above.
    QWidget otraVentana;
    otraVentana.resize(200, 100);
    volverDe(otraVentana);
    QCOMPARE(w_->tablero().XInicial(), -1.0f);
    QCOMPARE(w_->tablero().YInicial(), -1.0f);
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture1"), {50, 50}));
    if (plano)
        QVERIFY(Tinta(*plano, {50, 50}));
    // The next click starts a new chain.
    Clic(&Control<Lienzo>(*w_, "Picture1"), {30, 10});
    // Had the chain survived, this click would have stored a line from (10, 10) to (30, 10) in
    // slot 1.
    QVERIFY(!w_->tablero().Contenido().Lineas.Ocupado(1));
}

void TstVentanasDibujo::guardarYCargar_data() {
    Ventanas();
}

void TstVentanasDibujo::guardarYCargar() {
    QFETCH(QString, titulo);
    Abrir(titulo);
    Dibujar();
    // A copy and not a reference, since the board is emptied and loaded again before the
    // comparison.
    const Dibujo dibujado = w_->tablero().Contenido();
    QVERIFY(dibujado.Lineas.Ocupado(2) && dibujado.Circulos.Ocupado(1));
    QCOMPARE(dibujado.Circulos(1).Radio, 10.0f);

    // The click on "Guardar fichero" asks for the name before it returns, so the answer must
    // already be waiting.
    dialogos_.entradas.enqueue(QStringLiteral("Mi dibujo"));
    Control<QPushButton>(*w_, "btnGuardar").click();
    QCOMPARE(dialogos_.Mensajes(), QStringList{Mensajes::FicheroCreado()});
    QCOMPARE(dialogos_.vistos.first().titulo, titulo);
    QCOMPARE(dialogos_.vistos.last().titulo, titulo);
    // Reads the file without the window, so an error made alike in saving and loading by the
    // window cannot hide.
    QCOMPARE(FicheroDibujo::Leer(CarpetaDibujos() + QStringLiteral("Mi dibujo.txt")),
             std::optional<Dibujo>(dibujado));
    // The new name joins the list at once, but the box stays empty and does not select it.
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").count(), 1);
    QVERIFY(Control<QComboBox>(*w_, "cboPieza").currentText().isEmpty());

    Control<QPushButton>(*w_, "btnLimpiar").click();
    QCOMPARE(w_->tablero().Contenido(), Dibujo{});
    QVERIFY(!Tinta(Control<Lienzo>(*w_, "Picture1"), {21, 10}));
    // A chain under way goes on after loading.
    Control<QPushButton>(*w_, "btnDibujar").click();
    // Leaves a start at (70, 40) that loading must not touch.
    Clic(&Control<Lienzo>(*w_, "Picture1"), {70, 40});

    // With nothing selected, a step forward takes the first name of the list.
    Control<QPushButton>(*w_, "btnMover(1)").click();
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").currentText(), QStringLiteral("Mi dibujo"));
    Control<QPushButton>(*w_, "btnCargar").click();
    QCOMPARE(w_->tablero().Contenido(), dibujado);
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture1"), {21, 10}));
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture1"), BordeCirculo));
    QCOMPARE(w_->tablero().XInicial(), 70.0f);
    Clic(&Control<Lienzo>(*w_, "Picture1"), {80, 40});
    // The loaded drawing fills slots 1 and 2, so the line that ends the waiting chain goes to slot
    // 3.
    QCOMPARE(w_->tablero().Contenido().Lineas(3).X1, 70.0f);
    // Still only the message of the saving: a successful load says nothing.
    QCOMPARE(dialogos_.Mensajes().size(), 1);
}

void TstVentanasDibujo::ficheroRechazado_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("lineas");
    // Each line is a number, so this row is about the length of the file and not about reading a
    // field.
    QStringList corto(649, QStringLiteral("-1"));
    QStringList noNumero = FicheroDibujo::Escribir(Dibujo{});
    // Index 2 is the first coordinate of the first line slot, after its Grosor at index 1. The
    // file keeps its full length, so only this field is wrong.
    noNumero[2] = QStringLiteral("diez");
    for (const QString& titulo : {Nombres::Dibujar(), Nombres::Escalas()}) {
        QTest::newRow(qPrintable(titulo + " short")) << titulo << corto;
        QTest::newRow(qPrintable(titulo + " not a number")) << titulo << noNumero;
    }
}

// One message and the board as it was: nothing of the file is shown or kept.
void TstVentanasDibujo::ficheroRechazado() {
    QFETCH(QString, titulo);
    QFETCH(QStringList, lineas);
    QVERIFY(TextoFichero::EscribirLineas(CarpetaDibujos() + QStringLiteral("Roto.txt"), lineas));
    Abrir(titulo);
    // The board must hold something, or a load that emptied it before failing would go unnoticed.
    Dibujar();
    const Dibujo antes = w_->tablero().Contenido();
    const QImage imagen = Control<Lienzo>(*w_, "Picture1").Imagen();
    // Typed and not chosen, because the file was written directly and its name is not in the list.
    Control<QComboBox>(*w_, "cboPieza").setEditText(QStringLiteral("Roto"));
    Control<QPushButton>(*w_, "btnCargar").click();
    QCOMPARE(dialogos_.vistos.size(), 1);
    QCOMPARE(dialogos_.vistos[0].titulo, titulo);
    QCOMPARE(dialogos_.vistos[0].texto, Mensajes::FicheroNoValido());
    QCOMPARE(w_->tablero().Contenido(), antes);
    QCOMPARE(Control<Lienzo>(*w_, "Picture1").Imagen(), imagen);
}

void TstVentanasDibujo::nombreVacio_data() {
    Ventanas();
}

// These windows say so when no drawing is named, for loading and for deleting alike.
void TstVentanasDibujo::nombreVacio() {
    QFETCH(QString, titulo);
    Abrir(titulo);
    // The box is empty when the window opens, so both buttons act without a name. The third click
    // uses a name that has no file, which gives another message.
    Control<QPushButton>(*w_, "btnCargar").click();
    Control<QPushButton>(*w_, "btnEliminar").click();
    Control<QComboBox>(*w_, "cboPieza").setEditText(QStringLiteral("Ninguno"));
    Control<QPushButton>(*w_, "btnCargar").click();
    QCOMPARE(dialogos_.Mensajes(),
             (QStringList{Mensajes::NingunFichero(), Mensajes::NingunFichero(),
                          Mensajes::FicheroNoExiste()}));
    for (const DialogosGuion::Visto& visto : dialogos_.vistos)
        QCOMPARE(visto.titulo, titulo);
}

// One folder, one catalogue and one format: a drawing saved in either window loads in the
// other, on the board only.
void TstVentanasDibujo::deUnaVentanaALaOtra() {
    Abrir(Nombres::Dibujar());
    Dibujar();
    const Dibujo deDibujar = w_->tablero().Contenido();
    dialogos_.entradas.enqueue(QStringLiteral("D"));
    Control<QPushButton>(*w_, "btnGuardar").click();
    // The first window goes before the second opens, so the drawing can only have passed through
    // the files.
    w_.reset();

    Abrir(Nombres::Escalas());
    auto* escalas = static_cast<frmEscalas*>(w_.get());
    // Taken before loading, to show later that the plano is left as it was.
    const QImage plano = Control<Lienzo>(*escalas, "Picture2").Imagen();
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").count(), 1);
    Control<QPushButton>(*w_, "btnMover(1)").click();
    Control<QPushButton>(*w_, "btnCargar").click();
    QCOMPARE(w_->tablero().Contenido(), deDibujar);
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture1"), {21, 10}));
    QCOMPARE(Control<Lienzo>(*escalas, "Picture2").Imagen(), plano);
    Control<QPushButton>(*w_, "btnSeleccionar").click();
    // Two opposite corners of the selection. The area from (8, 8) to (32, 22) holds both lines
    // whole, while the circle, which spans 40 to 60 across, lies outside.
    Clic(&Control<Lienzo>(*w_, "Picture1"), {8, 8});
    Clic(&Control<Lienzo>(*w_, "Picture1"), {32, 22});
    const Dibujo deEscalas = w_->tablero().Contenido();
    QVERIFY(!deEscalas.Lineas.Ocupado(1) && deEscalas.Circulos.Ocupado(1));
    dialogos_.entradas.enqueue(QStringLiteral("E"));
    Control<QPushButton>(*w_, "btnGuardar").click();
    w_.reset();

    Abrir(Nombres::Dibujar());
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").count(), 2);
    Control<QComboBox>(*w_, "cboPieza").setEditText(QStringLiteral("E"));
    Control<QPushButton>(*w_, "btnCargar").click();
    // Whole contents are compared, so the freed line slots must come back free and the circle must
    // still be in its slot.
    QCOMPARE(w_->tablero().Contenido(), deEscalas);
    QCOMPARE(dialogos_.Mensajes(),
             (QStringList{Mensajes::FicheroCreado(), Mensajes::FicheroCreado()}));
}

// The index is the option's place in the menu, which also forms the name of its button, such as
// Command1(2).
void TstVentanasDibujo::reabrirTrasSalir_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("indice");
    QTest::addColumn<bool>("modal");
    QTest::newRow("DIBUJAR") << Nombres::Dibujar() << 2 << false;
    QTest::newRow("ESCALAS") << Nombres::Escalas() << 5 << true;
}

void TstVentanasDibujo::reabrirTrasSalir() {
    QFETCH(QString, titulo);
    QFETCH(int, indice);
    QFETCH(bool, modal);
    // A QPointer turns null when its window is deleted, which is how the test sees that closing
    // destroys it. The list is declared before the menu, whose callback refers to it, and so
    // outlives it.
    std::vector<QPointer<VentanaDibujo>> hechas;
    frmPrincipal menu({{static_cast<OpcionMenu>(indice),
                        {.crear =
                             [&] {
                                 // release() gives up the ownership: no pointer in this test
                                 // deletes the window.
                                 hechas.emplace_back(Crear(titulo).release());
                                 return hechas.back().data();
                             },
                         .modal = modal}}},
                      true);
    menu.show();
    auto& entrada = Control<QAbstractButton>(menu, QStringLiteral("Command1(%1)").arg(indice));
    entrada.click();
    // click() has returned with the window open, for the modal one too, so the menu does not wait
    // for it to close.
    QCOMPARE(hechas.size(), 1);
    QPointer<VentanaDibujo> primera = hechas.back();
    QVERIFY(primera);
    QCOMPARE(primera->isModal(), modal);
    QVERIFY(QTest::qWaitForWindowExposed(primera));
    Control<QPushButton>(*primera, "btnDibujar").click();
    Clic(&Control<Lienzo>(*primera, "Picture1"), {10, 10});
    Clic(&Control<Lienzo>(*primera, "Picture1"), {20, 10});
    QVERIFY(primera->tablero().Contenido().Lineas.Ocupado(1));
    QVERIFY(Tinta(Control<Lienzo>(*primera, "Picture1"), {15, 10}));

    Control<QPushButton>(*primera, "btnSalir").click();
    // Waits, since the window may be deleted only when control returns to the event loop.
    QTRY_VERIFY(!primera);
    entrada.click();
    // The menu asks for a new window instead of showing the old one again, so nothing drawn before
    // can come back.
    QCOMPARE(hechas.size(), 2);
    VentanaDibujo* segunda = hechas.back();
    QVERIFY(segunda);
    QVERIFY(QTest::qWaitForWindowExposed(segunda));
    QCOMPARE(segunda->tablero().Contenido(), Dibujo{});
    QVERIFY(Control<QLabel>(*segunda, "lblModo").text().isEmpty());
    QVERIFY(Control<QPushButton>(*segunda, "btnDibujar").isVisible());
    QVERIFY(!Tinta(Control<Lienzo>(*segunda, "Picture1"), {15, 10}));
    segunda->close();
}

void TstVentanasDibujo::dibujosDistribuidos_data() {
    Ventanas();
}

// Every drawing shipped with the program is listed and loads whole in either window.
void TstVentanasDibujo::dibujosDistribuidos() {
    QFETCH(QString, titulo);
    // Reads the program's own data folder and not the temporary one, so this test must load only
    // and never save or delete.
    const std::unique_ptr<VentanaDibujo> w = Crear(titulo, QStringLiteral(KALDOVIA_DATOS "/"));
    // With an empty list the loop below would check nothing and the test would pass.
    QVERIFY(Control<QComboBox>(*w, "cboPieza").count() >= 1);
    for (int i = 0; i < Control<QComboBox>(*w, "cboPieza").count(); ++i) {
        // The first step takes the first name and each further one the next, so as many steps as
        // names visit the whole list.
        Control<QPushButton>(*w, "btnMover(1)").click();
        Control<QPushButton>(*w, "btnCargar").click();
        // Asks for a line in slot 1, so a shipped drawing made of circles alone would fail here.
        QVERIFY2(w->tablero().Lineas().Ocupado(1),
                 qPrintable(Control<QComboBox>(*w, "cboPieza").currentText()));
    }
    // A refused file leaves the previous drawing on the board, where slot 1 would still be in use.
    // The absence of messages rules that out.
    QVERIFY(dialogos_.vistos.isEmpty());
}

void TstVentanasDibujo::discoLleno_data() {
    Ventanas();
}

// Saving on a full disk says so, titled with the window's caption, and changes no file.
void TstVentanasDibujo::discoLleno() {
    QFETCH(QString, titulo);
    // A local object, so the disk lasts until this function ends and everything on it must be
    // finished by then.
    const FallosReales::DiscoPequeno disco;
    if (!disco.Montado())
        QSKIP("mounting a small tmpfs needs root");
    const QString carpeta = disco.Ruta() + QStringLiteral("dibujo/");
    QVERIFY(QDir(disco.Ruta()).mkdir(QStringLiteral("dibujo")));
    // Written while there is still room, so that saving has an existing list it could damage.
    QVERIFY(TextoFichero::EscribirLineas(carpeta + QStringLiteral("Piezas.txt"),
                                         {QStringLiteral("Casa")}));
    // The window opens before the disk is filled, so only the saving meets the lack of space.
    w_ = Crear(titulo, disco.Ruta());
    QVERIFY(disco.Llenar());
    // Taken after filling, so the comparison covers only what the saving does, to the list as much
    // as to the new drawing.
    const Ficheros antes = Contenido(carpeta);
    dialogos_.entradas.enqueue(QStringLiteral("Nuevo"));
    Control<QPushButton>(*w_, "btnGuardar").click();
    QCOMPARE(dialogos_.Mensajes(), QStringList{Mensajes::NoSePuedeGuardar()});
    QCOMPARE(dialogos_.vistos.last().titulo, titulo);
    QCOMPARE(Contenido(carpeta), antes);
    // Not left to cleanup(), which runs after this function has returned and the disk object is
    // gone.
    w_.reset();
}

// Expands to a main() that makes the application and runs the slots in the order of their
// declaration. It needs only the class, so slots may be defined after it.
QTEST_MAIN(TstVentanasDibujo)
void TstVentanasDibujo::leyendaQueCabe_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("ancho"); // twips
    QTest::addColumn<bool>("menor");
    // The words fit one by one although the caption does not fit one line: the type stays.
    QTest::newRow("wrapped caption") << QStringLiteral("Anular Dibujar Circulo") << 1095 << false;
    // A button of 450 twips is 30 pixels wide, and a single word offers no place to wrap.
    QTest::newRow("one word wider than the button")
        << QStringLiteral("Superposiciones") << 450 << true;
}

// A caption wraps between its words; the type is made smaller only when a word alone would be
// cut off, and then until it fits or the type is 6 points.
void TstVentanasDibujo::leyendaQueCabe() {
    QFETCH(QString, texto);
    QFETCH(int, ancho);
    QFETCH(bool, menor);
    QWidget padre;
    // Has no icon and is never shown: the font is already chosen when the constructor returns.
    const BotonGrafico boton(texto, {}, &padre, Twips::Rect(0, 0, ancho, 855));
    // The parent's font is the size the button starts from, so it serves as the measure of whether
    // the type was reduced.
    const QFont original = padre.font();
    QCOMPARE(boton.font().pointSizeF() < original.pointSizeF(), menor);
    const QFontMetrics medidas(boton.font());
    // Measured word by word in the button's final font. At 6 points a word may still be too wide,
    // since the type gets no smaller.
    for (const QString& palabra : texto.split(u' '))
        QVERIFY2(medidas.horizontalAdvance(palabra) < boton.width() ||
                     boton.font().pointSizeF() == 6,
                 qPrintable(palabra));
    // Keeps the first row meaningful: its caption must be too long for one line in the original
    // type, or the test would pass without any wrapping.
    QVERIFY(QFontMetrics(original).horizontalAdvance(texto) > boton.width() || menor);
}

#include "tst_ventanasdibujo.moc"
