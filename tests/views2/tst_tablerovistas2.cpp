/*
 * Drives a drawing board through its public calls, as a user would, and compares its state after
 * the steps. A press comes before its click: the press may change the mode, and the click then
 * acts in the mode it finds. Strokes go into numbered slots and onto a list of drawn lines.
 * Loading an exercise sets the stroke count that a later check compares with, while the check
 * takes the segment styles from the lines passed to it. Each test builds its own board, and small
 * helpers draw strokes, switch segments and flatten the answer of a check into one value.
 */
#include "LineasEjercicio.h"
#include "models/views2/Puntos.h"
#include "models/views2/TableroVistas2.h"

#include <QTest>

using Tablero = TableroVistas2;
// Table columns and QFETCH go through Qt's metatype system, to which these macros make the types
// known. They have to stand at global scope.
Q_DECLARE_METATYPE(Tablero::Modo)
Q_DECLARE_METATYPE(Tablero::Botones)
Q_DECLARE_METATYPE(EjercicioVistas::Veredicto)
Q_DECLARE_METATYPE(Tablero::OpcionesCarga)

namespace {

// What a check answered, a file that is no exercise included, as one value for the tables.
enum class Desenlace { NoValido, OtroFallo, IncorrectoAlzado, Incorrecto, Incorrecto2, Correcto };

// Failures and verdicts end up in one enum, so a row can expect either. Correcto leaves the switch
// instead of returning, which gives the function a return on its last line, and the lack of a
// default lets the compiler point out a verdict that is not handled.
Desenlace De(const Resultado<Tablero::Comprobacion>& comprobacion) {
    using C = Tablero::Comprobacion;
    if (!comprobacion)
        return comprobacion.fallo() == Fallo::NoValido ? Desenlace::NoValido : Desenlace::OtroFallo;
    switch (*comprobacion) {
    case C::IncorrectoAlzado:
        return Desenlace::IncorrectoAlzado;
    case C::Incorrecto:
        return Desenlace::Incorrecto;
    case C::Incorrecto2:
        return Desenlace::Incorrecto2;
    case C::Correcto:
        break;
    }
    return Desenlace::Correcto;
}

// Default options leave all the groups on, so a test switches off just the one it is about.
const Tablero::OpcionesCarga Todas;

// Each stroke (x to y) drawn as a chain of its own.
void Dibujar(Tablero& t, const QList<QPoint>& trazos) {
    // The second toggle of each round ends the chain; without it {0, 1} and {20, 21} would not
    // stay two separate strokes. The board must be in no mode on entry, since the first toggle
    // would otherwise end drawing. A board drawn on this way shows Deshacer afterwards.
    for (const QPoint& p : trazos) {
        t.AlternarDibujo();
        t.ClicPunto(p.x(), Todas);
        t.ClicPunto(p.y(), Todas);
        t.AlternarDibujo();
    }
}

// Lines run from centre to centre in the order of the marks: 0 to 1 goes from (847.5, 1207.5) to
// (1447.5, 1207.5).
Tablero::Linea LineaEntre(int a, int b) {
    return {Puntos::CentroPunto(a), Puntos::CentroPunto(b), 2};
}

using V = EjercicioVistas::Veredicto;

// A click on the middle of each segment, which moves it one step along its cycle.
void ConmutarEn(Tablero& t, const QList<int>& posiciones) {
    for (const int p : posiciones) {
        const Segmento& s = t.segmentos().Todos()[p];
        // The middle keeps clear of the corners, where one click can switch two segments.
        // ClicSuperficie takes no point of its own and uses the one the press stored, so the press
        // has to come first.
        t.PulsarSuperficie((s.desde + s.hasta) / 2, Qt::LeftButton);
        t.ClicSuperficie();
    }
}

// Places count from 0 in file order, the numbers in brackets from 1: AH(3) is place 2, and AV(1),
// after the twelve of AH, is place 12.
const int PosAH3 = Segmentos::Posicion(Matriz::AH, 3);
const int PosAV1 = Segmentos::Posicion(Matriz::AV, 1);
const int PosPH2 = Segmentos::Posicion(Matriz::PH, 2);
const int PosIV5 = Segmentos::Posicion(Matriz::IV, 5);
const int PosIV7 = Segmentos::Posicion(Matriz::IV, 7);

// PH(2) and IV(5) solid, one stroke of the alzado.
QStringList EjercicioConErrores() {
    // The map pairs a place with a style, 1 being solid. The record gives slot, first mark and
    // second mark, so the stroke goes from mark 0 to mark 1 in slot 1.
    return LineasEjercicio({{PosPH2, 1}, {PosIV5, 1}}, {{1, 0, 1}});
}

} // namespace

// This one comes after the unnamed namespace because the macro needs both the declared enum and
// global scope.
Q_DECLARE_METATYPE(Desenlace)

