/*
 * Checks the drawing board by driving it as a user would: pressing its buttons, clicking on it,
 * and comparing the drawing orders it returns, its stored lines and circles, and its waiting
 * point. Most cases start from a board that has been sized and given its grid, because clicks snap
 * to that grid. Elements are written as short texts that serve both to fill the slots and to
 * compare them, and orders are compared as texts too. A waiting point of "-1 -1" means that no
 * click is pending. The last test plays orders onto a recording surface instead of a real one.
 */
#include "OrdenesTexto.h"
#include "base/SuperficieDibujo.h"
#include "models/drawing/Reproducir.h"
#include "models/drawing/Tablero.h"

#include <QPointF>
#include <QTest>

using namespace OrdenesTexto;

// addColumn and QFETCH carry their values through Qt's meta-type system, so the enums used as test
// columns are declared to it. The macro has to stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(Boton)
Q_DECLARE_METATYPE(BotonRaton)
Q_DECLARE_METATYPE(ModoTablero)

namespace {

// The board of the designed "DIBUJAR" window, 8055 x 4815 twips: 100 x 59.78 units, 50
// columns and 30 rows of grid points, as the first activation leaves it.
Tablero Preparado() {
    // The size must come before the grid: the number of rows follows from the height, 4815 / 8055
    // * 100 = 59.78, which gives rows at 0, 2 ... 58. The orders returned by MostrarCuadricula are
    // dropped, since the tests only need the filled table.
    Tablero t;
    t.FijarTamano(8055, 4815);
    t.MostrarCuadricula();
    return t;
}

// A left press at a position in board units. The point need not lie on the grid, as the board
// snaps it before use.
Respuesta Clic(Tablero& t, QPointF p) {
    return t.PulsarRaton(BotonRaton::Izquierdo, static_cast<float>(p.x()),
                         static_cast<float>(p.y()));
}

// Slots from texts "slot: x1 y1 x2 y2" and "slot: x y radio".
Dibujo Desde(const QStringList& lineas, const QStringList& circulos = {}) {
    // Turns "4: 30 30 40 40" into 4, 30, 30, 40, 40. Fields must be separated by exactly one space
    // and none may be left out, because the callers index the list directly. The text is copied
    // first since remove() changes the string it is called on.
    const auto campos = [](const QString& texto) {
        const QStringList partes = QString(texto).remove(u':').split(u' ');
        QList<float> valores;
        for (const QString& p : partes)
            valores << p.toFloat();
        return valores;
    };
    // Slots that no text names keep the state of a fresh Dibujo, so gaps such as 1, 2, 4 can be
    // set up on purpose.
    Dibujo d;
    for (const QString& texto : lineas) {
        const QList<float> v = campos(texto);
        d.Lineas.Fijar(static_cast<int>(v[0]), L(v[1], v[2], v[3], v[4]));
    }
    for (const QString& texto : circulos) {
        const QList<float> v = campos(texto);
        d.Circulos.Fijar(static_cast<int>(v[0]), C(v[1], v[2], v[3]));
    }
    return d;
}

// The waiting point as one text, "-1 -1" when there is none, so that a single comparison covers
// both coordinates.
QString Pendiente(const Tablero& t) {
    return N(t.XInicial()) + u' ' + N(t.YInicial());
}

// Names are added in a fixed order, so two states can be compared as plain strings. A button
// missing from the text is a hidden one.
QString Visibles(const EstadoBotones& b) {
    QStringList nombres;
    if (b.btnDibujar)
        nombres << QStringLiteral("btnDibujar");
    if (b.btnAnularDibujar)
        nombres << QStringLiteral("btnAnularDibujar");
    if (b.btnDibujarCirculo)
        nombres << QStringLiteral("btnDibujarCirculo");
    if (b.btnAnularDibujarCirculo)
        nombres << QStringLiteral("btnAnularDibujarCirculo");
    return nombres.join(u' ');
}

// The buttons of a board where nothing is being drawn: both ways to start are offered and neither
// way to cancel.
const QString Reposo = QStringLiteral("btnDibujar btnDibujarCirculo");

// Records what it is asked to do; it is a board 100 units square of 1000 pixels.
class SuperficieGrabada : public SuperficieDibujo {
public:
    QStringList hechos;
    // The scale calls are recorded as well, though playing orders should make none: a stray one
    // would show up in the list and break the comparison.
    void FijarEscala(const QRectF&) override { hechos << QStringLiteral("escala"); }
    void EscalaPixeles() override { hechos << QStringLiteral("pixeles"); }
    QRectF Escala() const override { return {0, 0, 100, 100}; }
    // 100 units over 1000 pixels give 0.1 units to a pixel.
    MarcoDibujo Marco() const override { return {Escala(), 0.1}; }
    void Limpiar() override { hechos << QStringLiteral("limpiar"); }
    void GrosorPluma(int pixeles) override { hechos << QStringLiteral("grosor %1").arg(pixeles); }
    void Punto(QPointF p) override {
        hechos << QStringLiteral("punto %1 %2").arg(p.x()).arg(p.y());
    }
    void Linea(QPointF a, QPointF b) override {
        hechos << QStringLiteral("linea %1 %2 %3 %4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
    }
    void Circulo(QPointF c, double radio) override {
        hechos << QStringLiteral("circulo %1 %2 %3").arg(c.x()).arg(c.y()).arg(radio);
    }
};

} // namespace

class TstTablero : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests and calls a slot ending in _data first to supply the
    // rows of the test with the same name.
    void cuadricula_data();
    void cuadricula();
    void ajustar_data();
    void ajustar();
    void cadena_data();
    void cadena();
    void primerSlotLibre();
    void circulo_data();
    void circulo();
    void almacenLleno_data();
    void almacenLleno();
    void borrarElemento_data();
    void borrarElemento();
    void borrarSeleccion_data();
    void borrarSeleccion();
    void borradoRepinta_data();
    void borradoRepinta();
    void botones_data();
    void botones();
    void botonDerecho_data();
    void botonDerecho();
    void borrarTodo();
    void redibujarYCuadricula();
    void cargar();
    void reproducir();

private:
    // Kept out of the slots so that Qt Test does not run it as a test of its own; two of the tests
    // share it.
    void Borrar(Boton modo);
};

