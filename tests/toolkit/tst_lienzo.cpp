#include "common/Pintadas.h"
#include "toolkit/Lienzo.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

// The logical pixels whose colour differs between two images of one size.
QList<QPoint> Cambiados(const QImage& antes, const QImage& despues) {
    QList<QPoint> cambiados;
    const qreal razon = despues.devicePixelRatio();
    for (int y = 0; y < despues.height(); ++y)
        for (int x = 0; x < despues.width(); ++x)
            if (antes.pixel(x, y) != despues.pixel(x, y))
                cambiados.append((QPointF(x, y) / razon).toPoint());
    return cambiados;
}

QRect Abarca(const QList<QPoint>& puntos) {
    QRect rect;
    for (const QPoint& p : puntos)
        rect |= QRect(p, QSize(1, 1));
    return rect;
}

} // namespace

class TstLienzo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void escala_data();
    void escala();
    void escalaAlRedimensionar();
    void circulo_data();
    void circulo();
    void puntoGrueso();
    void puntosDeUnaVez_data();
    void puntosDeUnaVez();
    void conservaAlRedimensionar();
    void marco();
    void colores();
    void regionActualizada_data();
    void regionActualizada();
    void muchasLlamadas();
    void raton();
    void clic();

private:
    bool Frente(QPoint p) const;

    std::unique_ptr<Lienzo> lienzo_;
};

void TstLienzo::init() {
    lienzo_ = std::make_unique<Lienzo>();
    lienzo_->resize(200, 100);
    lienzo_->show();
    QVERIFY(QTest::qWaitForWindowExposed(lienzo_.get()));
    lienzo_->Limpiar();
}

void TstLienzo::cleanup() {
    lienzo_.reset();
}

bool TstLienzo::Frente(QPoint p) const {
    const QImage& imagen = lienzo_->Imagen();
    const QPoint fisico = (QPointF(p) * imagen.devicePixelRatio()).toPoint();
    return imagen.pixelColor(fisico) == lienzo_->palette().color(QPalette::WindowText);
}

void TstLienzo::escala_data() {
    QTest::addColumn<bool>("fijar");
    QTest::addColumn<QRectF>("escala");
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRectF>("resultante");
    const QRectF pixeles(0, 0, 200, 100);
    QTest::newRow("pixels by default")
        << false << QRectF() << QPointF(10, 20) << QPoint(10, 20) << pixeles;
    QTest::newRow("100 units wide") << true << QRectF(0, 0, 100, 50) << QPointF(25, 10)
                                    << QPoint(50, 20) << QRectF(0, 0, 100, 50);
    // A place between pixel edges sets the pixel that holds it.
    QTest::newRow("between pixels") << true << QRectF(0, 0, 100, 50) << QPointF(25.3, 10.4)
                                    << QPoint(50, 20) << QRectF(0, 0, 100, 50);
    QTest::newRow("origin elsewhere") << true << QRectF(-50, 10, 100, 50) << QPointF(0, 35)
                                      << QPoint(100, 50) << QRectF(-50, 10, 100, 50);
    QTest::newRow("y upwards") << true << QRectF(0, 50, 100, -50) << QPointF(25, 40)
                               << QPoint(50, 20) << QRectF(0, 50, 100, -50);
    QTest::newRow("twips") << true << QRectF(0, 0, 3000, 1500) << QPointF(150, 300)
                           << QPoint(10, 20) << QRectF(0, 0, 3000, 1500);
    QTest::newRow("no width leaves pixels")
        << true << QRectF(0, 0, 0, 50) << QPointF(10, 20) << QPoint(10, 20) << pixeles;
    QTest::newRow("no height leaves pixels")
        << true << QRectF(5, 5, 100, 0) << QPointF(10, 20) << QPoint(10, 20) << pixeles;
}

// A point of pen width 1 sets exactly the pixel that its user coordinates map onto.
void TstLienzo::escala() {
    QFETCH(bool, fijar);
    QFETCH(QRectF, escala);
    QFETCH(QPointF, punto);
    QFETCH(QPoint, pixel);
    QFETCH(QRectF, resultante);
    if (fijar)
        lienzo_->FijarEscala(escala);
    QCOMPARE(lienzo_->Escala(), resultante);
    const QImage antes = lienzo_->Imagen();
    lienzo_->Punto(punto);
    QCOMPARE(Cambiados(antes, lienzo_->Imagen()), QList<QPoint>{pixel});
    QVERIFY(Frente(pixel));
    QCOMPARE(lienzo_->AUsuario(lienzo_->APixeles(punto)), punto);

    // Back to pixels.
    lienzo_->EscalaPixeles();
    QCOMPARE(lienzo_->Escala(), QRectF(0, 0, 200, 100));
}