class TstTableroVistas2 : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared and takes one ending in _data as the source
    // of rows for its namesake, so the two names must change together.
    void botones_data();
    void botones();
    void cadenaYDeshacer();
    void trazoDeUnPuntoASiMismo();
    void sinModoLosPuntosNoHacenNada();
    void borrar_data();
    void borrar();
    void borrarConAlzadoApagado();
    void pulsacionDerechaEnUnPunto();
    void tableroLleno();
    void clicSuperficie_data();
    void clicSuperficie();
    void pulsacionDerechaEnLaSuperficie();
    void limpiarTablero();
    void comprobarSegmentos_data();
    void comprobarSegmentos();
    void comprobarFicheroNoValido_data();
    void comprobarFicheroNoValido();
    void ejemploDeVeinteTrazos();
    void correctoSinEjercicioCargado();
    void errores_data();
    void errores();
    void erroresHastaElSiguienteClic_data();
    void erroresHastaElSiguienteClic();
};

void TstTableroVistas2::botones_data() {
    QTest::addColumn<QString>("acciones");
    QTest::addColumn<Tablero::Modo>("modo");
    QTest::addColumn<Tablero::Botones>("botones");
    // D Command1, B Command2, R right press on a mark, S right press on the surface, L clearing.
    using M = Tablero::Modo;
    const QString dibujar = QStringLiteral("Dibujar"),
                  anularDibujar = QStringLiteral("Anular Dibujar");
    const QString borrar = QStringLiteral("Borrar"), anularBorrar = QStringLiteral("Anular Borrar");
    // With no mode on, both buttons are live. Either mode gives its own button the "Anular"
    // caption and disables the other one. The fifth value is true only with no mode on.
    const Tablero::Botones abierto{dibujar, true, borrar, true, true, false};
    const Tablero::Botones dibujando{anularDibujar, true, borrar, false, false, false};
    const Tablero::Botones borrando{dibujar, false, anularBorrar, true, false, false};
    // Leaving drawing is what shows Deshacer, even if no stroke was completed. It then stays
    // visible on entering erasing and goes with the clearing.
    Tablero::Botones conDeshacer = abierto;
    conDeshacer.deshacerVisible = true;
    Tablero::Botones borrandoConDeshacer = borrando;
    borrandoConDeshacer.deshacerVisible = true;

    QTest::newRow("opened") << "" << M::Ninguno << abierto;
    QTest::newRow("drawing") << "D" << M::Dibujo << dibujando;
    QTest::newRow("drawing left shows Deshacer") << "DD" << M::Ninguno << conDeshacer;
    QTest::newRow("erasing") << "B" << M::Borrado << borrando;
    QTest::newRow("erasing left, Deshacer still hidden") << "BB" << M::Ninguno << abierto;
    QTest::newRow("erasing after drawing") << "DDB" << M::Borrado << borrandoConDeshacer;
    QTest::newRow("right press on a mark while erasing") << "BR" << M::Dibujo << dibujando;
    // The first R starts drawing from no mode and the second ends it, so the board ends up as
    // after "DD".
    QTest::newRow("right press on a mark ends drawing") << "RR" << M::Ninguno << conDeshacer;
    QTest::newRow("right press on the surface") << "S" << M::Dibujo << dibujando;
    QTest::newRow("clearing while drawing") << "DL" << M::Ninguno << abierto;
    QTest::newRow("clearing hides Deshacer again") << "DDL" << M::Ninguno << abierto;
}

void TstTableroVistas2::botones() {
    QFETCH(QString, acciones);
    QFETCH(Tablero::Modo, modo);
    QFETCH(Tablero::Botones, botones);
    Tablero t;
    // The chain is set up in erasing mode because leaving drawing would show Deshacer and break
    // the rows that expect it hidden.
    t.AlternarBorrado();
    t.ClicPunto(3, Todas); // a chain under way, which every change of mode resets
    t.AlternarBorrado();
    for (const QChar a : acciones) {
        // In a mode this click starts a chain for the action to reset; with no mode on it does
        // nothing. One click per action also means that no stroke is completed here.
        t.ClicPunto(3, Todas);
        switch (a.unicode()) {
        case 'D':
            t.AlternarDibujo();
            break;
        case 'B':
            t.AlternarBorrado();
            break;
        case 'R':
            t.PulsarPunto(Qt::RightButton);
            break;
        case 'S':
            t.PulsarSuperficie({100, 100}, Qt::RightButton);
            break;
        case 'L':
            t.LimpiarTablero();
            break;
        }
        // -1 in all three values means that no chain is open.
        QCOMPARE(t.PuntoInicial(), -1);
        QCOMPARE(t.XInicial(), -1.0f);
        QCOMPARE(t.YInicial(), -1.0f);
    }
    QCOMPARE(t.modo(), modo);
    QCOMPARE(t.botones(), botones);
}