// The width is fixed at 100 units and the height follows the proportions: 1000 x 25 gives 2.5. A
// row exists where its y lies below the height, so 2.5 holds the rows at 0 and 2, and a height of
// 100 holds 50 rows, the last at 98. The table caps the count at 51, whatever the height. A size
// without a usable width or height leaves the initial 100 x 100.
void TstTablero::cuadricula_data() {
    QTest::addColumn<double>("anchoExterior");
    QTest::addColumn<double>("altoExterior");
    QTest::addColumn<float>("alto");
    QTest::addColumn<int>("filas");
    QTest::newRow("designed board, wider than tall") << 8055.0 << 4815.0 << 59.776536f << 30;
    QTest::newRow("square") << 4095.0 << 4095.0 << 100.0f << 50;
    QTest::newRow("just over two rows") << 1000.0 << 25.0 << 2.5f << 2;
    QTest::newRow("taller than the table holds") << 1000.0 << 1200.0 << 120.0f << 51;
    QTest::newRow("no size keeps the scale") << 0.0 << -300.0 << 100.0f << 50;
}

void TstTablero::cuadricula() {
    QFETCH(double, anchoExterior);
    QFETCH(double, altoExterior);
    QFETCH(float, alto);
    QFETCH(int, filas);
    Tablero t;
    t.FijarTamano(anchoExterior, altoExterior);
    // QCOMPARE compares floats with a small tolerance, so the height in the table need not match
    // the computed one to the last bit.
    QCOMPARE(t.Ancho(), 100.0f);
    QCOMPARE(t.Alto(), alto);

    // DibujarCuadricula both fills the table and returns the orders that show it; these must be
    // points only, which is why the list of strokes is empty.
    const Ordenes ordenes = t.DibujarCuadricula();
    QCOMPARE(Trazos(ordenes), QStringList());
    QCOMPARE(Puntos(ordenes), 50 * filas);
    float mayorX = 0;
    float mayorY = 0;
    for (const OrdenDibujo& o : ordenes) {
        // std::get throws if an order is not a point, so this also guards the kind of each order.
        const FijarPunto p = std::get<FijarPunto>(o);
        mayorX = std::max(mayorX, p.X);
        mayorY = std::max(mayorY, p.Y);
    }
    // Points are 2 units apart from 0, so column 49 lies at 98 and row filas - 1 at twice its
    // index.
    QCOMPARE(mayorX, 98.0f);
    QCOMPARE(mayorY, 2.0f * (filas - 1));

    const TablaCuadricula& tabla = t.Cuadricula();
    // The table is indexed by column, then row. The outer parentheses keep the commas within the
    // braces from splitting the macro's arguments.
    QCOMPARE(tabla(49, filas - 1), (Punto{98, 2.0f * (filas - 1)}));
    QCOMPARE(tabla(10, 1), (Punto{20, 2}));
    // Column 50 and the rows below the board are never written.
    QCOMPARE(tabla(50, 0), Punto{});
    // With 51 rows the table is full and has no row below the board to look at.
    if (filas < TablaCuadricula::Tamano)
        QCOMPARE(tabla(3, filas), Punto{});
}

// The expected values follow two steps: round to a whole number with halves going to the even one,
// then move an odd result up to the next even one. So 0.6 becomes 1 and then 2, while 2.5 becomes
// 2 and stays; 3.4 becomes 3 and then 4. Results outside the grid are held at its nearest row or
// column: 99.7 becomes 100, past column 49, and ends at 98.
void TstTablero::ajustar_data() {
    QTest::addColumn<double>("altoExterior");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("X");
    QTest::addColumn<float>("Y");
    const double designado = 4815;
    QTest::newRow("0.4") << designado << 0.4f << 0.4f << 0.0f << 0.0f;
    QTest::newRow("0.6") << designado << 0.6f << 0.6f << 2.0f << 2.0f;
    QTest::newRow("2.5, a half to even") << designado << 2.5f << 2.5f << 2.0f << 2.0f;
    QTest::newRow("2.6") << designado << 2.6f << 2.6f << 4.0f << 4.0f;
    QTest::newRow("4.5, a half to even") << designado << 4.5f << 4.5f << 4.0f << 4.0f;
    QTest::newRow("4.6") << designado << 4.6f << 4.6f << 6.0f << 6.0f;
    QTest::newRow("3.5 rounds up to 4") << designado << 3.5f << 3.4f << 4.0f << 4.0f;
    QTest::newRow("x and y each their own") << designado << 4.6f << 0.4f << 6.0f << 0.0f;
    QTest::newRow("right of column 49") << designado << 99.7f << 10.0f << 98.0f << 10.0f;
    QTest::newRow("below the last row") << designado << 10.0f << 59.7f << 10.0f << 58.0f;
    QTest::newRow("left of and above the board") << designado << -0.8f << -3.0f << 0.0f << 0.0f;
    // A height of 9666 gives 120 units, but the table ends at row 50, so y = 110 is held at 100.
    QTest::newRow("beyond row 50 of a tall board") << 9666.0 << 10.0f << 110.0f << 10.0f << 100.0f;
    // A height of 0 tells the test to skip the set-up. The points come out of the table rather
    // than being calculated, so an unfilled table sends a click to 0, 0.
    QTest::newRow("grid never built: zero-filled") << 0.0 << 30.0f << 30.0f << 0.0f << 0.0f;
}

