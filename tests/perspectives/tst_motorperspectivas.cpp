/*
 * Checks how MotorPerspectivas runs an animation: how it turns the time text into an interval,
 * where it places the figure, and how running, pausing, resuming and choosing a figure change the
 * step, the timer and the enabled controls. Most tests call the motor's methods as the window
 * would, tick it by hand, and read the result from a recording surface and timer that start fresh
 * for each test. The last test leaves these aside and exercises TemporizadorQt against the real
 * event loop.
 */
#include "common/SuperficieGrabada.h"
#include "common/TemporizadorGrabado.h"
#include "models/perspectives/MotorPerspectivas.h"
#include "models/perspectives/TemporizadorQt.h"

#include <QCoreApplication>
#include <QTest>
#include <limits>

class TstMotorPerspectivas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void intervalo_data();
    void intervalo();
    void puntoBase_data();
    void puntoBase();
    void redimensionarNoMueve();
    void pausaYContinuacion();
    void figuraDuranteLaEjecucion();
    void figuraEnPausa();
    void repetirBorraEnElPrimerTick();
    void sinTicks();
    void temporizadorSinReiniciar_data();
    void temporizadorSinReiniciar();
    void temporizadorQt();

private:
    // Ticks as the timer would, while it runs; how many.
    int Correr(int maximo = 100);

    // The motor works on references to the other two, so it is declared last and therefore
    // destroyed first.
    std::unique_ptr<SuperficieGrabada> superficie_;
    std::unique_ptr<TemporizadorGrabado> temporizador_;
    std::unique_ptr<MotorPerspectivas> motor_;
};

// Qt Test calls this before each test and each data row, so the log and the count of timer starts
// begin anew. Tests that set nothing else run figure 1, with its 12 steps, at 500 ms.
void TstMotorPerspectivas::init() {
    superficie_ = std::make_unique<SuperficieGrabada>();
    // In twips, as the window's surface was on the original platform before the first figure.
    superficie_->unidad = 15;
    temporizador_ = std::make_unique<TemporizadorGrabado>();
    motor_ = std::make_unique<MotorPerspectivas>(*superficie_, *temporizador_);
    motor_->FijarTiempo(QStringLiteral("0.5"));
    motor_->ElegirFigura(1);
}

// The motor has to go before the next init replaces the surface and the timer it refers to.
void TstMotorPerspectivas::cleanup() {
    motor_.reset();
}

// Stops early when the motor stops the timer, so the result is the number of steps that were left;
// with a smaller maximo it leaves the run under way.
int TstMotorPerspectivas::Correr(int maximo) {
    int ticks = 0;
    while (temporizador_->Activo() && ticks < maximo) {
        motor_->Tick();
        ++ticks;
    }
    return ticks;
}

void TstMotorPerspectivas::intervalo_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("ms");
    QTest::newRow("0.5") << "0.5" << 500;
    QTest::newRow("2") << "2" << 2000;
    QTest::newRow("1.25") << "1.25" << 1250;
    QTest::newRow("1.5") << "1.5" << 1500;
    // The validation accepts "1,5" where the comma is the decimal point, so the pace reads it.
    QTest::newRow("1,5") << "1,5" << 1500;
    QTest::newRow("leading number") << " 3s" << 3000;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-1" << 0;
    // 2147483.647 s is exactly 2147483647 ms, the largest int; longer times are held at that value
    // instead of overflowing.
    QTest::newRow("longest the timer takes") << "2147483.647" << std::numeric_limits<int>::max();
    QTest::newRow("longer") << "99999999999" << std::numeric_limits<int>::max();
    // 400 nines exceed the range of a double too, and still have to end at the same limit.
    QTest::newRow("beyond any number") << QString(400, u'9') << std::numeric_limits<int>::max();
}

void TstMotorPerspectivas::intervalo() {
    QFETCH(QString, texto);
    QFETCH(int, ms);
    QCOMPARE(MotorPerspectivas::Intervalo(texto), ms);
    // The motor must hand the timer the same interval that the static conversion gives.
    motor_->FijarTiempo(texto);
    motor_->Ejecutar();
    QCOMPARE(temporizador_->intervalo, ms);
}

void TstMotorPerspectivas::puntoBase_data() {
    QTest::addColumn<QSize>("tamano");
    QTest::addColumn<float>("origenX");
    QTest::addColumn<float>("origenY");
    QTest::addColumn<QString>("primera");
    // The origin lies at a quarter of the width and height: 1016 / 4 = 254 and 728 / 4 = 182. It
    // keeps its fraction; only the drawn coordinates are rounded.
    QTest::newRow("1016 x 728") << QSize(1016, 728) << 254.0f << 182.0f << "254,182-294,182";
    // 254.5 and 182.5 go to the even neighbours.
    QTest::newRow("halves down") << QSize(1018, 730) << 254.5f << 182.5f << "254,182-294,182";
    // 255.5 and 183.5 also go to the even neighbour, which here lies above; the far end, 255.5 +
    // 40 = 295.5, becomes 296.
    QTest::newRow("halves up") << QSize(1022, 734) << 255.5f << 183.5f << "256,184-296,184";
    QTest::newRow("quarters") << QSize(1017, 729) << 254.25f << 182.25f << "254,182-294,182";
}