void TstTableroVistas2::cadenaYDeshacer() {
    Tablero t;
    t.AlternarDibujo();
    // The first click just sets the start; each later one stores a stroke and becomes the start of
    // the next. Clicks on 0, 1 and 5 thus give 0 to 1 and 1 to 5, in slots counted from 1.
    QCOMPARE(t.ClicPunto(0, Todas), Tablero::EfectoPunto::Inicio);
    QVERIFY(t.Dibujo().isEmpty());
    QCOMPARE(t.ClicPunto(1, Todas), Tablero::EfectoPunto::Trazado);
    QCOMPARE(t.ClicPunto(5, Todas), Tablero::EfectoPunto::Trazado);

    QCOMPARE(t.Trazos()(1), (Trazo{0, 1, 2, 1}));
    QCOMPARE(t.Trazos()(2), (Trazo{1, 5, 2, 1}));
    QCOMPARE(t.Trazos().Usados(), 2);
    QCOMPARE(t.NumTrazos(), 2);
    QCOMPARE(t.UltimoTrazo(), 2);
    QCOMPARE(t.PuntoInicial(), 5);
    // The start is kept in float, and the values still match because the centre of mark 5,
    // (1447.5, 1807.5), has an exact float form.
    QCOMPARE(QPointF(t.XInicial(), t.YInicial()), Puntos::CentroPunto(5));
    QCOMPARE(t.Dibujo(), (QList<Tablero::Linea>{LineaEntre(0, 1), LineaEntre(1, 5)}));

    t.AlternarDibujo();
    QVERIFY(t.botones().deshacerVisible);
    // Undo frees the slot that UltimoTrazo names, here 2, and the surface is left with the strokes
    // still stored.
    t.Deshacer(Todas);
    // TrazosUsados writes each used slot as slot:first-second, with a space between slots.
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:0-1"));
    QCOMPARE(t.NumTrazos(), 1);
    QCOMPARE(t.Dibujo(), QList<Tablero::Linea>{LineaEntre(0, 1)});
    QCOMPARE(t.UltimoTrazo(), 2); // kept, so a second undo frees nothing more
    t.Deshacer(Todas);
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:0-1"));
    QCOMPARE(t.NumTrazos(), 1);
    QCOMPARE(t.Dibujo(), QList<Tablero::Linea>{LineaEntre(0, 1)});
}

void TstTableroVistas2::trazoDeUnPuntoASiMismo() {
    Tablero t;
    t.AlternarDibujo();
    t.ClicPunto(70, Todas);
    // The same mark clicked twice does not cancel the chain: the stroke takes a slot and adds a
    // line of zero length.
    QCOMPARE(t.ClicPunto(70, Todas), Tablero::EfectoPunto::Trazado);
    QCOMPARE(t.Trazos()(1), (Trazo{70, 70, 2, 1}));
    QCOMPARE(t.Dibujo(), QList<Tablero::Linea>{LineaEntre(70, 70)});
}

// After the clearing a click does nothing until "Dibujar" starts a fresh chain.
void TstTableroVistas2::sinModoLosPuntosNoHacenNada() {
    Tablero t;
    t.AlternarDibujo();
    t.ClicPunto(0, Todas);
    // Clearing drops the mode along with the chain begun at 0, so the clicks on 2 and 3 neither
    // join that chain nor start one. The stroke drawn later is 4 to 6 and lands in slot 1.
    t.LimpiarTablero();
    QCOMPARE(t.ClicPunto(2, Todas), Tablero::EfectoPunto::Nada);
    QCOMPARE(t.ClicPunto(3, Todas), Tablero::EfectoPunto::Nada);
    QCOMPARE(t.PuntoInicial(), -1);
    t.AlternarDibujo();
    QCOMPARE(t.ClicPunto(4, Todas), Tablero::EfectoPunto::Inicio);
    QCOMPARE(t.ClicPunto(6, Todas), Tablero::EfectoPunto::Trazado);
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:4-6"));
}

void TstTableroVistas2::borrar_data() {
    QTest::addColumn<QList<QPoint>>("trazos");
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<QString>("quedan");
    QTest::newRow("clicked in the drawn direction")
        << QList<QPoint>{{1, 5}} << QList<int>{1, 5} << "";
    QTest::newRow("clicked the other way") << QList<QPoint>{{1, 5}} << QList<int>{5, 1} << "";
    // A click that closes a pair erases at most one stroke in each direction. The strokes 1-5 and
    // 5-1 therefore go together, while of two equal strokes just the one in the lower slot goes.
    QTest::newRow("both directions in one pass")
        << QList<QPoint>{{1, 5}, {5, 1}} << QList<int>{1, 5} << "";
    QTest::newRow("drawn twice: one pass erases the first")
        << QList<QPoint>{{1, 5}, {1, 5}} << QList<int>{1, 5} << "2:1-5";
    QTest::newRow("drawn twice: a second pass erases the other")
        << QList<QPoint>{{1, 5}, {1, 5}} << QList<int>{1, 5, 1} << "";
    QTest::newRow("the first click erases nothing")
        << QList<QPoint>{{1, 5}} << QList<int>{1} << "1:1-5";
    // The chain moves on in erasing too: 1, 5, 9 covers the pairs 1-5 and 5-9, and 0-1 stays.
    QTest::newRow("the third click goes on from the second")
        << QList<QPoint>{{0, 1}, {1, 5}, {5, 9}} << QList<int>{1, 5, 9} << "1:0-1";
    QTest::newRow("no stroke between the points")
        << QList<QPoint>{{1, 5}} << QList<int>{1, 9, 5} << "1:1-5";
    // Slot 2 is left empty and 5-9 keeps slot 3, so an erasure does not renumber the other
    // strokes.
    QTest::newRow("freed in place, no compaction")
        << QList<QPoint>{{0, 1}, {1, 5}, {5, 9}} << QList<int>{5, 1} << "1:0-1 3:5-9";
    QTest::newRow("a stroke from a mark to itself")
        << QList<QPoint>{{60, 60}} << QList<int>{60, 60} << "";
    QTest::newRow("marks of different groups")
        << QList<QPoint>{{10, 60}, {60, 33}} << QList<int>{60, 10} << "2:60-33";
}