void TstTablero::ajustar() {
    QFETCH(double, altoExterior);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, X);
    QFETCH(float, Y);
    Tablero t;
    // Skipped for the row whose grid must stay unbuilt.
    if (altoExterior > 0) {
        t.FijarTamano(8055, altoExterior);
        t.MostrarCuadricula();
    }
    QCOMPARE(t.Cuadricula().Ajustar(x, y), (Punto{X, Y}));
    // Drawing a line with it stores the snapped point.
    t.PulsarBoton(Boton::Dibujar);
    QVERIFY(t.PulsarRaton(BotonRaton::Izquierdo, x, y));
    QCOMPARE(t.XInicial(), X);
    QCOMPARE(t.YInicial(), Y);
}

// Actions are played in order: two numbers are a left click, the words are a right click, a button
// or a load. In line mode each click after the first ends one line and starts the next, so three
// clicks make two lines and the last point stays waiting.
void TstTablero::cadena_data() {
    QTest::addColumn<QStringList>("acciones");
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QString>("pendiente");
    QTest::newRow("the first click only marks a point")
        << QStringList{"10 10"} << QStringList() << "10 10";
    QTest::newRow("three clicks, two lines")
        << QStringList{"10 10", "20 10", "20 30"} << QStringList{"1: 10 10 20 10", "2: 20 10 20 30"}
        << "20 30";
    QTest::newRow("clicks snap to the grid")
        << QStringList{"9.6 10.4", "20.5 9.5"} << QStringList{"1: 10 10 20 10"} << "20 10";
    QTest::newRow("the same point twice, a line of length 0")
        << QStringList{"10 10", "10 10"} << QStringList{"1: 10 10 10 10"} << "10 10";
    // The first right click leaves line mode and the second enters it again, so 40 40 starts
    // afresh and no line joins it to 20 30.
    QTest::newRow("a right click ends the chain, another starts a new one")
        << QStringList{"10 10", "20 10", "20 30", "derecho", "derecho", "40 40", "50 40"}
        << QStringList{"1: 10 10 20 10", "2: 20 10 20 30", "3: 40 40 50 40"} << "50 40";
    // The click at 20 20 falls on an idle board: it is accepted but marks nothing, so the waiting
    // point stays at "-1 -1".
    QTest::newRow("after one right click the board is idle")
        << QStringList{"10 10", "derecho", "20 20"} << QStringList() << "-1 -1";
    // Showing the grid drops the waiting point but not the mode, so 30 30 begins a new chain
    // without pressing Dibujar again.
    QTest::newRow("Mostrar cuadricula starts a new chain")
        << QStringList{"10 10", "20 10", "cuadricula", "30 30", "40 30"}
        << QStringList{"1: 10 10 20 10", "2: 30 30 40 30"} << "40 30";
    QTest::newRow("Redibujar keeps the chain")
        << QStringList{"10 10", "redibujar", "20 10"} << QStringList{"1: 10 10 20 10"} << "20 10";
    QTest::newRow("loading a drawing keeps the chain")
        << QStringList{"10 10", "cargar", "20 10"} << QStringList{"1: 10 10 20 10"} << "20 10";
}

void TstTablero::cadena() {
    QFETCH(QStringList, acciones);
    QFETCH(QStringList, lineas);
    QFETCH(QString, pendiente);
    Tablero t = Preparado();
    t.PulsarBoton(Boton::Dibujar);
    for (const QString& accion : acciones) {
        if (accion == u"derecho") {
            // The position of a right click plays no part, so 0, 0 will do. It returns no orders,
            // as nothing on the picture changes.
            QVERIFY(t.PulsarRaton(BotonRaton::Derecho, 0, 0)->empty());
        } else if (accion == u"cuadricula") {
            t.MostrarCuadricula();
        } else if (accion == u"redibujar") {
            t.Redibujar();
        } else if (accion == u"cargar") {
            t.Cargar(Dibujo{});
        } else {
            const QStringList xy = accion.split(u' ');
            // The stored lines before and after the click tell whether it made a line or only
            // marked a point.
            const QStringList antes = Usadas(t.Lineas());
            const Respuesta r = Clic(t, {xy[0].toDouble(), xy[1].toDouble()});
            QVERIFY(r);
            const QStringList despues = Usadas(t.Lineas());
            // A click that stored nothing must not draw anything either.
            if (despues.size() == antes.size()) {
                QVERIFY(r->empty());
                continue;
            }
            // The new line is drawn with pen width 2 and the pen put back to 1.
            const Linea& l = t.Lineas()(static_cast<int>(despues.size()));
            QCOMPARE(l.Grosor, qint16{2});
            QCOMPARE(l.Estado, qint16{1});
            QCOMPARE(
                Trazos(*r),
                (QStringList{
                    "grosor 2",
                    QStringLiteral("linea %1 %2 %3 %4").arg(N(l.X1), N(l.Y1), N(l.X2), N(l.Y2)),
                    "grosor 1"}));
        }
    }
    QCOMPARE(Usadas(t.Lineas()), lineas);
    QCOMPARE(Pendiente(t), pendiente);
}

