/*
 * Checks the geometry and grouping of 85 numbered marks and of the strokes that join them. Fixed
 * coordinates pin the squares of selected marks; the centres are then compared with the segment
 * nodes and sent back through the hit test, so that number to position and position to number have
 * to agree. Strokes are sorted into groups by their first mark, and each group is matched with its
 * load option. The tests share no state, and the table-driven ones get their rows from the slot of
 * the same name ending in _data.
 */
#include "models/views/Segmentos.h"
#include "models/views2/Puntos.h"
#include "models/views2/Trazos.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<Grupo>)

class TstPuntos : public QObject {
    Q_OBJECT
private slots:
    void esquinas_data();
    void esquinas();
    void centrosSobreLosNodos();
    void puntoEn_data();
    void puntoEn();
    void grupoTrazo_data();
    void grupoTrazo();
    void opcionDeCadaGrupo();
};

// In a view grid the numbers run left to right, then down, in steps of 600: mark 6 is column 2,
// row 1, so its corner is (720 + 1200, 1080 + 600) = (1920, 1680). A hexagon row climbs by (720,
// -360) a mark: from 48 at (5400, 3840) to 51 at (5400 + 3 * 720, 3840 - 3 * 360) = (7560, 2760).
void TstPuntos::esquinas_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QPointF>("esquina");
    // The first and last mark of each view grid and of each row of the hexagon.
    QTest::newRow("alzado 0") << 0 << QPointF(720, 1080);
    QTest::newRow("alzado 6") << 6 << QPointF(1920, 1680);
    QTest::newRow("alzado 15") << 15 << QPointF(2520, 2880);
    QTest::newRow("planta 16") << 16 << QPointF(720, 3480);
    QTest::newRow("planta 31") << 31 << QPointF(2520, 5280);
    QTest::newRow("perfil 32") << 32 << QPointF(3120, 1080);
    QTest::newRow("perfil 47") << 47 << QPointF(4920, 2880);
    QTest::newRow("row 1 first, 48") << 48 << QPointF(5400, 3840);
    QTest::newRow("row 1 last, 51") << 51 << QPointF(7560, 2760);
    QTest::newRow("row 2 first, 52") << 52 << QPointF(5400, 4560);
    QTest::newRow("row 2 last, 56") << 56 << QPointF(8280, 3120);
    QTest::newRow("row 3 first, 57") << 57 << QPointF(5400, 5280);
    QTest::newRow("row 3 last, 62") << 62 << QPointF(9000, 3480);
    QTest::newRow("row 4 first, 63") << 63 << QPointF(5400, 6000);
    QTest::newRow("row 4 last, 69") << 69 << QPointF(9720, 3840);
    // Up to row 4 the first marks go straight down by 720; from row 5 on they move by (720, 360),
    // and the rows get shorter again: 7 marks in row 4, 6 in row 5.
    QTest::newRow("row 5 first, 70") << 70 << QPointF(6120, 6360);
    QTest::newRow("row 5 last, 75") << 75 << QPointF(9720, 4560);
    QTest::newRow("row 6 first, 76") << 76 << QPointF(6840, 6720);
    QTest::newRow("row 6 last, 80") << 80 << QPointF(9720, 5280);
    QTest::newRow("row 7 first, 81") << 81 << QPointF(7560, 7080);
    QTest::newRow("row 7 last, 84") << 84 << QPointF(9720, 6000);
}

void TstPuntos::esquinas() {
    QFETCH(int, k);
    QFETCH(QPointF, esquina);
    QCOMPARE(Puntos::RectanguloPunto(k), QRectF(esquina, QSizeF(255, 255)));
    QCOMPARE(Puntos::CentroPunto(k), esquina + QPointF(127.5, 127.5));
}

// Each centre lies 7.5 twips right of and below a node of the grids drawn 360 twips lower, and
// the 85 marks stand on the 85 distinct nodes, one each.
void TstPuntos::centrosSobreLosNodos() {
    const Segmentos rejillas(360);
    // Segments that meet share an end, and the set keeps such a node once. The lookup compares
    // doubles exactly, which works because halves have an exact binary form: 847.5 - 7.5 is 840.
    QSet<QPair<double, double>> nodos;
    for (const Segmento& s : rejillas.Todos())
        for (const QPointF p : {s.desde, s.hasta})
            nodos.insert({p.x(), p.y()});
    QSet<QPair<double, double>> ocupados;
    for (int k = 0; k < Puntos::Cantidad; ++k) {
        const QPointF nodo = Puntos::CentroPunto(k) - QPointF(7.5, 7.5);
        QVERIFY2(nodos.contains({nodo.x(), nodo.y()}), qPrintable(QString::number(k)));
        QCOMPARE(Puntos::PuntoEn(Puntos::CentroPunto(k)), k);
        ocupados.insert({nodo.x(), nodo.y()});
    }
    // The loop shows that a mark has a node under it; equal sets show that no node lacks a mark.
    QCOMPARE(ocupados, nodos);
}

