#include "OrdenesTexto.h"
#include "TrazoExacto.h"
#include "models/drawing/Recorte.h"

#include <QTest>
#include <cmath>
#include <limits>

// Cutting the orders down to a picture: the ordinary ones untouched, the enormous ones to
// pieces of ordinary size that lie where exact arithmetic puts the element.

using namespace OrdenesTexto;

namespace {

// A board 100 units wide and 70 high, drawn at 10 pixels a unit.
const MarcoDibujo Tablero{QRectF(0, 0, 100, 70), 0.1};

// 3·2^100, 4·2^100 and 5·2^100: the rim of the circle centred at (−3·2^100, 4·2^100) with the
// last as its radius passes through (0, 0) along y = 0.75 x (see tst_valoresenormes).
constexpr float Tres = 0x3p100f;
constexpr float Cuatro = 0x4p100f;
constexpr float Cinco = 0x5p100f;

QStringList Textos(const Ordenes& ordenes) {
    QStringList textos;
    for (const OrdenDibujo& o : ordenes)
        textos << Texto(o);
    return textos;
}

// The lines among the orders, each as its two ends.
QList<std::pair<QPointF, QPointF>> Tramos(const Ordenes& ordenes) {
    QList<std::pair<QPointF, QPointF>> tramos;
    for (const OrdenDibujo& o : ordenes)
        if (const auto* l = std::get_if<TrazarLinea>(&o))
            tramos.append({QPointF(l->X1, l->Y1), QPointF(l->X2, l->Y2)});
    return tramos;
}

double DistanciaATramo(QPointF p, const std::pair<QPointF, QPointF>& tramo) {
    return TrazoExacto::Segmento(tramo.first, tramo.second, 1).Distancia(p);
}

} // namespace

Q_DECLARE_METATYPE(TrazarLinea)
Q_DECLARE_METATYPE(TrazarCirculo)

class TstRecorte : public QObject {
    Q_OBJECT
private slots:
    void alcance_data();
    void alcance();
    void ordinariasIntactas();
    void linea_data();
    void linea();
    void circuloOrdinario_data();
    void circuloOrdinario();
    void circuloEnorme_data();
    void circuloEnorme();
    void plumaSinFijar();
    void marcoSinPixeles();
};

void TstRecorte::alcance_data() {
    QTest::addColumn<int>("grosor");
    QTest::addColumn<double>("pixeles");
    QTest::newRow("pen 0 counts as 1") << 0 << 1.5;
    QTest::newRow("pen 1") << 1 << 1.5;
    QTest::newRow("pen 2") << 2 << 2.0;
    QTest::newRow("widest pen") << 32767 << 16384.5;
}

// Half the pen and a pixel, in units; the zone is the area grown by it on every side.
void TstRecorte::alcance() {
    QFETCH(int, grosor);
    QFETCH(double, pixeles);
    QCOMPARE(Recorte::Alcance(Tablero, grosor), pixeles * 0.1);
    const double a = pixeles * 0.1;
    QCOMPARE(Recorte::Zona(Tablero, grosor), QRectF(-a, -a, 100 + 2 * a, 70 + 2 * a));
}

// What the board itself makes is never touched: the same orders in the same order.
void TstRecorte::ordinariasIntactas() {
    const Ordenes ordenes{
        BorrarSuperficie{},
        FijarPunto{0, 0},
        FijarPunto{98, 68},
        FijarGrosor{2},
        TrazarLinea{10, 10, 30, 10},
        TrazarLinea{0, 0, 98, 68},
        TrazarLinea{40, 40, 40, 40},
        TrazarCirculo{50, 20, 10},
        TrazarCirculo{0, 0, 120},
        TrazarCirculo{98, 68, 0},
        // Beyond the board but within the reach of its pen, and a radius far beyond the board
        // that the board cannot make but that is still drawn as a circle.
        FijarGrosor{40},
        TrazarLinea{-2, 72, 102, -2},
        TrazarCirculo{50, 35, 900},
        TrazarCirculo{-5, 35, -3},
        FijarGrosor{1},
    };
    QCOMPARE(Textos(Recorte::Recortar(ordenes, Tablero)), Textos(ordenes));
}