// New elements take the lowest free slot rather than going after the last one: with 1, 2 and 4 in
// use the first line fills 3 and the next goes to 5.
void TstTablero::primerSlotLibre() {
    Tablero t = Preparado();
    t.Cargar(Desde({"1: 0 0 2 0", "2: 0 2 2 2", "4: 0 4 2 4"}, {"1: 10 10 2", "2: 20 20 2"}));
    t.PulsarBoton(Boton::Dibujar);
    QVERIFY(Clic(t, {60, 10}));
    QVERIFY(Clic(t, {70, 10}));
    QVERIFY(Clic(t, {80, 10}));
    QCOMPARE(Usadas(t.Lineas()), (QStringList{"1: 0 0 2 0", "2: 0 2 2 2", "3: 60 10 70 10",
                                              "4: 0 4 2 4", "5: 70 10 80 10"}));
    // Changing to circles drops the point left waiting at 80 10; otherwise the next click would be
    // taken as a rim and not as a centre. The two clicks then give a radius of 54 - 50 = 4.
    t.PulsarBoton(Boton::DibujarCirculo);
    QVERIFY(Clic(t, {50, 50}));
    QVERIFY(Clic(t, {50, 54}));
    QCOMPARE(Usados(t.Circulos()), (QStringList{"1: 10 10 2", "2: 20 20 2", "3: 50 50 4"}));
}

// The first click is the centre and the second a point on the rim, so the radius is their
// distance: from (20, 20) to (26, 28) it is the root of 36 + 64, which is 10. Points here lie on
// the grid, so snapping leaves them where they are.
void TstTablero::circulo_data() {
    QTest::addColumn<QPointF>("centro");
    QTest::addColumn<QPointF>("borde");
    QTest::addColumn<float>("radio");
    QTest::newRow("through (26, 28)") << QPointF(20, 20) << QPointF(26, 28) << 10.0f;
    QTest::newRow("rim to the left") << QPointF(30, 30) << QPointF(24, 30) << 6.0f;
    QTest::newRow("the centre twice, radius 0") << QPointF(20, 20) << QPointF(20, 20) << 0.0f;
    // The square root of 8 in single precision.
    QTest::newRow("diagonal neighbour") << QPointF(20, 20) << QPointF(22, 22) << 2.82842708f;
}

void TstTablero::circulo() {
    QFETCH(QPointF, centro);
    QFETCH(QPointF, borde);
    QFETCH(float, radio);
    Tablero t = Preparado();
    t.PulsarBoton(Boton::DibujarCirculo);
    // The centre alone draws nothing; it is only kept as the waiting point.
    QVERIFY(Clic(t, centro)->empty());
    QCOMPARE(t.XInicial(), static_cast<float>(centro.x()));
    QCOMPARE(t.YInicial(), static_cast<float>(centro.y()));

    const Respuesta r = Clic(t, borde);
    QVERIFY(r);
    const Circulo esperado =
        C(static_cast<float>(centro.x()), static_cast<float>(centro.y()), radio);
    QCOMPARE(t.Circulos()(1), esperado);
    QCOMPARE(
        Trazos(*r),
        (QStringList{"grosor 2",
                     QStringLiteral("circulo %1 %2 %3").arg(N(esperado.X), N(esperado.Y), N(radio)),
                     "grosor 1"}));
    // Unlike a line, whose end starts the next one, a finished circle leaves no point behind.
    QCOMPARE(Pendiente(t), QStringLiteral("-1 -1"));
    // The next click is the centre of a new circle.
    QVERIFY(Clic(t, {40, 40})->empty());
    QCOMPARE(Pendiente(t), QStringLiteral("40 40"));
    QCOMPARE(Usados(t.Circulos()).size(), 1);
}

// A store holds 50 elements. When it is full the second click fails, yet the waiting point moves
// on just as after a success: to the new end for lines, to none for circles.
void TstTablero::almacenLleno_data() {
    QTest::addColumn<bool>("circulos");
    QTest::addColumn<QString>("pendiente");
    QTest::newRow("the 51st line; the chain goes on") << false << "20 10";
    QTest::newRow("the 51st circle; the centre is forgotten") << true << "-1 -1";
}

void TstTablero::almacenLleno() {
    QFETCH(bool, circulos);
    QFETCH(QString, pendiente);
    Dibujo lleno;
    // Slots are numbered from 1 to 50. The elements stand 2 units apart, at x = 0 to 98, so each
    // is different and a changed slot would show.
    for (int slot = 1; slot <= 50; ++slot) {
        const float x = 2.0f * (slot - 1);
        if (circulos)
            lleno.Circulos.Fijar(slot, C(x, 50, 1));
        else
            lleno.Lineas.Fijar(slot, L(x, 40, x, 42));
    }
    Tablero t = Preparado();
    t.Cargar(lleno);
    t.PulsarBoton(circulos ? Boton::DibujarCirculo : Boton::Dibujar);
    // The first click succeeds even with a full store, since a slot is only needed once the
    // element is complete.
    QVERIFY(Clic(t, {10, 10}));
    const Respuesta r = Clic(t, {20, 10});
    QVERIFY(!r);
    QCOMPARE(r.fallo(), Fallo::SinSitio);
    // A refused element must leave the stored drawing exactly as it was.
    QCOMPARE(t.Contenido(), lleno);
    QCOMPARE(Pendiente(t), pendiente);

    // The other store still takes an element.
    t.PulsarBoton(circulos ? Boton::Dibujar : Boton::DibujarCirculo);
    // Lines and circles have separate stores, so a full one does not block the other. The three
    // strokes are the pen width, the figure and the pen width put back.
    QVERIFY(Clic(t, {10, 10}));
    const Respuesta otro = Clic(t, {20, 10});
    QVERIFY(otro);
    QCOMPARE(Trazos(*otro).size(), 3);
}

