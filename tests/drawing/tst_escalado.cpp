/*
 * Checks the arithmetic behind the scaled copies without opening a window. DibujarEscalado() gets
 * a set of lines and a factor, and its orders are turned into short texts to compare with the
 * expected ones. The expected places follow one rule: the corner is the smallest x and the
 * smallest y of the lines in use, at most 100 each, and an end goes to corner + (end - corner) *
 * factor. The other tests cover the plano's grid, the captions of the scale buttons and the
 * reading of a typed factor.
 */
#include "OrdenesTexto.h"
#include "models/drawing/Escalado.h"
#include "models/drawing/Tablero.h"

#include <QLineF>
#include <QLocale>
#include <QTest>

using namespace OrdenesTexto;

namespace {

// The caller picks the slot numbers, so a table with gaps can be built. L() gives the pen
// GrosorElemento, which Dibujadas() expects to be 2.
Almacen<Linea> Lineas(const QList<QPair<int, QLineF>>& lineas) {
    Almacen<Linea> almacen;
    for (const auto& [slot, l] : lineas)
        almacen.Fijar(slot, L(static_cast<float>(l.x1()), static_cast<float>(l.y1()),
                              static_cast<float>(l.x2()), static_cast<float>(l.y2())));
    return almacen;
}

QString Trazo(float x1, float y1, float x2, float y2) {
    return QStringLiteral("linea %1 %2 %3 %4").arg(N(x1), N(y1), N(x2), N(y2));
}

// Every line drawn with its pen of 2, then the pen back to 1.
QStringList Dibujadas(const QStringList& lineas) {
    QStringList ordenes;
    for (const QString& l : lineas)
        ordenes << QStringLiteral("grosor 2") << l;
    return ordenes << QStringLiteral("grosor 1");
}

using Slots = QList<QPair<int, QLineF>>;

} // namespace

class TstEscalado : public QObject {
    Q_OBJECT
private slots:
    void escalado_data();
    void escalado();
    void soloCirculos();
    void plano();
    void botones();
    void leerEscala_data();
    void leerEscala();
};

void TstEscalado::escalado_data() {
    QTest::addColumn<Slots>("lineas");
    QTest::addColumn<double>("escala");
    QTest::addColumn<QStringList>("dibujadas");
    // The line's first end is its own corner: at 1:2 the far x goes to 20 + 20 * 0.5 = 30, at 10:1
    // to 20 + 20 * 10 = 220.
    const Slots una{{1, QLineF(20, 30, 40, 50)}};
    QTest::newRow("1:2") << una << 0.5 << QStringList{Trazo(20, 30, 30, 40)};
    QTest::newRow("2:1") << una << 2.0 << QStringList{Trazo(20, 30, 60, 70)};
    QTest::newRow("1:1") << una << 1.0 << QStringList{Trazo(20, 30, 40, 50)};
    QTest::newRow("10:1 keeps the corner") << una << 10.0 << QStringList{Trazo(20, 30, 220, 230)};
    QTest::newRow("1:10") << una << 0.1 << QStringList{Trazo(20, 30, 22, 32)};

    // The corner takes x = 10 from the first line and y = 10 from the second, so it is an end of
    // neither. At 0.5 the height 40 becomes 10 + 30 * 0.5 = 25.
    const Slots dos{{1, QLineF(10, 40, 30, 40)}, {2, QLineF(20, 10, 20, 30)}};
    QTest::newRow("two lines about the corner (10, 10)")
        << dos << 0.5 << QStringList{Trazo(10, 25, 20, 25), Trazo(15, 10, 15, 20)};
    QTest::newRow("0 collapses every line to the corner")
        << dos << 0.0 << QStringList{Trazo(10, 10, 10, 10), Trazo(10, 10, 10, 10)};
    QTest::newRow("a negative factor mirrors through the corner")
        << dos << -1.0 << QStringList{Trazo(10, -20, -10, -20), Trazo(0, 10, 0, -10)};
    QTest::newRow("free slots neither drawn nor counted")
        << Slots{{3, QLineF(10, 40, 30, 40)}, {7, QLineF(20, 10, 20, 30)}} << 0.5
        << QStringList{Trazo(10, 25, 20, 25), Trazo(15, 10, 15, 20)};
    // Both smallest coordinates lie beyond 100, so the corner stays at (100, 100) and x = 120 goes
    // to 100 + 20 * 0.5 = 110.
    QTest::newRow("the corner starts at 100")
        << Slots{{1, QLineF(120, 130, 150, 130)}} << 0.5 << QStringList{Trazo(110, 115, 125, 115)};
    QTest::newRow("a huge factor keeps the corner in place")
        << Slots{{1, QLineF(10, 10, 20, 10)}} << 1e30 << QStringList{Trazo(10, 10, 1e31f, 10)};
    // The first line's far end would be near 1e39, past the largest float (about 3.4e38), so it
    // goes together with its pen order. The second, a point on the corner, is still drawn.
    QTest::newRow("beyond single precision a line is left out")
        << Slots{{1, QLineF(10, 10, 20, 10)}, {2, QLineF(10, 10, 10, 10)}} << 1e38
        << QStringList{Trazo(10, 10, 10, 10)};
}