void TstTableroVistas2::borrar() {
    QFETCH(QList<QPoint>, trazos);
    QFETCH(QList<int>, clics);
    QFETCH(QString, quedan);
    Tablero t;
    Dibujar(t, trazos);
    t.AlternarBorrado();
    // From the second click on the answer is Borrado even if no stroke matched, as with 1, 9, 5.
    for (int i = 0; i < clics.size(); ++i)
        QCOMPARE(t.ClicPunto(clics[i], Todas),
                 i == 0 ? Tablero::EfectoPunto::Inicio : Tablero::EfectoPunto::Borrado);
    QCOMPARE(TrazosUsados(t.Trazos()), quedan);
    QCOMPARE(t.PuntoInicial(), clics.last());
    QCOMPARE(t.NumTrazos(), t.Trazos().Usados());
    if (clics.size() > 1) // redrawn: what is left, in slot order
        QCOMPARE(t.Dibujo().size(), t.Trazos().Usados());
    else
        QCOMPARE(t.Dibujo().size(), trazos.size());
}

// The alzado strokes leave the surface but stay stored and counted.
void TstTableroVistas2::borrarConAlzadoApagado() {
    Tablero t;
    Dibujar(t, {{1, 5}, {20, 21}, {60, 61}, {14, 70}});
    Tablero::OpcionesCarga sinAlzado;
    sinAlzado.alzado = false;
    t.AlternarBorrado();
    // Erasing redraws under the options passed with the click, and that is where the alzado
    // strokes drop out. 14 to 70 goes too, since its first mark puts it in alzado, so of the three
    // strokes still stored just 60 to 61 is drawn.
    t.ClicPunto(21, sinAlzado);
    t.ClicPunto(20, sinAlzado);
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:1-5 3:60-61 4:14-70"));
    QCOMPARE(t.NumTrazos(), 3);
    QCOMPARE(t.Dibujo(), QList<Tablero::Linea>{LineaEntre(60, 61)});
}

void TstTableroVistas2::pulsacionDerechaEnUnPunto() {
    Tablero t;
    Dibujar(t, {{2, 3}});
    t.AlternarBorrado();
    // This opens an erasing chain at 2. It must not outlive the right press, or the click on 9
    // would draw from 2 instead of answering Inicio.
    t.ClicPunto(2, Todas);
    // Erasing ends; drawing starts and the mark pressed begins its chain.
    t.PulsarPunto(Qt::RightButton);
    QCOMPARE(t.ClicPunto(9, Todas), Tablero::EfectoPunto::Inicio);
    QCOMPARE(t.modo(), Tablero::Modo::Dibujo);
    QCOMPARE(t.PuntoInicial(), 9);
    QCOMPARE(QPointF(t.XInicial(), t.YInicial()), Puntos::CentroPunto(9));
    QCOMPARE(t.botones().borrar, QStringLiteral("Borrar"));
    QVERIFY(!t.botones().borrarActivo);
    QCOMPARE(t.ClicPunto(10, Todas), Tablero::EfectoPunto::Trazado);
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:2-3 2:9-10"));
    // While drawing, a right press ends drawing and its click does nothing.
    t.PulsarPunto(Qt::RightButton);
    // The press has already ended drawing when this click arrives, so no stroke from 10 to 11 is
    // stored.
    QCOMPARE(t.ClicPunto(11, Todas), Tablero::EfectoPunto::Nada);
    QCOMPARE(t.modo(), Tablero::Modo::Ninguno);
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:2-3 2:9-10"));
    // A left press changes no mode.
    t.PulsarPunto(Qt::LeftButton);
    QCOMPARE(t.modo(), Tablero::Modo::Ninguno);
}

