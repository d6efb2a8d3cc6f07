/*
 * Checks the figure data in Figuras and how MotorPerspectivas animates it. One table of expected
 * counts feeds two data-driven tests: the first compares it with the stored points and segments,
 * the second drives the motor tick by tick on a recording surface and timer, so no real time has
 * to pass. The other tests check the directions of the segments from their offsets, the pixel
 * coordinates of figure 1, and the titles and file names.
 */
#include "common/SuperficieGrabada.h"
#include "common/TemporizadorGrabado.h"
#include "models/perspectives/Figuras.h"
#include "models/perspectives/MotorPerspectivas.h"

#include <QSet>
#include <QTest>
#include <cmath>
#include <map>

class TstFiguras : public QObject {
    Q_OBJECT
private slots:
    void tabla_data();
    void tabla();
    void animacion_data();
    void animacion();
    void oblicuas();
    void primeraFigura();
    void nombres();

private:
    // Kept out of the slots because Qt Test runs the private slots as tests; both _data slots call
    // it, so the two tests work from the same rows.
    static void Tabla();
};

// The figures as the animations show them: points, segments, last step, steps without segment.
void TstFiguras::Tabla() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("puntos");
    QTest::addColumn<int>("segmentos");
    QTest::addColumn<int>("ultimo");
    QTest::addColumn<QList<int>>("vacios");
    const struct {
        int n, puntos, segmentos, ultimo;
        QList<int> vacios;
    } figuras[] = {
        {1, 9, 12, 12, {}},   {2, 11, 15, 18, {16, 17, 18}}, {3, 15, 21, 21, {}},
        {4, 13, 18, 18, {}},  {5, 17, 24, 24, {}},           {6, 17, 23, 23, {}},
        {7, 19, 24, 24, {}},  {8, 13, 18, 18, {}},           {9, 11, 15, 18, {3, 13, 15}},
        {10, 15, 20, 20, {}}, {11, 15, 21, 21, {}},
    };
    // The values must be streamed in the order and with the types of the columns above. Segments
    // equal the last step less the empty ones: for figure 9, 18 - 3 = 15.
    for (const auto& f : figuras)
        QTest::addRow("figura %d", f.n) << f.n << f.puntos << f.segmentos << f.ultimo << f.vacios;
}

void TstFiguras::tabla_data() {
    Tabla();
}

void TstFiguras::tabla() {
    QFETCH(int, n);
    QFETCH(int, puntos);
    QFETCH(int, segmentos);
    QFETCH(int, ultimo);
    QFETCH(QList<int>, vacios);
    const Figuras::Figura& figura = Figuras::De(n);
    QCOMPARE(static_cast<int>(figura.puntos.size()), puntos);
    QCOMPARE(static_cast<int>(figura.trazos.size()), segmentos);
    QCOMPARE(figura.ultimoPaso, ultimo);

    // Segments name their ends by label, so within a figure a label has to stand for one point
    // only.
    QSet<int> etiquetas;
    for (const Figuras::Punto& p : figura.puntos) {
        QVERIFY(p.etiqueta >= 1 && p.etiqueta <= Figuras::UltimaEtiqueta);
        QVERIFY2(!etiquetas.contains(p.etiqueta), "a label used twice");
        etiquetas.insert(p.etiqueta);
    }
    QList<int> pasos;
    for (const Figuras::Trazo& t : figura.trazos) {
        QVERIFY(etiquetas.contains(t.desde) && etiquetas.contains(t.hasta));
        pasos.append(t.paso);
    }
    // Every step but the empty ones draws exactly one segment, in step order.
    QList<int> esperados;
    for (int k = 1; k <= ultimo; ++k)
        if (!vacios.contains(k))
            esperados.append(k);
    // Comparing the whole lists catches a missing, repeated or misplaced step; for figure 9 they
    // run 1, 2, 4 to 12, 14, 16, 17, 18.
    QCOMPARE(pasos, esperados);
}

void TstFiguras::animacion_data() {
    Tabla();
}