void TstRecorte::linea_data() {
    QTest::addColumn<int>("grosor");
    QTest::addColumn<TrazarLinea>("linea");
    // The cut ends, first end first; none when nothing shows.
    QTest::addColumn<QList<QPointF>>("extremos");
    const double a = 0.2; // the reach of a pen of 2
    QTest::newRow("level from end to end of the single range")
        << 2 << TrazarLinea{-3.4e38f, 30, 3.4e38f, 40} << QList<QPointF>{{-a, 35}, {100 + a, 35}};
    QTest::newRow("the other way round")
        << 2 << TrazarLinea{3.4e38f, 40, -3.4e38f, 30} << QList<QPointF>{{100 + a, 35}, {-a, 35}};
    QTest::newRow("diagonal through the origin") << 2 << TrazarLinea{-3e38f, -3e38f, 3e38f, 3e38f}
                                                 << QList<QPointF>{{-a, -a}, {70 + a, 70 + a}};
    QTest::newRow("upright") << 2 << TrazarLinea{50, -1e30f, 50, 1e30f}
                             << QList<QPointF>{{50, -a}, {50, 70 + a}};
    QTest::newRow("one end far away, the other kept")
        << 2 << TrazarLinea{10, 10, 3e38f, 1.5e38f}
        << QList<QPointF>{{10, 10}, {100 + a, 10 + (90 + a) / 2}};
    QTest::newRow("from far away into the board")
        << 2 << TrazarLinea{-1e20f, 35, 50, 35} << QList<QPointF>{{-a, 35}, {50, 35}};
    // Eight times the board's diagonal is 976.5 units.
    QTest::newRow("an end just beyond what is near")
        << 2 << TrazarLinea{50, 35, 1100, 35} << QList<QPointF>{{50, 35}, {100 + a, 35}};
    QTest::newRow("level above the board")
        << 2 << TrazarLinea{-3.4e38f, -5, 3.4e38f, -5} << QList<QPointF>{};
    // A pen of 200 pixels reaches 10.1 units: its stroke still covers the top of the board.
    const double b = 10.1;
    QTest::newRow("level above the board, wide pen")
        << 200 << TrazarLinea{-3.4e38f, -5, 3.4e38f, -5} << QList<QPointF>{{-b, -5}, {100 + b, -5}};
    QTest::newRow("far beyond a corner")
        << 2 << TrazarLinea{1e30f, -1e30f, 2e30f, 1e30f} << QList<QPointF>{};
    QTest::newRow("a dot far away")
        << 32767 << TrazarLinea{1e30f, 1e30f, 1e30f, 1e30f} << QList<QPointF>{};
}

// A line reaching far from the board cut to the zone of its pen: its ends within it kept
// exactly, the others on the zone's edges, on the very line the file gave.
void TstRecorte::linea() {
    QFETCH(int, grosor);
    QFETCH(TrazarLinea, linea);
    QFETCH(QList<QPointF>, extremos);
    const Ordenes recortadas = Recorte::Recortar({FijarGrosor{qint16(grosor)}, linea}, Tablero);
    QCOMPARE(Texto(recortadas.front()), Texto(FijarGrosor{qint16(grosor)}));
    const QList<std::pair<QPointF, QPointF>> tramos = Tramos(recortadas);
    if (extremos.isEmpty()) {
        QCOMPARE(tramos.size(), 0);
        return;
    }
    QCOMPARE(tramos.size(), 1);
    for (const auto& [obtenido, esperado] :
         {std::pair{tramos[0].first, extremos[0]}, std::pair{tramos[0].second, extremos[1]}}) {
        const double error = std::hypot(obtenido.x() - esperado.x(), obtenido.y() - esperado.y());
        QVERIFY2(error < 1e-4, qPrintable(QDebug::toString(obtenido)));
    }
    // An end that was within the zone is the same single-precision value.
    const QRectF zona = Recorte::Zona(Tablero, grosor);
    for (const auto& [obtenido, dado] : {std::pair{tramos[0].first, QPointF(linea.X1, linea.Y1)},
                                         std::pair{tramos[0].second, QPointF(linea.X2, linea.Y2)}})
        if (zona.contains(dado))
            QCOMPARE(obtenido, dado);
}