void TstMotorPerspectivas::puntoBase() {
    QFETCH(QSize, tamano);
    QFETCH(float, origenX);
    QFETCH(float, origenY);
    QFETCH(QString, primera);
    superficie_->tamano = tamano;
    motor_->Ejecutar();
    motor_->Tick();
    QCOMPARE(motor_->OrigenX(), origenX);
    QCOMPARE(motor_->OrigenY(), origenY);
    // The size is read in pixels, whatever the surface's scale was before.
    QCOMPARE(superficie_->registro.mid(superficie_->registro.size() - 4),
             QStringList({"limpiar", "pixeles", "pluma 3", primera}));
}

void TstMotorPerspectivas::redimensionarNoMueve() {
    motor_->Ejecutar();
    Correr(6);
    // The origin stays as it was when the drawing began. Taken again from 400 x 300 it would be
    // (100, 75), and the last segment would start at (240, 15), apart from the rest of the figure.
    superficie_->tamano = QSize(400, 300);
    Correr();
    const QStringList lineas = superficie_->Lineas();
    QCOMPARE(lineas.size(), 12);
    QCOMPARE(lineas.back(), QStringLiteral("394,122-554,282"));
}

void TstMotorPerspectivas::pausaYContinuacion() {
    motor_->Ejecutar();
    QVERIFY(!motor_->EjecutarHabilitado() && !motor_->TiempoHabilitado());
    QVERIFY(motor_->DetenerHabilitado());
    Correr(4);
    QCOMPARE(motor_->Paso(), 4);

    motor_->DetenerOContinuar();
    QVERIFY(!temporizador_->activo);
    QCOMPARE(motor_->TextoDetener(), QStringLiteral("CONTINUAR"));
    QVERIFY(motor_->DetenerHabilitado());
    QVERIFY(!motor_->EjecutarHabilitado() && !motor_->TiempoHabilitado());
    QCOMPARE(motor_->Paso(), 4);

    // The pace is read again on resuming.
    motor_->FijarTiempo(QStringLiteral("2"));
    motor_->DetenerOContinuar();
    QCOMPARE(motor_->TextoDetener(), QStringLiteral("DETENER"));
    QVERIFY(temporizador_->activo);
    QCOMPARE(temporizador_->intervalo, 2000);
    motor_->Tick();
    QCOMPARE(motor_->Paso(), 5);
    QCOMPARE(superficie_->Lineas().size(), 5);
    // Pausing keeps the step, so after 4 steps and the one just made, 12 - 5 = 7 remain.
    QCOMPARE(Correr(), 7);
    QCOMPARE(superficie_->Lineas().size(), 12);
}

void TstMotorPerspectivas::figuraDuranteLaEjecucion() {
    motor_->FijarTiempo(QStringLiteral("1.5"));
    motor_->Ejecutar();
    Correr(5);
    // The new figure starts from its first step without another Ejecutar, because the timer is
    // still running.
    motor_->ElegirFigura(3);
    // Cleared at once; the timer goes on at the same pace.
    QCOMPARE(superficie_->registro.back(), QStringLiteral("limpiar"));
    QCOMPARE(motor_->Paso(), 0);
    QVERIFY(temporizador_->activo);
    QCOMPARE(temporizador_->intervalo, 1500);
    QVERIFY(motor_->EjecutarHabilitado());
    QVERIFY(!motor_->DetenerHabilitado());
    QVERIFY(!motor_->TiempoHabilitado());

    motor_->Tick();
    QCOMPARE(motor_->Paso(), 1);
    QCOMPARE(superficie_->Lineas(), QStringList({"254,182-304,182"}));
    QCOMPARE(temporizador_->intervalo, 1500);
    // One of the 21 steps of figure 3 is already drawn.
    QCOMPARE(Correr(), 20);
    QCOMPARE(superficie_->Lineas().size(), 21);
    QVERIFY(motor_->TiempoHabilitado());
}

void TstMotorPerspectivas::figuraEnPausa() {
    motor_->Ejecutar();
    Correr(3);
    motor_->DetenerOContinuar();
    // Unlike during a run, the timer stays stopped here, so the new figure waits for Ejecutar. The
    // pause is dropped as well, and the button reads DETENER again.
    motor_->ElegirFigura(2);
    QCOMPARE(superficie_->Lineas(), QStringList());
    QVERIFY(!temporizador_->activo);
    QVERIFY(motor_->EjecutarHabilitado());
    QVERIFY(!motor_->DetenerHabilitado());
    QCOMPARE(motor_->TextoDetener(), QStringLiteral("DETENER"));
    QVERIFY(!motor_->TiempoHabilitado());

    motor_->Ejecutar();
    // All 18 steps of figure 2 take a tick, though the last three draw nothing; hence 15 lines.
    QCOMPARE(Correr(), 18);
    QCOMPARE(superficie_->Lineas().size(), 15);
    QVERIFY(motor_->TiempoHabilitado());
}