namespace {

// Both deleting tests run through Borrar, which fetches its columns by name, so they must share
// these. Columns have to be added before the first row.
void TablaBorrado() {
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QStringList>("circulos");
    QTest::addColumn<QPointF>("primero");
    QTest::addColumn<QPointF>("segundo");
    QTest::addColumn<QStringList>("quedanLineas");
    QTest::addColumn<QStringList>("quedanCirculos");
}

} // namespace

// A line is named by its two ends in either order, a circle by its centre and then a rim point.
// With (20, 20) and (26, 28) the distance is 10, so the circle of radius 10 goes; with (30, 20)
// first the centre does not match and it stays.
void TstTablero::borrarElemento_data() {
    TablaBorrado();
    const QStringList circulo{"1: 20 20 10"};
    const QStringList linea{"1: 20 20 40 20"};
    const QStringList ninguno;
    QTest::newRow("circle by its centre and a rim point")
        << ninguno << circulo << QPointF(20, 20) << QPointF(30, 20) << ninguno << ninguno;
    QTest::newRow("circle by the rim point it was drawn with")
        << ninguno << circulo << QPointF(20, 20) << QPointF(26, 28) << ninguno << ninguno;
    QTest::newRow("circle: the rim first names another circle")
        << ninguno << circulo << QPointF(30, 20) << QPointF(20, 20) << ninguno << circulo;
    QTest::newRow("line in its drawn order")
        << linea << ninguno << QPointF(20, 20) << QPointF(40, 20) << ninguno << ninguno;
    QTest::newRow("line the other way round")
        << linea << ninguno << QPointF(40, 20) << QPointF(20, 20) << ninguno << ninguno;
    // Slot 2 holds the same line drawn the other way round. One pair of clicks takes only the
    // first match in slot order, whichever way it was drawn.
    QTest::newRow("of two equal lines only the lower slot goes")
        << QStringList{"2: 40 20 20 20", "5: 20 20 40 20"} << ninguno << QPointF(20, 20)
        << QPointF(40, 20) << QStringList{"5: 20 20 40 20"} << ninguno;
    QTest::newRow("a line and a circle with one pair of clicks")
        << QStringList{"1: 20 20 30 20", "2: 20 20 40 20"} << QStringList{"1: 20 20 10"}
        << QPointF(20, 20) << QPointF(30, 20) << QStringList{"2: 20 20 40 20"} << ninguno;
    QTest::newRow("points that name nothing")
        << linea << circulo << QPointF(20, 20) << QPointF(30, 30) << linea << circulo;
    QTest::newRow("one end of the line only")
        << linea << ninguno << QPointF(20, 20) << QPointF(30, 20) << linea << ninguno;
    // The radius through (22, 26) is the square root of 40, 6.32455540 in single precision; a
    // drawing file keeps 6.324555, which reads back as another single value.
    QTest::newRow("a loaded circle with its radius to seven digits")
        << ninguno << QStringList{"1: 20 20 6.324555"} << QPointF(20, 20) << QPointF(22, 26)
        << ninguno << ninguno;
    // The text is both loaded and expected back, so the radius has to be spelled just as the
    // listing of the store spells that float.
    const QStringList cercano{QStringLiteral("1: 20 20 ") + N(6.32455f)};
    QTest::newRow("a circle of a nearby radius stays")
        << ninguno << cercano << QPointF(20, 20) << QPointF(22, 26) << ninguno << cercano;
}

// The two clicks of a deleting mode on the row's board, and what stays.
void TstTablero::Borrar(Boton modo) {
    // QFETCH reads the current row of whichever test is running, so it works from this helper too.
    // A failed check returns only from here, which is enough because both callers do nothing
    // afterwards.
    QFETCH(QStringList, lineas);
    QFETCH(QStringList, circulos);
    QFETCH(QPointF, primero);
    QFETCH(QPointF, segundo);
    QFETCH(QStringList, quedanLineas);
    QFETCH(QStringList, quedanCirculos);
    Tablero t = Preparado();
    t.Cargar(Desde(lineas, circulos));
    t.PulsarBoton(modo);
    QVERIFY(Clic(t, primero));
    QVERIFY(Clic(t, segundo));
    QCOMPARE(Usadas(t.Lineas()), quedanLineas);
    QCOMPARE(Usados(t.Circulos()), quedanCirculos);
    // The second click ends the pair whether or not something was deleted, so the next click
    // starts a new one.
    QCOMPARE(Pendiente(t), QStringLiteral("-1 -1"));
    // A freed slot is -1 in every field.
    if (quedanLineas.isEmpty())
        QCOMPARE(t.Lineas()(1), Linea{});
}

void TstTablero::borrarElemento() {
    Borrar(Boton::Borrar);
}