// A unit keeps its size in pixels: the surface's width and height in units follow its size.
void TstLienzo::escalaAlRedimensionar() {
    lienzo_->FijarEscala(QRectF(10, 0, 100, 50));
    lienzo_->resize(400, 60);
    QTRY_COMPARE(lienzo_->width(), 400);
    QCOMPARE(lienzo_->Escala(), QRectF(10, 0, 200, 30));
    QCOMPARE(lienzo_->APixeles(QPointF(60, 25)), QPointF(100, 50));
}

void TstLienzo::circulo_data() {
    QTest::addColumn<int>("pluma");
    QTest::newRow("pen 1") << 1;
    QTest::newRow("pen 2") << 2;
    QTest::newRow("pen 3") << 3;
}

// A circle of radius 20 units on a surface of 2 pixels a unit: round, 40 pixels from its centre,
// as thick as the pen.
void TstLienzo::circulo() {
    QFETCH(int, pluma);
    lienzo_->FijarEscala(QRectF(0, 0, 100, 50));
    lienzo_->GrosorPluma(pluma);
    const QImage antes = lienzo_->Imagen();
    lienzo_->Circulo(QPointF(50, 25), 20);
    const QList<QPoint> cambiados = Cambiados(antes, lienzo_->Imagen());
    QVERIFY(!cambiados.isEmpty());
    const QPointF centro(100, 50);
    const double holgura = pluma / 2.0 + 1;
    for (const QPoint& p : cambiados) {
        const double distancia = std::hypot(p.x() + 0.5 - centro.x(), p.y() + 0.5 - centro.y());
        QVERIFY2(std::abs(distancia - 40) <= holgura,
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
    for (const QPoint& p : {QPoint(140, 50), QPoint(60, 50), QPoint(100, 10), QPoint(100, 90)})
        QVERIFY2(Frente(p) || Frente(p - QPoint(1, 1)),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    QVERIFY(!Frente(QPoint(100, 50)));
}

// A wide pen sets a round dot centred on the point; a circle of radius 0 is that dot.
void TstLienzo::puntoGrueso() {
    lienzo_->GrosorPluma(5);
    const QImage antes = lienzo_->Imagen();
    lienzo_->Punto(QPointF(50, 50));
    const QList<QPoint> dot = Cambiados(antes, lienzo_->Imagen());
    QVERIFY(dot.contains(QPoint(50, 50)));
    QVERIFY(dot.contains(QPoint(48, 50)) && dot.contains(QPoint(51, 50)));
    for (const QPoint& p : dot)
        QVERIFY(std::hypot(p.x() + 0.5 - 50, p.y() + 0.5 - 50) <= 3.5);

    lienzo_->Limpiar();
    const QImage limpio = lienzo_->Imagen();
    lienzo_->Circulo(QPointF(50, 50), 0);
    QCOMPARE(Cambiados(limpio, lienzo_->Imagen()), dot);

    // Widths below 1 draw as 1.
    lienzo_->Limpiar();
    lienzo_->GrosorPluma(0);
    lienzo_->Punto(QPointF(10, 10));
    QCOMPARE(Cambiados(limpio, lienzo_->Imagen()), QList<QPoint>{QPoint(10, 10)});
}

void TstLienzo::puntosDeUnaVez_data() {
    QTest::addColumn<int>("grosor");
    QTest::newRow("one pixel") << 1;
    QTest::newRow("wide pen") << 4;
}

// Many points at once leave the pixels each of them leaves, inside and outside the surface.
void TstLienzo::puntosDeUnaVez() {
    QFETCH(int, grosor);
    lienzo_->FijarEscala(QRectF(-10, 5, 100, -50));
    lienzo_->GrosorPluma(grosor);
    QList<QPointF> puntos;
    for (double x = -20; x <= 95; x += 7.5)
        for (double y = -50; y <= 10; y += 6.25)
            puntos.append({x, y});
    const QImage limpio = lienzo_->Imagen();
    for (const QPointF& p : puntos)
        lienzo_->Punto(p);
    const QImage unoAUno = lienzo_->Imagen();
    QVERIFY(unoAUno != limpio);
    lienzo_->Limpiar();
    lienzo_->Puntos(puntos);
    QCOMPARE(lienzo_->Imagen(), unoAUno);
}

// Resizing keeps the pixels drawn, also where the widget was smaller for a while; only
// clearing erases them.
void TstLienzo::conservaAlRedimensionar() {
    lienzo_->GrosorPluma(3);
    lienzo_->Linea(QPointF(10, 80), QPointF(190, 80));
    lienzo_->resize(50, 50);
    QTRY_COMPARE(lienzo_->width(), 50);
    lienzo_->resize(300, 150);
    QTRY_COMPARE(lienzo_->width(), 300);
    for (const int x : {10, 100, 190})
        QVERIFY(Frente(QPoint(x, 80)));
    QVERIFY(!Frente(QPoint(250, 80)));
    QVERIFY(!Frente(QPoint(100, 120)));
    lienzo_->Limpiar();
    QVERIFY(!Frente(QPoint(100, 80)));
}

// What drawing can reach is the whole image kept, in units, even after the widget has shrunk.
void TstLienzo::marco() {
    lienzo_->FijarEscala(QRectF(10, 0, 100, 50));
    QCOMPARE(lienzo_->Marco().area, QRectF(10, 0, 100, 50));
    QCOMPARE(lienzo_->Marco().pixel, 0.5);
    lienzo_->resize(50, 50);
    QTRY_COMPARE(lienzo_->width(), 50);
    QCOMPARE(lienzo_->Escala(), QRectF(10, 0, 25, 25));
    QCOMPARE(lienzo_->Marco().area, QRectF(10, 0, 100, 50));
    lienzo_->FijarEscala(QRectF(0, 50, 100, -50));
    QCOMPARE(lienzo_->Marco().area, QRectF(0, -50, 400, 100));
    QCOMPARE(lienzo_->Marco().pixel, 2.0);
}

// The colours are those of the widget's background and foreground roles.
void TstLienzo::colores() {
    QPalette paleta = lienzo_->palette();
    paleta.setColor(QPalette::Base, QColor(10, 200, 30));
    paleta.setColor(QPalette::Text, QColor(200, 10, 30));
    lienzo_->setPalette(paleta);
    lienzo_->setBackgroundRole(QPalette::Base);
    lienzo_->setForegroundRole(QPalette::Text);
    lienzo_->Limpiar();
    lienzo_->Linea(QPointF(10, 10), QPointF(100, 10));
    QCOMPARE(lienzo_->Imagen().pixelColor(50, 10), QColor(200, 10, 30));
    QCOMPARE(lienzo_->Imagen().pixelColor(50, 50), QColor(10, 200, 30));
}

void TstLienzo::regionActualizada_data() {
    QTest::addColumn<QString>("que");
    QTest::addColumn<int>("pluma");
    QTest::newRow("horizontal line") << "linea" << 1;
    QTest::newRow("thick diagonal line") << "diagonal" << 3;
    QTest::newRow("circle") << "circulo" << 2;
    QTest::newRow("point") << "punto" << 1;
    QTest::newRow("thick point") << "punto" << 4;
}

// A drawing call repaints the rectangle around what it drew, not the whole surface.
void TstLienzo::regionActualizada() {
    QFETCH(QString, que);
    QFETCH(int, pluma);
    lienzo_->FijarEscala(QRectF(0, 0, 100, 50));
    lienzo_->GrosorPluma(pluma);
    Pintadas pintadas;
    lienzo_->installEventFilter(&pintadas);
    QTRY_VERIFY(!pintadas.region.isEmpty());
    QCOMPARE(pintadas.region, QRegion(lienzo_->rect()));
    pintadas.region = QRegion();

    const QImage antes = lienzo_->Imagen();
    if (que == u"linea")
        lienzo_->Linea(QPointF(10, 10), QPointF(40, 10));
    else if (que == u"diagonal")
        lienzo_->Linea(QPointF(60, 40), QPointF(20.3, 5.7));
    else if (que == u"circulo")
        lienzo_->Circulo(QPointF(30, 20), 5);
    else
        lienzo_->Punto(QPointF(70.2, 30.9));
    QTRY_VERIFY(!pintadas.region.isEmpty());
    QCoreApplication::processEvents();

    const QList<QPoint> cambiados = Cambiados(antes, lienzo_->Imagen());
    QVERIFY(!cambiados.isEmpty());
    for (const QPoint& p : cambiados)
        QVERIFY2(pintadas.region.contains(p),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // No more than a pixel or two beyond what changed.
    const QRect abarca = Abarca(cambiados);
    QVERIFY2(abarca.adjusted(-2, -2, 2, 2).contains(pintadas.region.boundingRect()),
             qPrintable(QStringLiteral("%1 against %2")
                            .arg(QDebug::toString(pintadas.region.boundingRect()),
                                 QDebug::toString(abarca))));

    // Clearing repaints everything.
    pintadas.region = QRegion();
    lienzo_->Limpiar();
    QTRY_COMPARE(pintadas.region, QRegion(lienzo_->rect()));
    lienzo_->removeEventFilter(&pintadas);
}

// Many drawing calls before one paint: whatever their number and order, every pixel they
// changed is repainted. Each round draws a ring of points and then one at its centre, inside
// the box around the ring but outside every point of it; the grid goes on beyond its own box.
void TstLienzo::muchasLlamadas() {
    Pintadas pintadas;
    lienzo_->installEventFilter(&pintadas);
    const auto comprobar = [&](const std::function<void()>& dibujar) {
        QTRY_VERIFY(!pintadas.region.isEmpty());
        QCoreApplication::processEvents();
        pintadas.region = QRegion();
        const QImage antes = lienzo_->Imagen();
        dibujar();
        QTRY_VERIFY(!pintadas.region.isEmpty());
        QCoreApplication::processEvents();
        const QList<QPoint> cambiados = Cambiados(antes, lienzo_->Imagen());
        QVERIFY(!cambiados.isEmpty());
        for (const QPoint& p : cambiados)
            QVERIFY2(pintadas.region.contains(p),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    };
    for (int n = 1; n <= 40; ++n) {
        lienzo_->Limpiar();
        comprobar([&] {
            for (int i = 0; i < n; ++i) {
                const double angulo = 2 * M_PI * i / n;
                lienzo_->Punto(QPointF(100 + 40 * std::cos(angulo), 50 + 40 * std::sin(angulo)));
            }
            lienzo_->Punto(QPointF(100.5, 50.5));
        });
        if (QTest::currentTestFailed())
            return;
    }
    lienzo_->Limpiar();
    comprobar([&] {
        for (int x = 100; x < 190; x += 3)
            for (int y = 40; y < 90; y += 5)
                lienzo_->Punto(QPointF(x, y));
        lienzo_->Punto(QPointF(2, 2));
        lienzo_->Linea(QPointF(195, 95), QPointF(180, 97));
        lienzo_->Circulo(QPointF(20, 80), 5);
    });
    lienzo_->removeEventFilter(&pintadas);
}

// Presses and movements come in user units, with their buttons.
void TstLienzo::raton() {
    lienzo_->FijarEscala(QRectF(-10, 0, 100, 50));
    QSignalSpy pulsado(lienzo_.get(), &Lienzo::RatonPulsado);
    QSignalSpy movido(lienzo_.get(), &Lienzo::RatonMovido);

    QTest::mousePress(lienzo_.get(), Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mouseRelease(lienzo_.get(), Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mousePress(lienzo_.get(), Qt::RightButton, {}, QPoint(120, 90));
    QTest::mouseRelease(lienzo_.get(), Qt::RightButton, {}, QPoint(120, 90));
    QCOMPARE(pulsado.size(), 2);
    QCOMPARE(pulsado[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(pulsado[0][1].toPointF(), QPointF(15, 10));
    QCOMPARE(pulsado[1][0].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(pulsado[1][1].toPointF(), QPointF(50, 45));

    movido.clear();
    QTest::mouseMove(lienzo_.get(), QPoint(30, 40));
    QTRY_VERIFY(!movido.isEmpty());
    QCOMPARE(movido.last()[0].value<Qt::MouseButtons>(), Qt::NoButton);
    QCOMPARE(movido.last()[1].toPointF(), QPointF(5, 20));
}

// A click is the left button pressed and released over the surface.
void TstLienzo::clic() {
    QSignalSpy clics(lienzo_.get(), &Lienzo::Clic);
    QTest::mouseClick(lienzo_.get(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clics.size(), 1);
    QTest::mouseClick(lienzo_.get(), Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clics.size(), 1);
    // Released away from the surface.
    QTest::mousePress(lienzo_.get(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(lienzo_.get(), Qt::LeftButton, {}, QPoint(250, 10));
    QCOMPARE(clics.size(), 1);
}

QTEST_MAIN(TstLienzo)
#include "tst_lienzo.moc"