// With every slot used a further stroke is neither stored nor drawn, the chain moves on and
// NumTrazos stays the number of used slots.
void TstTableroVistas2::tableroLleno() {
    Tablero t;
    t.AlternarDibujo();
    // A chain of n clicks gives n - 1 strokes, so the 51 clicks on marks 0 to 50 fill the 50
    // slots. Slot n then holds the stroke from n - 1 to n.
    for (int clic = 0; clic <= ListaTrazos::Capacidad; ++clic)
        t.ClicPunto(clic, Todas);
    QCOMPARE(t.Trazos().Usados(), 50);
    QCOMPARE(t.Trazos()(50), (Trazo{49, 50, 2, 1}));
    // A refused stroke still moves the start, which the second refusal confirms, but UltimoTrazo
    // stays on the last stroke stored.
    for (const int k : {70, 71}) {
        QCOMPARE(t.ClicPunto(k, Todas), Tablero::EfectoPunto::SinSitio);
        QCOMPARE(t.PuntoInicial(), k);
        QCOMPARE(QPointF(t.XInicial(), t.YInicial()), Puntos::CentroPunto(k));
    }
    QCOMPARE(t.Trazos().Usados(), 50);
    QCOMPARE(t.NumTrazos(), 50);
    QCOMPARE(t.UltimoTrazo(), 50);
    QCOMPARE(t.Dibujo().size(), 50);
    QCOMPARE(t.Dibujo().last(), LineaEntre(49, 50));

    // Once a slot is freed the chain draws into it.
    t.AlternarDibujo();
    t.AlternarBorrado();
    // Slot 11 holds 10 to 11, so this pair of clicks frees it. The new stroke 71 to 72 takes that
    // gap and UltimoTrazo goes from 50 to 11: it names the slot filled last, not the highest one.
    t.ClicPunto(10, Todas);
    t.ClicPunto(11, Todas);
    QCOMPARE(t.NumTrazos(), 49);
    t.AlternarBorrado();
    t.AlternarDibujo();
    t.ClicPunto(71, Todas);
    QCOMPARE(t.ClicPunto(72, Todas), Tablero::EfectoPunto::Trazado);
    QCOMPARE(t.UltimoTrazo(), 11);
    QCOMPARE(t.Trazos()(11), (Trazo{71, 72, 2, 1}));
    QCOMPARE(t.NumTrazos(), 50);
}

void TstTableroVistas2::clicSuperficie_data() {
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<QList<int>>("cambian"); // places in file order
    // The surface has its segments 360 lower than the views window, so the middle of AH(1) is at y
    // = 1200 here, and a click at y = 840 switches nothing.
    QTest::newRow("middle of AH(1), 360 lower") << QPointF(1140, 1200) << QList<int>{0};
    QTest::newRow("where AH(1) stands in the views window") << QPointF(1140, 840) << QList<int>{};
    // The point lies 100 right of and 100 below the node (840, 1200), close enough to both
    // segments that meet there, so one click switches the two.
    QTest::newRow("corner of AH(1) and AV(1)") << QPointF(940, 1300) << QList<int>{0, 12};
    QTest::newRow("middle of IX(1)")
        << QPointF(8040, 3060) << QList<int>{Segmentos::Posicion(Matriz::IX, 1)};
    QTest::newRow("on no segment") << QPointF(300, 7000) << QList<int>{};
}

// The verdict goes, the segments hit switch; the mode, the chain and the strokes stay.
void TstTableroVistas2::clicSuperficie() {
    QFETCH(QPointF, punto);
    QFETCH(QList<int>, cambian);
    Tablero t;
    Dibujar(t, {{0, 1}});
    // A verdict is set first so that its removal can be seen. The styles of the file match the
    // untouched board, and one stroke against none gives Incorrecto2.
    QCOMPARE(De(t.Comprobar(LineasEjercicio())), Desenlace::Incorrecto2);
    QCOMPARE(t.veredicto(), V::Incorrecto2);
    t.AlternarDibujo();
    t.ClicPunto(5, Todas);

    // A left press stores the point and leaves mode and chain alone. ClicSuperficie then tests
    // that point and returns the places it switched.
    t.PulsarSuperficie(punto, Qt::LeftButton);
    QCOMPARE(t.Pulsacion(), punto);
    const std::vector<int> cambiados = t.ClicSuperficie();

    QCOMPARE(QList<int>(cambiados.begin(), cambiados.end()), cambian);
    QCOMPARE(t.veredicto(), V::Ninguno);
    // Going through all the places also catches a segment that was switched but not reported.
    for (int p = 0; p < Segmentos::Total; ++p)
        QCOMPARE(t.segmentos().Todos()[p].estilo,
                 cambian.contains(p) ? EstiloLinea::Continua : EstiloLinea::Punteada);
    QCOMPARE(t.modo(), Tablero::Modo::Dibujo);
    QCOMPARE(t.PuntoInicial(), 5);
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:0-1"));
    QCOMPARE(t.Dibujo().size(), 1);
}

void TstTableroVistas2::pulsacionDerechaEnLaSuperficie() {
    Tablero t;
    t.PulsarSuperficie({1140, 1200}, Qt::RightButton);
    QCOMPARE(t.modo(), Tablero::Modo::Dibujo);
    // The right press changes the mode, yet the click after it switches the segment hit just as
    // after a left press.
    t.ClicSuperficie();
    QCOMPARE(t.segmentos().Elemento(Matriz::AH, 1).estilo, EstiloLinea::Continua);
}