void TstFiguras::animacion() {
    QFETCH(int, n);
    QFETCH(int, segmentos);
    QFETCH(int, ultimo);
    QFETCH(QList<int>, vacios);
    SuperficieGrabada superficie;
    TemporizadorGrabado temporizador;
    MotorPerspectivas motor(superficie, temporizador);
    motor.FijarTiempo(QStringLiteral("0.5"));
    motor.ElegirFigura(n);
    motor.Ejecutar();
    // Ejecutar only starts the timer; the first segment comes with the first tick.
    QVERIFY(superficie.Lineas().isEmpty());
    QVERIFY(temporizador.activo);
    QCOMPARE(temporizador.intervalo, 500);

    int ticks = 0;
    // The bound ends the loop if the motor does not stop the timer; the comparison of ticks with
    // the last step then fails instead of the test hanging.
    while (temporizador.activo && ticks < 100) {
        const auto antes = static_cast<int>(superficie.Lineas().size());
        motor.Tick();
        ++ticks;
        // The tick that performs the last step also stops the timer and puts the step back to 0,
        // so no extra tick is needed to finish.
        QCOMPARE(motor.Paso(), temporizador.activo ? ticks : 0);
        QCOMPARE(static_cast<int>(superficie.Lineas().size()) - antes,
                 vacios.contains(ticks) ? 0 : 1);
    }
    QCOMPARE(ticks, ultimo);
    QCOMPARE(static_cast<int>(superficie.Lineas().size()), segmentos);
    QVERIFY(motor.EjecutarHabilitado() && motor.TiempoHabilitado());
    QVERIFY(!motor.DetenerHabilitado());
    QCOMPARE(motor.TextoDetener(), QStringLiteral("DETENER"));
}

// Faces parallel to the screen in true size, edges into the depth all parallel: (100, -60) in
// figures 1 and 2; in the others at 45 degrees up and to the right, c / 3 rounded for
// c = 1.6, 1, 2, 0.8, 1.6 times 141.42. A point set back from another point of the depth spans
// the difference of two such lengths.
void TstFiguras::oblicuas() {
    QSet<int> largos;
    for (const double c : {282.84, 141.42, 424.26, 113.136, 226.272})
        largos.insert(static_cast<int>(std::lround(c / 3)));
    // Differences go into a copy so that they are taken between the base lengths alone, not
    // between other differences; 141 - 38 = 103, for instance, is admitted.
    QSet<int> admitidos = largos;
    for (const int a : largos)
        for (const int b : largos)
            if (a > b)
                admitidos.insert(a - b);

    for (int n = 1; n <= Figuras::Cantidad; ++n) {
        const Figuras::Figura& figura = Figuras::De(n);
        std::map<int, QPoint> puntos;
        for (const Figuras::Punto& p : figura.puntos)
            puntos[p.etiqueta] = {p.dx, p.dy};
        QCOMPARE(puntos.at(1), QPoint(0, 0));
        for (const Figuras::Trazo& t : figura.trazos) {
            const QPoint v = puntos.at(t.hasta) - puntos.at(t.desde);
            const QByteArray donde = QByteArray::number(n) + " P" + QByteArray::number(t.desde) +
                                     "-P" + QByteArray::number(t.hasta);
            // Vertical, horizontal or on the falling diagonal, since y grows downwards: the last
            // segment of figure 1 spans (160, 160). A depth edge has x and y of opposite sign
            // instead.
            const bool enElPlano = v.x() == 0 || v.y() == 0 || v.x() == v.y();
            if (n <= 2)
                QVERIFY2(enElPlano || v == QPoint(100, -60) || v == QPoint(-100, 60), donde);
            else
                QVERIFY2(enElPlano || (v.x() == -v.y() && admitidos.contains(std::abs(v.x()))),
                         donde);
        }
    }
    // The lengths of the depths themselves, as the offsets hold them.
    QCOMPARE(largos, QSet<int>({94, 47, 141, 38, 75}));
}

void TstFiguras::primeraFigura() {
    SuperficieGrabada superficie;
    TemporizadorGrabado temporizador;
    MotorPerspectivas motor(superficie, temporizador);
    motor.FijarTiempo(QStringLiteral("0.5"));
    motor.ElegirFigura(1);
    motor.Ejecutar();
    for (int ticks = 0; temporizador.activo; ++ticks) {
        QVERIFY2(ticks < 100, "the figure was still being drawn after 100 ticks");
        motor.Tick();
    }
    // The offsets are added to a base point of (254, 182): the first segment is 40 wide, and the
    // last starts at offset (140, -60).
    QCOMPARE(superficie.Lineas().front(), QStringLiteral("254,182-294,182"));
    QCOMPARE(superficie.Lineas().back(), QStringLiteral("394,122-554,282"));
}

// The number is padded to two digits in the file name but not in the title.
void TstFiguras::nombres() {
    QCOMPARE(Figuras::Titulo(1), QStringLiteral("FIGURA 1"));
    QCOMPARE(Figuras::Titulo(11), QStringLiteral("FIGURA 11"));
    QCOMPARE(Figuras::FicheroVistas(1), QStringLiteral("Figura01_Vistas.jpg"));
    QCOMPARE(Figuras::FicheroVistas(11), QStringLiteral("Figura11_Vistas.jpg"));
}

QTEST_APPLESS_MAIN(TstFiguras)
#include "tst_figuras.moc"