void TstPuntos::puntoEn_data() {
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<int>("k");
    QTest::newRow("top left corner of 0") << QPointF(720, 1080) << 0;
    QTest::newRow("just inside the far corner of 0") << QPointF(974.9, 1334.9) << 0;
    // The square is half open: its left and top edges belong to the mark, the right and bottom
    // ones do not. Mark 0 spans 720 to 975, so x = 720 hits and x = 975 misses.
    QTest::newRow("right edge of 0") << QPointF(975, 1200) << -1;
    QTest::newRow("bottom edge of 0") << QPointF(800, 1335) << -1;
    QTest::newRow("just left of 0") << QPointF(719.9, 1200) << -1;
    QTest::newRow("centre of 21") << Puntos::CentroPunto(21) << 21;
    QTest::newRow("centre of 47") << Puntos::CentroPunto(47) << 47;
    QTest::newRow("centre of 48") << Puntos::CentroPunto(48) << 48;
    QTest::newRow("top left corner of 84") << QPointF(9720, 6000) << 84;
    QTest::newRow("between the grids") << QPointF(3000, 3300) << -1;
    QTest::newRow("on a node's segment, off the mark") << QPointF(1140, 1200) << -1;
}

// Every mark answers for its own square and nothing else.
void TstPuntos::puntoEn() {
    QFETCH(QPointF, punto);
    QFETCH(int, k);
    QCOMPARE(Puntos::PuntoEn(punto), k);
    // QRectF::contains also accepts points on the edges, so this is looser than PuntoEn; the table
    // holds the exact limits.
    if (k != -1)
        QVERIFY(Puntos::RectanguloPunto(k).contains(punto));
}

void TstPuntos::grupoTrazo_data() {
    QTest::addColumn<int>("punto1");
    QTest::addColumn<int>("punto2");
    QTest::addColumn<std::optional<Grupo>>("grupo");
    // The first mark alone decides: 10 to 60 ends in the hexagon and still counts as alzado. The
    // other rows sit on the limits 15/16, 31/32, 47/48 and 84/85.
    QTest::newRow("10 to 60 is alzado") << 10 << 60 << std::optional(Grupo::Alzado);
    QTest::newRow("15, last of alzado") << 15 << 16 << std::optional(Grupo::Alzado);
    QTest::newRow("16, first of planta") << 16 << 0 << std::optional(Grupo::Planta);
    QTest::newRow("31, last of planta") << 31 << 31 << std::optional(Grupo::Planta);
    QTest::newRow("32, first of perfil") << 32 << 84 << std::optional(Grupo::Perfil);
    QTest::newRow("47, last of perfil") << 47 << 48 << std::optional(Grupo::Perfil);
    QTest::newRow("48, first of the hexagon") << 48 << 0 << std::optional(Grupo::Perspectiva);
    QTest::newRow("84, last of the hexagon") << 84 << 5 << std::optional(Grupo::Perspectiva);
    QTest::newRow("-1 belongs to none") << -1 << 5 << std::optional<Grupo>();
    QTest::newRow("85 belongs to none") << 85 << 5 << std::optional<Grupo>();
}

void TstPuntos::grupoTrazo() {
    QFETCH(int, punto1);
    QFETCH(int, punto2);
    QFETCH(std::optional<Grupo>, grupo);
    // The casts are needed because braces reject the narrowing from int to int16_t.
    const Trazo trazo{static_cast<std::int16_t>(punto1), static_cast<std::int16_t>(punto2), 2, 1};
    QCOMPARE(GrupoTrazo(trazo), grupo);
}

// Each group follows its own box; "Cargar vistas" does not govern strokes.
void TstPuntos::opcionDeCadaGrupo() {
    using G = Grupo;
    const EjercicioVistas::OpcionesCarga todas;
    // The flags stand in the order vistas, alzado, planta, perfil, perspectiva, so just the first
    // is off here.
    const EjercicioVistas::OpcionesCarga sinVistas{false, true, true, true, true};
    for (const G g : {G::Alzado, G::Planta, G::Perfil, G::Perspectiva}) {
        QVERIFY(OpcionEncendida(g, todas));
        QVERIFY(OpcionEncendida(g, sinVistas));
    }
    // A stroke without a group has no box to follow and counts as off, even with all the options
    // on.
    QVERIFY(!OpcionEncendida(std::nullopt, todas));
    QVERIFY(!OpcionEncendida(G::Alzado, {true, false, true, true, true}));
    QVERIFY(!OpcionEncendida(G::Planta, {true, true, false, true, true}));
    QVERIFY(!OpcionEncendida(G::Perfil, {true, true, true, false, true}));
    QVERIFY(!OpcionEncendida(G::Perspectiva, {true, true, true, true, false}));
    QVERIFY(OpcionEncendida(G::Alzado, {true, true, true, true, false}));
}

// The guiless main runs under QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TstPuntos)
#include "tst_puntos.moc"