void TstMotorPerspectivas::repetirBorraEnElPrimerTick() {
    motor_->Ejecutar();
    Correr();
    const QStringList terminada = superficie_->Lineas();
    QCOMPARE(terminada.size(), 12);
    // Ejecutar leaves the finished drawing in place; the first tick clears it and draws the first
    // segment.
    motor_->Ejecutar();
    QCOMPARE(superficie_->Lineas(), terminada);
    motor_->Tick();
    QCOMPARE(superficie_->Lineas(), terminada.mid(0, 1));
}

void TstMotorPerspectivas::sinTicks() {
    for (const char* texto : {"0", "abc", "-2"}) {
        motor_->FijarTiempo(QString::fromLatin1(texto));
        // An interval of 0 gives no ticks, so the figure cannot end and the controls that its end
        // would enable stay disabled.
        motor_->Ejecutar();
        QCOMPARE(temporizador_->intervalo, 0);
        QCOMPARE(Correr(), 0);
        QVERIFY(!motor_->EjecutarHabilitado());
        QVERIFY(!motor_->TiempoHabilitado());
        // Only choosing a figure gets out of it; the time box waits for a figure to end.
        motor_->ElegirFigura(1);
        QVERIFY(motor_->EjecutarHabilitado());
        QVERIFY(!motor_->TiempoHabilitado());
    }
}

void TstMotorPerspectivas::temporizadorSinReiniciar_data() {
    QTest::addColumn<QString>("guion");
    QTest::addColumn<int>("arranques");
    QTest::addColumn<int>("intervalo");
    // E EJECUTAR, T a tick, D DETENER or CONTINUAR, F choosing figure 3, t=... the time text.
    QTest::newRow("a run at one pace") << "E T T T T T" << 1 << 500;
    QTest::newRow("the same pace written otherwise") << "E T t=0.50 T T" << 1 << 500;
    QTest::newRow("the pace changed during a run") << "E T t=2 T T" << 2 << 2000;
    // Choosing a figure leaves the timer running, so this Ejecutar finds it at the right interval
    // and does not start it again.
    QTest::newRow("EJECUTAR after choosing a figure during a run") << "E T T F E T" << 1 << 500;
    QTest::newRow("resumed after a pause") << "E T D D T" << 2 << 500;
    QTest::newRow("resumed at another pace") << "E T D t=1.25 D T" << 2 << 1250;
    // The twelfth tick ends figure 1 and stops the timer, so the second Ejecutar has to start it.
    QTest::newRow("a second run") << "E T T T T T T T T T T T T E T" << 2 << 500;
}

// A tick does not start the timer afresh when the interval stays, so the steps keep their pace;
// a new interval, a resume and a new run do.
void TstMotorPerspectivas::temporizadorSinReiniciar() {
    QFETCH(QString, guion);
    QFETCH(int, arranques);
    QFETCH(int, intervalo);
    // Orders are separated by single spaces, so a time text in a script cannot contain one.
    for (const QString& orden : guion.split(u' ')) {
        if (orden == u"E")
            motor_->Ejecutar();
        else if (orden == u"T")
            motor_->Tick();
        else if (orden == u"D")
            motor_->DetenerOContinuar();
        else if (orden == u"F")
            motor_->ElegirFigura(3);
        else if (orden.startsWith(u"t="))
            motor_->FijarTiempo(orden.mid(2));
        else
            QFAIL(qPrintable(QStringLiteral("unknown order ") + orden));
    }
    QVERIFY(temporizador_->Activo());
    QCOMPARE(temporizador_->arranques, arranques);
    QCOMPARE(temporizador_->intervalo, intervalo);
}

void TstMotorPerspectivas::temporizadorQt() {
    int ticks = 0;
    // The counter is declared before the timer because the callback holds a reference to it.
    TemporizadorQt temporizador([&ticks] { ++ticks; });
    temporizador.Iniciar(0);
    QVERIFY(!temporizador.Activo());
    // A plain Qt timer at interval 0 fires whenever the event loop runs; here 0 has to mean no
    // ticks, so the loop is given two chances to show one.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(ticks, 0);

    temporizador.Iniciar(std::numeric_limits<int>::max());
    QVERIFY(temporizador.Activo());
    QCOMPARE(temporizador.Intervalo(), std::numeric_limits<int>::max());
    // Starting a running timer replaces its interval.
    temporizador.Iniciar(500);
    QCOMPARE(temporizador.Intervalo(), 500);
    temporizador.Detener();
    QVERIFY(!temporizador.Activo());

    // Running, it ticks; stopped, it no longer does, however long one waits past its interval.
    temporizador.Iniciar(1);
    // Waits in the event loop and goes on as soon as a tick arrives, so the test does not depend
    // on exact timing.
    QTRY_VERIFY(ticks > 0);
    temporizador.Detener();
    const int alDetener = ticks;
    QTest::qWait(50);
    QCOMPARE(ticks, alDetener);
}

// Creates the QCoreApplication whose event loop the real timer needs, without requiring a display.
QTEST_GUILESS_MAIN(TstMotorPerspectivas)
#include "tst_motorperspectivas.moc"