void TstTableroVistas2::limpiarTablero() {
    Tablero t;
    // The board is given something in each part that clearing has to reset: a file name, loaded
    // and drawn strokes, a switched segment, a verdict, a mode and an open chain.
    QVERIFY(t.Cargar(LineasEjercicio({{3, 1}}, {{1, 0, 1}, {2, 50, 51}}), Todas, "a.txt"));
    Dibujar(t, {{2, 3}});
    t.PulsarSuperficie({1140, 1200}, Qt::LeftButton);
    t.ClicSuperficie();
    // Checked against its own content the board has no wrong segment, so the counts decide: three
    // strokes on the board, two in the loaded exercise.
    QCOMPARE(De(t.Comprobar(t.EscribirContenido())), Desenlace::Incorrecto2);
    t.AlternarDibujo();
    t.ClicPunto(7, Todas);

    t.LimpiarTablero();
    QCOMPARE(t.Trazos(), ListaTrazos());
    QCOMPARE(t.NumTrazos(), 0);
    QVERIFY(t.Dibujo().isEmpty());
    QCOMPARE(t.segmentos().EstilosActuales(), Segmentos().EstilosActuales());
    QCOMPARE(t.modo(), Tablero::Modo::Ninguno);
    QCOMPARE(t.PuntoInicial(), -1);
    QCOMPARE(t.XInicial(), -1.0f);
    QCOMPARE(t.UltimoTrazo(), -1);
    QVERIFY(!t.botones().deshacerVisible);
    QCOMPARE(t.Fichero(), QString());
    QCOMPARE(t.veredicto(), V::Ninguno);
    // The loaded exercise stays for the check.
    QCOMPARE(t.NumTrazosEjercicio(), 2);
    QCOMPARE(t.TrazosEjercicio()(2), (Trazo{50, 51, 2, 1}));
}

void TstTableroVistas2::comprobarSegmentos_data() {
    QTest::addColumn<QList<int>>("continuas"); // places the file marks solid
    QTest::addColumn<Desenlace>("resultado");
    QTest::addColumn<EjercicioVistas::Veredicto>("veredicto");
    using R = Desenlace;
    // The board has one stroke and the exercise none, so a look at the counts would say 2.
    QTest::newRow("AH(3): a message, the verdict stays")
        << QList<int>{2} << R::IncorrectoAlzado << V::Incorrecto2;
    // The limit lies between places 11 and 12: AH(12) gives a message and keeps the earlier
    // verdict, while AV(1) already sets Incorrecto.
    QTest::newRow("AH(12)") << QList<int>{11} << R::IncorrectoAlzado << V::Incorrecto2;
    QTest::newRow("AH(3) before a later one")
        << QList<int>{2, 100} << R::IncorrectoAlzado << V::Incorrecto2;
    QTest::newRow("AV(1), right after AH") << QList<int>{12} << R::Incorrecto << V::Incorrecto;
    QTest::newRow("IV(5): the counts are not looked at")
        << QList<int>{Segmentos::Posicion(Matriz::IV, 5)} << R::Incorrecto << V::Incorrecto;
    QTest::newRow("IY(30), the last line") << QList<int>{161} << R::Incorrecto << V::Incorrecto;
    QTest::newRow("all match: the counts") << QList<int>{} << R::Incorrecto2 << V::Incorrecto2;
}

void TstTableroVistas2::comprobarSegmentos() {
    QFETCH(QList<int>, continuas);
    QFETCH(Desenlace, resultado);
    QFETCH(EjercicioVistas::Veredicto, veredicto);
    Tablero t;
    Dibujar(t, {{0, 1}});
    // This first check leaves Incorrecto2 behind, so the rows where AH fails can show that the
    // verdict was kept.
    QCOMPARE(De(t.Comprobar(LineasEjercicio())), Desenlace::Incorrecto2);
    QMap<int, int> estilos;
    for (const int p : continuas)
        estilos.insert(p, 1);
    // The segments on the board are untouched, so each place the file marks solid is a mismatch.
    const auto c = t.Comprobar(LineasEjercicio(estilos));
    QCOMPARE(De(c), resultado);
    QCOMPARE(t.veredicto(), veredicto);
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:0-1"));
}

void TstTableroVistas2::comprobarFicheroNoValido_data() {
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<Desenlace>("resultado");
    using R = Desenlace;
    const QStringList buenas = LineasEjercicio();
    // The good lines are copied for each row, so a line spoilt for one row does not reach the
    // next.
    auto con = [&](int linea, const QString& texto) {
        QStringList l = buenas;
        l[linea] = texto;
        return l;
    };
    QTest::newRow("161 lines") << buenas.mid(0, 161) << R::NoValido;
    QTest::newRow("an empty file") << QStringList() << R::NoValido;
    QTest::newRow("a word among the styles") << con(100, "tres") << R::NoValido;
    QTest::newRow("style 4") << con(161, "4") << R::NoValido;
    // Only the style lines are read.
    QTest::newRow("the 162 style lines alone") << buenas.mid(0, 162) << R::Incorrecto2;
    QTest::newRow("a word among the strokes") << con(170, "dos") << R::Incorrecto2;
}