// An element goes only if it lies strictly inside the rectangle; touching a side is enough to
// stay. A circle counts with its whole extent: centre 20 and radius 4 reach from 16 to 24, so it
// is inside 14 to 26 but touches a left side at 16.
void TstTablero::borrarSeleccion_data() {
    TablaBorrado();
    const QStringList linea{"1: 10 10 20 20"};
    const QStringList circulo{"1: 20 20 4"};
    const QStringList ninguno;
    QTest::newRow("line inside") << linea << ninguno << QPointF(8, 8) << QPointF(22, 22) << ninguno
                                 << ninguno;
    QTest::newRow("line touching a corner")
        << linea << ninguno << QPointF(10, 10) << QPointF(22, 22) << linea << ninguno;
    QTest::newRow("line touching the left side")
        << QStringList{"1: 10 12 20 20"} << ninguno << QPointF(10, 8) << QPointF(22, 22)
        << QStringList{"1: 10 12 20 20"} << ninguno;
    QTest::newRow("line touching the bottom")
        << QStringList{"1: 10 12 20 22"} << ninguno << QPointF(8, 8) << QPointF(22, 22)
        << QStringList{"1: 10 12 20 22"} << ninguno;
    // The first click must be the upper left corner. The corners are not sorted, so from 22 to 8
    // nothing can lie between them and nothing is deleted.
    QTest::newRow("lower right corner first")
        << linea << ninguno << QPointF(22, 22) << QPointF(8, 8) << linea << ninguno;
    QTest::newRow("upper right corner first")
        << linea << ninguno << QPointF(22, 8) << QPointF(8, 22) << linea << ninguno;
    QTest::newRow("line with one end outside")
        << QStringList{"1: 10 10 30 20"} << ninguno << QPointF(8, 8) << QPointF(22, 22)
        << QStringList{"1: 10 10 30 20"} << ninguno;
    QTest::newRow("circle inside")
        << ninguno << circulo << QPointF(14, 14) << QPointF(26, 26) << ninguno << ninguno;
    QTest::newRow("circle touching the left side")
        << ninguno << circulo << QPointF(16, 14) << QPointF(26, 26) << ninguno << circulo;
    QTest::newRow("every element inside goes, the others stay")
        << QStringList{"1: 10 10 20 20", "2: 30 30 40 40", "3: 12 12 14 14"}
        << QStringList{"1: 20 20 4", "2: 50 50 2"} << QPointF(8, 8) << QPointF(26, 26)
        << QStringList{"2: 30 30 40 40"} << QStringList{"2: 50 50 2"};
}

void TstTablero::borrarSeleccion() {
    Borrar(Boton::Seleccionar);
}

// Both deleting modes are to repaint alike. The second row's rectangle, 18 18 to 42 22, holds the
// whole line but not the circle at 70 20.
void TstTablero::borradoRepinta_data() {
    QTest::addColumn<Boton>("boton");
    QTest::addColumn<QPointF>("primero");
    QTest::addColumn<QPointF>("segundo");
    QTest::newRow("Borrar elemento") << Boton::Borrar << QPointF(20, 20) << QPointF(40, 20);
    QTest::newRow("Borrar selección") << Boton::Seleccionar << QPointF(18, 18) << QPointF(42, 22);
}

void TstTablero::borradoRepinta() {
    QFETCH(Boton, boton);
    QFETCH(QPointF, primero);
    QFETCH(QPointF, segundo);
    Tablero t = Preparado();
    t.Cargar(Desde({"1: 20 20 40 20"}, {"3: 70 20 4"}));
    t.PulsarBoton(boton);

    // In a deleting mode even the first click repaints the whole picture, with nothing deleted
    // yet. In the drawing modes a first click returns no orders.
    const Respuesta marca = Clic(t, primero);
    QVERIFY(marca);
    QCOMPARE(Trazos(*marca), (QStringList{"borrar", "grosor 2", "linea 20 20 40 20", "grosor 1",
                                          "grosor 2", "circulo 70 20 4", "grosor 1"}));
    QCOMPARE(Puntos(*marca), 50 * 30);
    QCOMPARE(Pendiente(t), QStringLiteral("%1 %2").arg(primero.x()).arg(primero.y()));

    const Respuesta borrado = Clic(t, segundo);
    QVERIFY(borrado);
    // The lone "grosor 1" comes from the line store, now empty: each store ends by putting the pen
    // back to 1, even when it had nothing to draw.
    QCOMPARE(Trazos(*borrado),
             (QStringList{"borrar", "grosor 1", "grosor 2", "circulo 70 20 4", "grosor 1"}));
    QCOMPARE(Puntos(*borrado), 50 * 30);
}