void TstEscalado::escalado() {
    QFETCH(Slots, lineas);
    QFETCH(double, escala);
    QFETCH(QStringList, dibujadas);
    QCOMPARE(Trazos(Escalado::DibujarEscalado(Lineas(lineas), escala)), Dibujadas(dibujadas));
}

void TstEscalado::soloCirculos() {
    // The board's circles never reach the plano, and each line keeps its own pen.
    Tablero t;
    t.MostrarCuadricula();
    t.PulsarBoton(Boton::DibujarCirculo);
    QVERIFY(t.PulsarRaton(BotonRaton::Izquierdo, 50, 50));
    QVERIFY(t.PulsarRaton(BotonRaton::Izquierdo, 56, 58));
    QCOMPARE(Usados(t.Circulos()).size(), 1);
    // With no line in use, the closing order that sets the pen back to 1 is all that remains.
    QCOMPARE(Trazos(Escalado::DibujarEscalado(t.Lineas(), 0.5)), QStringList{"grosor 1"});

    Dibujo d = t.Contenido();
    Linea ancha = L(20, 30, 40, 50);
    ancha.Grosor = 4;
    d.Lineas.Fijar(2, ancha);
    QCOMPARE(Trazos(Escalado::DibujarEscalado(d.Lineas, 2)),
             (QStringList{"grosor 4", Trazo(20, 30, 60, 70), "grosor 1"}));
}

void TstEscalado::plano() {
    // The plano's grid is the one a square board gets, kept in no table.
    Tablero cuadrado;
    cuadrado.FijarTamano(4095, 4095);
    const Ordenes cuadricula = Escalado::DibujarCuadriculaPlano();
    QCOMPARE(Puntos(cuadricula), 50 * 50);
    QVERIFY(cuadricula == cuadrado.DibujarCuadricula());

    const Ordenes borrado = Escalado::BorrarPlano();
    // Trazos() drops the grid's points, so this shows what surrounds them; the slice below
    // compares what lies between the first and the last order.
    QCOMPARE(Trazos(borrado), (QStringList{"borrar", "grosor 1"}));
    QVERIFY(std::holds_alternative<BorrarSuperficie>(borrado.front()));
    QVERIFY(Ordenes(borrado.begin() + 1, borrado.end() - 1) == cuadricula);
}

void TstEscalado::botones() {
    // Each caption "plano:real" gives the factor plano / real.
    QStringList textos;
    for (const Escalado::BotonEscala& b : Escalado::Botones) {
        const QStringList partes = QString::fromUtf16(b.texto).split(u':');
        QCOMPARE(partes.size(), 2);
        QCOMPARE(b.escala, partes[0].toDouble() / partes[1].toDouble());
        textos << QString::fromUtf16(b.texto);
    }
    // The order counts too: the window's tests press these buttons by index, Command3(2) for 1:2
    // and Command3(4) for 2:1.
    QCOMPARE(textos, (QStringList{"1:10", "1:5", "1:2", "1:1", "2:1", "5:1", "10:1"}));
}

void TstEscalado::leerEscala_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<double>("escala");
    const QLocale coma(QLocale::Spanish, QLocale::Spain);
    const QLocale punto(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("empty becomes 1") << coma << ""
                                     << "1" << true << 1.0;
    QTest::newRow("regional") << coma << "0,25"
                              << "0,25" << true << 0.25;
    QTest::newRow("the other separator") << coma << "2.5"
                                         << "2.5" << true << 2.5;
    QTest::newRow("negative") << punto << "-3"
                              << "-3" << true << -3.0;
    QTest::newRow("a word") << punto << "doble"
                            << "doble" << false << 0.0;
    // Unlike an empty text, blanks do not stand for 1: they are refused and stay as typed.
    QTest::newRow("blanks only") << punto << "  "
                                 << "  " << false << 0.0;
    QTest::newRow("a ratio is not a number") << punto << "1:2"
                                             << "1:2" << false << 0.0;
    QTest::newRow("infinite") << punto << "inf"
                              << "inf" << false << 0.0;
}

void TstEscalado::leerEscala() {
    QFETCH(QLocale, locale);
    QFETCH(QString, texto);
    QFETCH(QString, queda);
    QFETCH(bool, valido);
    QFETCH(double, escala);
    // A default-built QLocale takes the current default. It is put back before the comparisons
    // because a failing QCOMPARE returns at once and would leave this row's locale to the rows
    // after it.
    const QLocale original;
    QLocale::setDefault(locale);
    const Escalado::FactorEscrito leido = Escalado::LeerEscala(texto);
    QLocale::setDefault(original);
    QCOMPARE(leido.texto, queda);
    QCOMPARE(leido.escala.has_value(), valido);
    if (valido)
        QCOMPARE(*leido.escala, escala);
}

QTEST_GUILESS_MAIN(TstEscalado)
#include "tst_escalado.moc"