void TstRecorte::circuloOrdinario_data() {
    QTest::addColumn<int>("grosor");
    QTest::addColumn<TrazarCirculo>("circulo");
    QTest::addColumn<bool>("dibujado");
    QTest::newRow("far away") << 2 << TrazarCirculo{1e20f, 35, 10} << false;
    QTest::newRow("beside the board") << 2 << TrazarCirculo{-30, 35, 10} << false;
    // 400 pixels reach 20.1 units, beyond the circle's edge at -20.
    QTest::newRow("beside the board, wide pen") << 400 << TrazarCirculo{-30, 35, 10} << true;
    QTest::newRow("negative radius beside the board") << 2 << TrazarCirculo{-30, 35, -35} << true;
    // Eight times the board's diagonal is 976.5 units.
    QTest::newRow("nearly the largest radius drawn as a circle")
        << 2 << TrazarCirculo{50, -900, 976} << true;
}

// A circle no larger than Cercania is kept whole whenever the square around it, grown by the
// pen's reach, meets the board.
void TstRecorte::circuloOrdinario() {
    QFETCH(int, grosor);
    QFETCH(TrazarCirculo, circulo);
    QFETCH(bool, dibujado);
    QVERIFY(std::abs(double(circulo.Radio)) <= Recorte::Cercania(Tablero));
    const Ordenes recortadas = Recorte::Recortar({FijarGrosor{qint16(grosor)}, circulo}, Tablero);
    QCOMPARE(Textos(recortadas), dibujado ? Textos({FijarGrosor{qint16(grosor)}, circulo})
                                          : Textos({FijarGrosor{qint16(grosor)}}));
}

void TstRecorte::circuloEnorme_data() {
    QTest::addColumn<int>("grosor");
    QTest::addColumn<TrazarCirculo>("circulo");
    // The rim as exact arithmetic has it where it shows, nothing when it is far from the board,
    // and from where to where along x to look at it.
    QTest::addColumn<TrazoExacto>("borde");
    QTest::addColumn<double>("desde");
    QTest::addColumn<double>("hasta");
    using T = TrazoExacto;
    QTest::newRow("radius 1e20 around the board")
        << 2 << TrazarCirculo{50, 35, 1e20f} << T::Nada() << 0.0 << 0.0;
    QTest::newRow("radius 1e20 around the board, widest pen")
        << 32767 << TrazarCirculo{50, 35, 1e20f} << T::Nada() << 0.0 << 0.0;
    QTest::newRow("rim just above the board")
        << 2 << TrazarCirculo{50, 2030, 2031} << T::Nada() << 0.0 << 0.0;
    QTest::newRow("far larger than the board, across it")
        << 2 << TrazarCirculo{50, 2030, 2000} << T::Circulo({50, 2030}, 2000, 2) << 0.0 << 100.0;
    QTest::newRow("the same, rim upwards")
        << 2 << TrazarCirculo{50, -1960, 2000} << T::Circulo({50, -1960}, 2000, 2) << 0.0 << 100.0;
    QTest::newRow("negative radius")
        << 2 << TrazarCirculo{50, 2030, -2000} << T::Circulo({50, 2030}, 2000, 2) << 0.0 << 100.0;
    QTest::newRow("radius a million") << 12 << TrazarCirculo{50, 1000030, 1000000}
                                      << T::Circulo({50, 1000030}, 1000000, 12) << 0.0 << 100.0;
    QTest::newRow("radius 5 times 2^100 through the corner")
        << 2 << TrazarCirculo{-Tres, Cuatro, Cinco} << T::Segmento({-400, -300}, {400, 300}, 2)
        << -1.0 << 101.0;
    // Far off the diagonal, so that Cx² + Cy² is not exact in double precision: the rim passes
    // 11.84 units above the board's centre.
    QTest::newRow("radius 1e16, centre off the axes")
        << 2 << TrazarCirculo{100467187122176.0f, 10000225758347264.0f, 10000730417004544.0f}
        << T::Circulo({100467187122176.0, 10000225758347264.0}, 10000730417004544.0, 2) << -1.0
        << 101.0;
    // Its pen reaches 1500 units: the whole rim lies within the zone.
    QTest::newRow("centred on the board, a pen wider than the circle")
        << 30000 << TrazarCirculo{50, 35, 1200} << T::Circulo({50, 35}, 1200, 30000) << -1200.0
        << 1200.0;
}