// A file that is no exercise gives one message and leaves the verdict empty.
void TstTableroVistas2::comprobarFicheroNoValido() {
    QFETCH(QStringList, lineas);
    QFETCH(Desenlace, resultado);
    Tablero t;
    Dibujar(t, {{0, 1}});
    QCOMPARE(De(t.Comprobar(LineasEjercicio())), Desenlace::Incorrecto2);
    const auto c = t.Comprobar(lineas);
    QCOMPARE(De(c), resultado);
    // A mistake in AH keeps the earlier verdict, but a file that cannot be read as an exercise
    // wipes it.
    if (resultado == Desenlace::NoValido) {
        QCOMPARE(t.veredicto(), V::Ninguno);
    } else {
        QCOMPARE(t.veredicto(), V::Incorrecto2);
    }
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:0-1"));
}

// 20 strokes, 6 of them in the perspective, loaded without the perspective.
void TstTableroVistas2::ejemploDeVeinteTrazos() {
    // The first 14 strokes start at marks 0 to 39, below 48, so none of them is in the
    // perspective. The other six start at 48 to 53 and are left out of the load, which gives 14
    // strokes on the board against 20 in the exercise. The unused slots 15 to 20 do not enter the
    // counts.
    QList<Registro> registros;
    for (int i = 0; i < 14; ++i)
        registros.append({i + 1, i * 3, i * 3 + 1});
    for (int i = 0; i < 6; ++i)
        registros.append({i + 21, 48 + i, 49 + i});
    const QStringList ejercicio = LineasEjercicio({}, registros);
    Tablero::OpcionesCarga sinPerspectiva;
    sinPerspectiva.perspectiva = false;
    Tablero t;
    QVERIFY(t.Cargar(ejercicio, sinPerspectiva, "veinte.txt"));
    QCOMPARE(t.NumTrazos(), 14);
    QCOMPARE(t.NumTrazosEjercicio(), 20);

    auto c = t.Comprobar(ejercicio);
    QCOMPARE(De(c), Desenlace::Incorrecto2);
    QCOMPARE(t.veredicto(), V::Incorrecto2);
    QCOMPARE(t.Trazos().Usados(), 14);

    t.AlternarDibujo();
    // Seven clicks in one chain give the six strokes still lacking. They join other marks than the
    // perspective strokes of the file, and the answer is Correcto all the same, because the check
    // compares how many strokes there are, not which.
    for (const int k : {80, 81, 82, 83, 84, 48, 50})
        t.ClicPunto(k, Todas);
    t.AlternarDibujo();
    QCOMPARE(t.NumTrazos(), 20);

    // The second round shows that the check relies on NumTrazos, which stays 20, and not on the
    // slots in use, which the first round emptied.
    for (int vez = 1; vez <= 2; ++vez) {
        c = t.Comprobar(ejercicio);
        QCOMPARE(De(c), Desenlace::Correcto);
        QCOMPARE(t.veredicto(), V::Correcto);
        // The slots are freed; the count and the surface keep the strokes.
        QCOMPARE(t.Trazos(), ListaTrazos());
        QCOMPARE(t.NumTrazos(), 20);
        QCOMPARE(t.Dibujo().size(), 20);
    }

    // Undo redraws and recounts from the slots. As these are empty by now, the surface and the
    // count drop to nothing, and the next stroke gets slot 1.
    t.Deshacer(sinPerspectiva);
    QVERIFY(t.Dibujo().isEmpty());
    QCOMPARE(t.NumTrazos(), 0);
    t.AlternarDibujo();
    t.ClicPunto(0, Todas);
    t.ClicPunto(1, Todas);
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:0-1"));
}

void TstTableroVistas2::correctoSinEjercicioCargado() {
    Tablero t;
    // With no exercise loaded the expected count is 0, which an empty board meets, and its
    // untouched segments match the default styles of the file.
    const auto c = t.Comprobar(LineasEjercicio());
    QCOMPARE(De(c), Desenlace::Correcto);
    QCOMPARE(t.veredicto(), V::Correcto);
}

// The exercise loaded under the options, the segments given switched by clicks, perhaps a
// stroke drawn, then checked: the mistakes shown are the segments the pupil drew that differ
// from the file, in file order, whether the verdict comes as a message (AH) or in the label; a
// line of the file left undrawn, as in a group the options left unloaded, is only counted in its
// group; a check that finds the segments right has none.
void TstTableroVistas2::errores_data() {
    QTest::addColumn<Tablero::OpcionesCarga>("opciones");
    QTest::addColumn<QList<int>>("conmutados");
    QTest::addColumn<bool>("trazoDeMas");
    QTest::addColumn<Desenlace>("resultado");
    QTest::addColumn<QList<int>>("errores");
    using R = Desenlace;
    Tablero::OpcionesCarga sinPlanta;
    // Without planta, PH(2) stays undrawn on the board although the file has it solid, so the
    // check fails with no mistake to show. One click makes it solid, and the check passes.
    sinPlanta.planta = false;
    QTest::newRow("checked at once")
        << Todas << QList<int>{} << false << R::Correcto << QList<int>{};
    QTest::newRow("AH(3): the message")
        << Todas << QList<int>{PosAH3} << false << R::IncorrectoAlzado << QList<int>{PosAH3};
    // The clicks go to IV first and AH second, and the list still comes in file order. It also
    // goes on past the AH mistake that decides the answer.
    QTest::newRow("AH(3) and IV(7): both, though the check stops at AH")
        << Todas << QList<int>{PosIV7, PosAH3} << false << R::IncorrectoAlzado
        << QList<int>{PosAH3, PosIV7};
    QTest::newRow("AV(1): the label")
        << Todas << QList<int>{PosAV1} << false << R::Incorrecto << QList<int>{PosAV1};
    // IV(5) is solid from the load, so a click moves it on to dashed. It is still drawn, only in
    // the wrong style, and so counts as a mistake and not as a line left undrawn.
    QTest::newRow("IV(5) made dashed")
        << Todas << QList<int>{PosIV5} << false << R::Incorrecto << QList<int>{PosIV5};
    QTest::newRow("planta unloaded, not drawn")
        << sinPlanta << QList<int>{} << false << R::Incorrecto << QList<int>{};
    QTest::newRow("planta unloaded, drawn right")
        << sinPlanta << QList<int>{PosPH2} << false << R::Correcto << QList<int>{};
    QTest::newRow("segments right, a stroke too many")
        << Todas << QList<int>{} << true << R::Incorrecto2 << QList<int>{};
}