// Each row presses the buttons in "antes", clicks once, presses "boton" and gives the state
// expected after it. Plain literals fit the QString columns because Qt Test stores them as
// QString.
void TstTablero::botones_data() {
    QTest::addColumn<QList<Boton>>("antes");
    QTest::addColumn<Boton>("boton");
    QTest::addColumn<ModoTablero>("modo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("visibles");
    using B = Boton;
    // While one kind is being drawn, its start button gives way to its cancel button and the other
    // kind can still be started.
    const QString lineas = QStringLiteral("btnAnularDibujar btnDibujarCirculo");
    const QString circulos = QStringLiteral("btnDibujar btnAnularDibujarCirculo");
    QTest::newRow("Dibujar") << QList<B>{} << B::Dibujar << ModoTablero::Lineas << "Dibujar"
                             << lineas;
    QTest::newRow("Anular dibujar")
        << QList<B>{B::Dibujar} << B::AnularDibujar << ModoTablero::Ninguno << "" << Reposo;
    QTest::newRow("Círculo") << QList<B>{} << B::DibujarCirculo << ModoTablero::Circulos
                             << "Círculo" << circulos;
    QTest::newRow("Anular Dibujar Circulo")
        << QList<B>{B::DibujarCirculo} << B::AnularDibujarCirculo << ModoTablero::Ninguno << ""
        << Reposo;
    QTest::newRow("Borrar elemento")
        << QList<B>{B::Dibujar} << B::Borrar << ModoTablero::Borrar << "Borrar" << Reposo;
    QTest::newRow("Borrar selección") << QList<B>{B::DibujarCirculo} << B::Seleccionar
                                      << ModoTablero::Seleccionar << "Seleccionar" << Reposo;
    QTest::newRow("Borrar todo") << QList<B>{B::Dibujar} << B::Limpiar << ModoTablero::Ninguno << ""
                                 << Reposo;
    QTest::newRow("Círculo while drawing lines") << QList<B>{B::Dibujar} << B::DibujarCirculo
                                                 << ModoTablero::Circulos << "Círculo" << circulos;
    QTest::newRow("Dibujar while drawing circles")
        << QList<B>{B::DibujarCirculo} << B::Dibujar << ModoTablero::Lineas << "Dibujar" << lineas;
    // A cancel button restores only its own pair. Pressed from the other drawing mode it still
    // ends that mode, but the other pair keeps showing its cancel button.
    QTest::newRow("Anular dibujar leaves the circle pair")
        << QList<B>{B::DibujarCirculo} << B::AnularDibujar << ModoTablero::Ninguno << ""
        << circulos;
    QTest::newRow("Anular Dibujar Circulo leaves the line pair")
        << QList<B>{B::Dibujar} << B::AnularDibujarCirculo << ModoTablero::Ninguno << "" << lineas;
}

void TstTablero::botones() {
    QFETCH(QList<Boton>, antes);
    QFETCH(Boton, boton);
    QFETCH(ModoTablero, modo);
    QFETCH(QString, texto);
    QFETCH(QString, visibles);
    Tablero t = Preparado();
    QCOMPARE(t.Modo(), ModoTablero::Ninguno);
    QCOMPARE(Visibles(t.Botones()), Reposo);
    for (const Boton b : antes)
        t.PulsarBoton(b);
    // A left click on an idle board succeeds without marking a point; in the other modes it leaves
    // one waiting. That gives the button pressed below a point to drop.
    QVERIFY(Clic(t, {10, 10}));
    QCOMPARE(HayPunto({t.XInicial(), t.YInicial()}), t.Modo() != ModoTablero::Ninguno);

    t.PulsarBoton(boton);
    QCOMPARE(t.Modo(), modo);
    QCOMPARE(t.TextoModo(), texto);
    QCOMPARE(Visibles(t.Botones()), visibles);
    QCOMPARE(Pendiente(t), QStringLiteral("-1 -1"));
}

// A right click leaves whatever mode is active and drops the waiting point; on an idle board it
// enters line mode instead. Any button that is neither left nor right changes nothing, so the
// point at 10 10 is still waiting.
void TstTablero::botonDerecho_data() {
    QTest::addColumn<QList<Boton>>("antes");
    QTest::addColumn<BotonRaton>("raton");
    QTest::addColumn<ModoTablero>("modo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("visibles");
    QTest::addColumn<QString>("pendiente");
    using B = Boton;
    const auto derecho = BotonRaton::Derecho;
    QTest::newRow("lines end") << QList<B>{B::Dibujar} << derecho << ModoTablero::Ninguno << ""
                               << Reposo << "-1 -1";
    QTest::newRow("a half-made circle is cancelled")
        << QList<B>{B::DibujarCirculo} << derecho << ModoTablero::Ninguno << "" << Reposo
        << "-1 -1";
    // The position of the right click is not taken as the start of a line, so no point is waiting
    // after it.
    QTest::newRow("idle enters line mode")
        << QList<B>{} << derecho << ModoTablero::Lineas << "Dibujar"
        << "btnAnularDibujar btnDibujarCirculo"
        << "-1 -1";
    QTest::newRow("Borrar is left")
        << QList<B>{B::Borrar} << derecho << ModoTablero::Ninguno << "" << Reposo << "-1 -1";
    QTest::newRow("Seleccionar is left")
        << QList<B>{B::Seleccionar} << derecho << ModoTablero::Ninguno << "" << Reposo << "-1 -1";
    QTest::newRow("another button does nothing")
        << QList<B>{B::DibujarCirculo} << BotonRaton::Otro << ModoTablero::Circulos << "Círculo"
        << "btnDibujar btnAnularDibujarCirculo"
        << "10 10";
}

void TstTablero::botonDerecho() {
    QFETCH(QList<Boton>, antes);
    QFETCH(BotonRaton, raton);
    QFETCH(ModoTablero, modo);
    QFETCH(QString, texto);
    QFETCH(QString, visibles);
    QFETCH(QString, pendiente);
    Tablero t = Preparado();
    t.Cargar(Desde({"1: 10 10 20 10"}));
    for (const Boton b : antes)
        t.PulsarBoton(b);
    QVERIFY(Clic(t, {10, 10}));
    const Respuesta r = t.PulsarRaton(raton, 30, 30);
    QVERIFY(r);
    // Changing the mode with the mouse does not repaint: the answer is a success with no orders.
    QVERIFY(r->empty());
    QCOMPARE(t.Modo(), modo);
    QCOMPARE(t.TextoModo(), texto);
    QCOMPARE(Visibles(t.Botones()), visibles);
    QCOMPARE(Pendiente(t), pendiente);
    // The line loaded beforehand must survive, also when a deleting mode is left halfway.
    QCOMPARE(Usadas(t.Lineas()), QStringList{"1: 10 10 20 10"});
}

void TstTablero::borrarTodo() {
    Tablero t = Preparado();
    // Slots 1 and 50 are the two ends of each store, so a loop that stops short at either end
    // would leave an element behind.
    t.Cargar(Desde({"1: 10 10 20 10", "50: 2 2 4 4"}, {"1: 30 30 4", "50: 60 30 2"}));
    t.PulsarBoton(Boton::Dibujar);
    QVERIFY(Clic(t, {40, 40}));

    const Ordenes ordenes = t.PulsarBoton(Boton::Limpiar);
    // Clearing all orders the pen back to 1 just once, where a redraw of an empty board does so
    // once for each store.
    QCOMPARE(Trazos(ordenes), (QStringList{"borrar", "grosor 1"}));
    QCOMPARE(Puntos(ordenes), 50 * 30);
    for (const int slot : {1, 50}) {
        // Written out field by field, so the check does not lean on the default values of the two
        // types.
        QCOMPARE(t.Lineas()(slot), (Linea{-1, -1, -1, -1, -1, -1}));
        QCOMPARE(t.Circulos()(slot), (Circulo{-1, -1, -1, -1, -1}));
    }
    QCOMPARE(t.Contenido(), Dibujo{});
    QCOMPARE(t.Modo(), ModoTablero::Ninguno);
    QCOMPARE(t.TextoModo(), QString());
    QCOMPARE(Visibles(t.Botones()), Reposo);
    QCOMPARE(Pendiente(t), QStringLiteral("-1 -1"));
}

void TstTablero::redibujarYCuadricula() {
    Tablero t = Preparado();
    // An empty board still gives two pen orders, one after the lines and one after the circles.
    QCOMPARE(Trazos(t.Redibujar()), (QStringList{"borrar", "grosor 1", "grosor 1"}));

    Dibujo d = Desde({"1: 10 10 20 10", "3: 20 10 20 30"}, {"2: 50 30 6"});
    // The odd width of 3 shows that the pen comes from the stored element and not from a constant.
    // Slot 2 is filled after slot 3, so its place in the orders below shows that the slot decides
    // the sequence.
    Linea ancha = L(60, 10, 80, 10);
    ancha.Grosor = 3;
    d.Lineas.Fijar(2, ancha);
    t.Cargar(d);
    t.PulsarBoton(Boton::Dibujar);
    QVERIFY(Clic(t, {40, 40}));

    const Ordenes ordenes = t.Redibujar();
    // Cleared first, then the grid, then the stores in slot order, each with its own pen.
    QVERIFY(std::holds_alternative<BorrarSuperficie>(ordenes.front()));
    QVERIFY(std::holds_alternative<FijarPunto>(ordenes[1]));
    QCOMPARE(Trazos(ordenes), (QStringList{"borrar", "grosor 2", "linea 10 10 20 10", "grosor 3",
                                           "linea 60 10 80 10", "grosor 2", "linea 20 10 20 30",
                                           "grosor 1", "grosor 2", "circulo 50 30 6", "grosor 1"}));
    QCOMPARE(Puntos(ordenes), 50 * 30);
    // A redraw touches neither the mode nor the waiting point, so a chain can go on after it.
    QCOMPARE(t.Modo(), ModoTablero::Lineas);
    QCOMPARE(Pendiente(t), QStringLiteral("40 40"));

    // Mostrar cuadricula sets the points over the picture without clearing it.
    const Ordenes cuadricula = t.MostrarCuadricula();
    QCOMPARE(Trazos(cuadricula), QStringList());
    QCOMPARE(Puntos(cuadricula), 50 * 30);
    QCOMPARE(Pendiente(t), QStringLiteral("-1 -1"));
}

void TstTablero::cargar() {
    Tablero t = Preparado();
    t.PulsarBoton(Boton::Dibujar);
    QVERIFY(Clic(t, {10, 10}));
    QVERIFY(Clic(t, {20, 10}));
    const Dibujo leido = Desde({"4: 30 30 40 40"}, {"1: 50 30 6"});

    // Loading replaces the whole content: the line just drawn in slot 1 is gone. The mode and the
    // waiting point at 20 10 belong to the board and not to the drawing, so they stay.
    const Ordenes ordenes = t.Cargar(leido);
    QCOMPARE(t.Contenido(), leido);
    QCOMPARE(Trazos(ordenes), (QStringList{"borrar", "grosor 2", "linea 30 30 40 40", "grosor 1",
                                           "grosor 2", "circulo 50 30 6", "grosor 1"}));
    QCOMPARE(Puntos(ordenes), 50 * 30);
    QCOMPARE(t.Modo(), ModoTablero::Lineas);
    QCOMPARE(Pendiente(t), QStringLiteral("20 10"));
    // LimpiarVentana adds no pen or figure orders to the clearing.
    QCOMPARE(Trazos(t.LimpiarVentana()), QStringList{"borrar"});
}

void TstTablero::reproducir() {
    SuperficieGrabada superficie;
    // One order of each kind, with the pen set twice, must reach the surface in the given sequence
    // and with its values unchanged. The fractions 4.5 and 2.5 are exact in binary, so float and
    // double print them alike.
    Reproducir({BorrarSuperficie{}, FijarPunto{2, 4}, FijarGrosor{2}, TrazarLinea{1, 2, 3, 4.5f},
                TrazarCirculo{5, 6, 2.5f}, FijarGrosor{1}},
               superficie);
    QCOMPARE(superficie.hechos, (QStringList{"limpiar", "punto 2 4", "grosor 2", "linea 1 2 3 4.5",
                                             "circulo 5 6 2.5", "grosor 1"}));
}

// The guiless main sets up only a QCoreApplication, which is enough because the tests open no
// window. The moc include below is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TstTablero)
#include "tst_tablero.moc"