// A circle larger than Cercania becomes chords within an eighth of a pixel of its rim,
// cut to the zone, and they leave no point of the rim that shows uncovered.
void TstRecorte::circuloEnorme() {
    QFETCH(int, grosor);
    QFETCH(TrazarCirculo, circulo);
    QFETCH(TrazoExacto, borde);
    QFETCH(double, desde);
    QFETCH(double, hasta);
    QVERIFY(std::abs(double(circulo.Radio)) > Recorte::Cercania(Tablero));
    const Ordenes recortadas = Recorte::Recortar({FijarGrosor{qint16(grosor)}, circulo}, Tablero);
    QCOMPARE(Trazos(recortadas).filter(QStringLiteral("circulo")), QStringList());
    const QList<std::pair<QPointF, QPointF>> tramos = Tramos(recortadas);
    if (borde.forma == TrazoExacto::Forma::Nada) {
        QCOMPARE(tramos.size(), 0);
        return;
    }
    QVERIFY(!tramos.isEmpty());
    const QRectF zona = Recorte::Zona(Tablero, grosor);
    const double octavo = Tablero.pixel / 8;
    for (const auto& [a, b] : tramos) {
        for (const QPointF p : {a, b, (a + b) / 2}) {
            QVERIFY2(borde.Distancia(p) <= octavo + 1e-4, qPrintable(QDebug::toString(p)));
            QVERIFY(zona.adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(p));
        }
    }
    // A thousand places along x of the exact rim where it lies within the zone.
    const QRectF dentro = zona.adjusted(1e-3, 1e-3, -1e-3, -1e-3);
    int vistos = 0;
    for (int i = 0; i <= 1000; ++i) {
        const double x = desde + (hasta - desde) * i / 1000;
        for (const double y : borde.Alturas(x)) {
            if (!dentro.contains(QPointF(x, y)))
                continue;
            ++vistos;
            double cerca = std::numeric_limits<double>::infinity();
            for (const auto& tramo : tramos)
                cerca = std::min(cerca, DistanciaATramo({x, y}, tramo));
            QVERIFY2(cerca <= octavo + 1e-4, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
    QVERIFY(vistos > 100);
}

// Until a pen is set, the widest is assumed: a line beside the board is kept, then cut away
// once the pen is known to be narrow.
void TstRecorte::plumaSinFijar() {
    const TrazarLinea encima{-3.4e38f, -5, 3.4e38f, -5};
    const Ordenes recortadas =
        Recorte::Recortar({encima, FijarGrosor{2}, encima, FijarGrosor{1}}, Tablero);
    QCOMPARE(Tramos(recortadas).size(), 1);
    QCOMPARE(Textos(recortadas).mid(1), (QStringList{"grosor 2", "grosor 1"}));
}

// A picture of no pixels shows no line or circle; the other orders still reach it.
void TstRecorte::marcoSinPixeles() {
    const Ordenes ordenes{BorrarSuperficie{}, FijarGrosor{2}, TrazarLinea{0, 0, 0, 0},
                          TrazarCirculo{0, 0, 1}, FijarPunto{0, 0}};
    QCOMPARE(Textos(Recorte::Recortar(ordenes, {QRectF(0, 0, 0, 0), 0.1})),
             (QStringList{"borrar", "grosor 2", "punto 0 0"}));
}

QTEST_GUILESS_MAIN(TstRecorte)
#include "tst_recorte.moc"