void TstTableroVistas2::errores() {
    QFETCH(Tablero::OpcionesCarga, opciones);
    QFETCH(QList<int>, conmutados);
    QFETCH(bool, trazoDeMas);
    QFETCH(Desenlace, resultado);
    QFETCH(QList<int>, errores);
    Tablero t;
    QVERIFY(t.Cargar(EjercicioConErrores(), opciones, "a.txt"));
    ConmutarEn(t, conmutados);
    // The extra stroke makes two on the board against one in the loaded exercise, while the
    // segments stay right.
    if (trazoDeMas)
        Dibujar(t, {{2, 3}});
    QCOMPARE(De(t.Comprobar(EjercicioConErrores())), resultado);
    QCOMPARE(QList<int>(t.Errores().begin(), t.Errores().end()), errores);
    // PH(2) is the one line of the file the pupil can have left undrawn here.
    const bool faltaPH2 = !opciones.planta && conmutados.isEmpty();
    // There is one counter per group, with planta in second place. An empty conmutados stands for
    // PH(2) not clicked, which fits the rows above; a row that switches some other segment with
    // planta off would need a different condition.
    QCOMPARE(t.Faltan(), (std::array<int, 4>{0, faltaPH2 ? 1 : 0, 0, 0}));
}

// After a check that found mistakes: what takes them away and what leaves them.
void TstTableroVistas2::erroresHastaElSiguienteClic_data() {
    // The number selects a case of the switch in the test below, so the rows and the cases must
    // keep the same numbering.
    QTest::addColumn<int>("paso");
    QTest::addColumn<bool>("quedan");
    QTest::newRow("a click on the surface, on no segment") << 0 << false;
    QTest::newRow("a click on a mark, in no mode") << 1 << false;
    QTest::newRow("the clearing") << 2 << false;
    QTest::newRow("a load") << 3 << false;
    QTest::newRow("a check of a file that is no exercise") << 4 << false;
    QTest::newRow("Dibujar") << 5 << true;
    QTest::newRow("Deshacer") << 6 << true;
}

void TstTableroVistas2::erroresHastaElSiguienteClic() {
    QFETCH(int, paso);
    QFETCH(bool, quedan);
    Tablero t;
    QVERIFY(t.Cargar(EjercicioConErrores(), Todas, "a.txt"));
    // One wrong segment gives all the rows the same start, a list holding just AV(1). The
    // comparison after it confirms this; otherwise an empty list at the end would prove nothing.
    ConmutarEn(t, {PosAV1});
    QCOMPARE(De(t.Comprobar(EjercicioConErrores())), Desenlace::Incorrecto);
    QCOMPARE(QList<int>(t.Errores().begin(), t.Errores().end()), QList<int>{PosAV1});
    switch (paso) {
    case 0:
        // The point hits no segment, so the list is emptied by the click itself and not by a
        // change of style.
        t.PulsarSuperficie({300, 7000}, Qt::LeftButton);
        QVERIFY(t.ClicSuperficie().empty());
        break;
    case 1:
        // The click does nothing to the chain or the strokes, yet it takes the mistakes away.
        QCOMPARE(t.ClicPunto(5, Todas), Tablero::EfectoPunto::Nada);
        break;
    case 2:
        t.LimpiarTablero();
        break;
    case 3:
        QVERIFY(t.Cargar(EjercicioConErrores(), Todas, "a.txt"));
        break;
    case 4:
        // An empty list has no style lines, so the check answers NoValido and drops the mistakes
        // found by the one before.
        QCOMPARE(De(t.Comprobar({})), Desenlace::NoValido);
        break;
    case 5:
        // Changing the mode is not a click on the board, so the mistakes stay until one comes.
        t.AlternarDibujo();
        break;
    case 6:
        t.Deshacer(Todas);
        break;
    }
    QCOMPARE(t.Errores().empty(), !quedan);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here for the tests to link.
QTEST_GUILESS_MAIN(TstTableroVistas2)
#include "tst_tablerovistas2.moc"
