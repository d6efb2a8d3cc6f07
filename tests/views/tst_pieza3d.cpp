/*
 * Drives the 3D piece window with simulated key, mouse and wheel input and judges the result by
 * grabbed pixels, the accessible description and the state of its Vista3D. Each test runs on a
 * window that init opens with a one-cube piece and cleanup deletes. Gestures travel as Accion
 * values, so a data row can pair a gesture with its opposite and one test body can check both.
 * Places in the picture are not written as pixel numbers: a point in piece coordinates goes
 * through the current projection, so it follows each turn and zoom.
 */
#include "common/Control.h"
#include "models/pieces/GeneradorPiezas.h"
#include "windows/views/ImagenPieza3D.h"
#include "windows/views/frmPieza3D.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>

using Punto3 = Vista3D::Punto3;
using Accion = std::function<void(ImagenPieza3D&)>;
// Lets QTest carry an Accion in a data column and QFETCH take it out again.
Q_DECLARE_METATYPE(Accion)

namespace {

// One cube at the front left of the bottom layer, as the first shipped exercise has it.
const Bloque UnCubo([](int x, int y, int z) { return x == 2 && y == 0 && z == 0; });

// The key and modifiers are captured by value, because the action runs long after the data
// function that built it has returned.
Accion Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {}) {
    return [tecla, modificadores](ImagenPieza3D& imagen) {
        QTest::keyClick(&imagen, tecla, modificadores);
    };
}

Accion Rueda(int angulo) {
    return [angulo](ImagenPieza3D& imagen) {
        const QPointF centro(imagen.width() / 2.0, imagen.height() / 2.0);
        // Qt counts wheel angles in eighths of a degree, so the usual notch of 15 degrees is 120.
        // The pixel delta stays empty, which leaves the angle as the one measure of the movement.
        QWheelEvent rueda(centro, imagen.mapToGlobal(centro), {}, {0, angulo}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&imagen, &rueda);
    };
}

Accion Arrastre(QPoint paso) {
    return [paso](ImagenPieza3D& imagen) {
        const QPoint desde = imagen.rect().center();
        QTest::mousePress(&imagen, Qt::LeftButton, {}, desde);
        // The drag arrives in two moves, the second ending on the full step. For {40, 0} the
        // pointer goes 20 pixels and then 20 more, so a view that adds up its movements must reach
        // 40.
        QTest::mouseMove(&imagen, desde + paso / 2);
        QTest::mouseMove(&imagen, desde + paso);
        QTest::mouseRelease(&imagen, Qt::LeftButton, {}, desde + paso);
    };
}

// The pixels where something of the piece is painted over the background.
int Pintados(const QImage& imagen, QColor fondo) {
    // Each comparison adds 0 or 1. It is exact, so a blended pixel on the border of a face counts
    // as painted too.
    int pintados = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            pintados += imagen.pixelColor(x, y) != fondo;
    return pintados;
}

} // namespace

// Needed for the "posicion" column of vistasConNombre_data.
Q_DECLARE_METATYPE(Vista3D::Posicion)

class TstPieza3D : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void abreEnLaPosicionDelEjercicio();
    void carasDeUnCubo();
    void flechasGiran_data();
    void flechasGiran();
    void zoom_data();
    void zoom();
    void posicionInicialDevuelveLaPrimera();
    void aristasOcultasDiscontinuas();
    void teclado();
    void vistasConNombre_data();
    void vistasConNombre();

private:
    // Looks the picture up by object name at each call, so ventana_ must still point to a living
    // window.
    ImagenPieza3D& Imagen() const { return Control<ImagenPieza3D>(*ventana_, "imgPieza"); }
    QImage Pintura() const { return Imagen().grab().toImage(); }
    // Uses the orientation and zoom of the moment: the same point asked for before and after a
    // turn gives two pixels whose difference is the movement.
    QPointF Pixel(const Punto3& punto) const {
        return Imagen().EnPixeles(Imagen().vista().Proyectar(punto));
    }

    // Becomes null by itself when the window is destroyed, which teclado checks and which keeps
    // cleanup from deleting it twice.
    QPointer<frmPieza3D> ventana_;
};

void TstPieza3D::init() {
    ventana_ = frmPieza3D::Abrir(UnCubo);
    // Focus and key tests need an active window: until then QApplication::focusWidget() may not be
    // the picture.
    QVERIFY(QTest::qWaitForWindowActive(ventana_));
}

void TstPieza3D::cleanup() {
    // Does nothing after teclado, where the window has already deleted itself and the pointer is
    // null.
    delete ventana_;
}

void TstPieza3D::abreEnLaPosicionDelEjercicio() {
    QVERIFY(ventana_->isWindow());
    QCOMPARE(ventana_->windowTitle(), QStringLiteral("PIEZA EN 3D"));
    QVERIFY(ventana_->testAttribute(Qt::WA_DeleteOnClose));
    // The picture has the focus from the start, so the keys work without a click first.
    QCOMPARE(QApplication::focusWidget(), &Imagen());
    QVERIFY(Imagen().vista().EnPosicionInicial());
    QCOMPARE(Imagen().accessibleName(), QStringLiteral("Pieza en 3D"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&Imagen())->role(), QAccessible::Graphic);
    QCOMPARE(Imagen().accessibleDescription(),
             QStringLiteral("Vista desde delante, la izquierda y arriba, en la posición inicial, "
                            "tamaño 100 %"));
}

// At the exercise's position the front of the cube is its lower right face, the left its lower
// left face and the top above them, each in the shade the view gives it.
void TstPieza3D::carasDeUnCubo() {
    const QImage pintura = Pintura();
    const QList<Vista3D::Cara> caras = Imagen().vista().Caras();
    QList<QColor> vistos;
    for (const Vista3D::Cara& cara : caras) {
        // Corners 0 and 2 are taken as opposite ones, so their mean is the middle of the face: (3,
        // 0, 0) and (3, 1, 1) give (3, 0.5, 0.5). Sampling there stays clear of the inked edges.
        const Punto3 medio{(cara.vertices[0].x + cara.vertices[2].x) / 2,
                           (cara.vertices[0].y + cara.vertices[2].y) / 2,
                           (cara.vertices[0].z + cara.vertices[2].z) / 2};
        const QPoint pixel = Pixel(medio).toPoint();
        QCOMPARE(pintura.pixelColor(pixel), ImagenPieza3D::Color(cara.tono));
        vistos.append(pintura.pixelColor(pixel));
    }
    // Three of the cube's six faces are seen. The check must come before the next line, which
    // reads vistos at 0, 1 and 2.
    QCOMPARE(vistos.size(), 3);
    QVERIFY(vistos[0] != vistos[1] && vistos[1] != vistos[2] && vistos[0] != vistos[2]);
    // The cube fills x 2 to 3, y 0 to 1 and z 0 to 1, so this is its centre. Pixel y grows
    // downwards, so a greater y below means lower in the picture.
    const QPointF centro = Pixel({2.5, 0.5, 0.5});
    const QPointF frente = Pixel({3, 0.5, 0.5}), izquierda = Pixel({2.5, 0, 0.5}),
                  arriba = Pixel({2.5, 0.5, 1});
    QVERIFY(frente.x() > centro.x() && frente.y() > centro.y());
    QVERIFY(izquierda.x() < centro.x() && izquierda.y() > centro.y());
    QVERIFY(arriba.y() < centro.y());
    // Points into caras, which outlives it. The front face is the one whose normal goes along
    // positive x.
    const Vista3D::Cara* delante = nullptr;
    for (const Vista3D::Cara& cara : caras)
        if (cara.normal.x == 1)
            delante = &cara;
    QVERIFY(delante);
    QCOMPARE(pintura.pixelColor(frente.toPoint()), ImagenPieza3D::Color(delante->tono));
}

void TstPieza3D::flechasGiran_data() {
    QTest::addColumn<Accion>("ida");
    QTest::addColumn<Accion>("vuelta");
    // Which way the middle of the front face goes in the picture, across and down; 0 either.
    QTest::addColumn<QPoint>("sentido");
    QTest::newRow("right") << Tecla(Qt::Key_Right) << Tecla(Qt::Key_Left) << QPoint(1, 0);
    QTest::newRow("left") << Tecla(Qt::Key_Left) << Tecla(Qt::Key_Right) << QPoint(-1, 0);
    QTest::newRow("up") << Tecla(Qt::Key_Up) << Tecla(Qt::Key_Down) << QPoint(0, -1);
    QTest::newRow("down") << Tecla(Qt::Key_Down) << Tecla(Qt::Key_Up) << QPoint(0, 1);
    // Drags need their own rows because they reach the view through mouse events, not keys.
    QTest::newRow("drag right") << Arrastre({40, 0}) << Arrastre({-40, 0}) << QPoint(1, 0);
    QTest::newRow("drag up") << Arrastre({0, -30}) << Arrastre({0, 30}) << QPoint(0, -1);
}

// Each turns the piece the way it points, and turning it back gives the very same picture.
void TstPieza3D::flechasGiran() {
    QFETCH(Accion, ida);
    QFETCH(Accion, vuelta);
    QFETCH(QPoint, sentido);
    const QImage antes = Pintura();
    const QString descrita = Imagen().accessibleDescription();
    const QPointF frente = Pixel({3, 0.5, 0.5});
    ida(Imagen());
    QVERIFY(Pintura() != antes);
    QVERIFY(!Imagen().vista().EnPosicionInicial());
    QVERIFY(Imagen().accessibleDescription() != descrita);
    // The same point of the piece, projected again after the turn, less where it was before.
    const QPointF paso = Pixel({3, 0.5, 0.5}) - frente;
    // A 0 in sentido cancels that axis. For "right", (1, 0), the movement across must not be
    // negative, while any drift up or down is ignored.
    QVERIFY(paso.x() * sentido.x() >= 0 && paso.y() * sentido.y() >= 0);
    // Asks for more than two pixels, so that rounding alone can't pass for a turn.
    QVERIFY(std::abs(paso.x() * sentido.x()) + std::abs(paso.y() * sentido.y()) > 2);
    vuelta(Imagen());
    QCOMPARE(Pintura(), antes);
    QCOMPARE(Imagen().accessibleDescription(), descrita);
}

void TstPieza3D::zoom_data() {
    QTest::addColumn<Accion>("acercar");
    QTest::addColumn<Accion>("alejar");
    QTest::newRow("keys") << Tecla(Qt::Key_Plus) << Tecla(Qt::Key_Minus);
    QTest::newRow("keypad") << Tecla(Qt::Key_Plus, Qt::KeypadModifier)
                            << Tecla(Qt::Key_Minus, Qt::KeypadModifier);
    QTest::newRow("wheel") << Rueda(120) << Rueda(-120);
    // Two half notches, 60 + 60 = 120, must add up to one zoom step, since a single whole notch
    // has to undo them.
    QTest::newRow("wheel by halves") << Accion([](ImagenPieza3D& imagen) {
        Rueda(60)(imagen);
        Rueda(60)(imagen);
    }) << Rueda(-120);
}

void TstPieza3D::zoom() {
    QFETCH(Accion, acercar);
    QFETCH(Accion, alejar);
    const QColor fondo = Imagen().palette().color(QPalette::Base);
    const QImage antes = Pintura();
    acercar(Imagen());
    const QImage cerca = Pintura();
    // At 125 % the area grows by 1.25 × 1.25 = 1.5625; asking for 1.4 leaves room for edges whose
    // width need not grow with the piece.
    QVERIFY(Pintados(cerca, fondo) > Pintados(antes, fondo) * 1.4);
    QVERIFY(Imagen().accessibleDescription().contains(QStringLiteral("tamaño 125 %")));
    alejar(Imagen());
    QCOMPARE(Pintura(), antes);
    // This second step out goes below the opening size. A scale of 1 / 1.25 would leave 0.64 of
    // the area, under the limit of 1 / 1.4, about 0.71.
    alejar(Imagen());
    QVERIFY(Pintados(Pintura(), fondo) < Pintados(antes, fondo) / 1.4);
}

void TstPieza3D::posicionInicialDevuelveLaPrimera() {
    const QImage primera = Pintura();
    const QString descrita = Imagen().accessibleDescription();
    // Mixes keys, an uneven drag and two wheel notches, so the way back can't be the undoing of
    // one simple step.
    for (const Accion& cambio : {Tecla(Qt::Key_Right), Tecla(Qt::Key_Up), Tecla(Qt::Key_Up),
                                 Arrastre({17, 23}), Tecla(Qt::Key_Plus), Rueda(240)})
        cambio(Imagen());
    QVERIFY(Pintura() != primera);
    QTest::mouseClick(&Control<QPushButton>(*ventana_, "btnInicial"), Qt::LeftButton);
    // The piece may turn back over some time, so this polls while events keep running. The
    // description compared next includes the size, so the zoom must be back as well.
    QTRY_VERIFY(Imagen().vista().EnPosicionInicial());
    QCOMPARE(Imagen().accessibleDescription(), descrita);
    QCOMPARE(Pintura(), primera);
}

// The three edges at the cube's far corner are hidden: in the see-through view the one going up
// from it is dashed, ink and gaps along it, where the plain view shows the top face alone.
void TstPieza3D::aristasOcultasDiscontinuas() {
    // The upright edge at the far corner, from the bottom of the cube to its top.
    const QPointF desde = Pixel({2, 1, 0}), hasta = Pixel({2, 1, 1});
    const auto tinta = [&](const QImage& pintura) {
        QList<bool> tinta;
        // Samples the middle half of the edge, about fifty points, and keeps away from its ends,
        // where other edges meet it.
        for (double f = 0.25; f <= 0.75; f += 0.01) {
            const QPoint p = (desde + f * (hasta - desde)).toPoint();
            tinta.append(qGray(pintura.pixel(p)) < 128);
        }
        return tinta;
    };
    QVERIFY(!tinta(Pintura()).contains(true));
    QTest::mouseClick(&Control<QCheckBox>(*ventana_, "chkOcultas"), Qt::LeftButton);
    const QList<bool> discontinua = tinta(Pintura());
    // Enough of both rules out a solid line and a missing one alike.
    QVERIFY(discontinua.count(true) >= 5 && discontinua.count(false) >= 5);
    QVERIFY(Imagen().accessibleDescription().endsWith(QStringLiteral("con las aristas ocultas")));
    // A visible edge stays solid: the front's vertical edge on the left.
    const QPointF a = Pixel({3, 0, 0}), b = Pixel({3, 0, 1});
    for (double f = 0.25; f <= 0.75; f += 0.05)
        QVERIFY(qGray(Pintura().pixel((a + f * (b - a)).toPoint())) < 128);
}

// The focus goes from the picture to the button and the box with Tab, the arrows turn the piece
// wherever the focus is, and Escape closes the window.
void TstPieza3D::teclado() {
    auto& boton = Control<QPushButton>(*ventana_, "btnInicial");
    auto& casilla = Control<QCheckBox>(*ventana_, "chkOcultas");
    QCOMPARE(QApplication::focusWidget(), &Imagen());
    QTest::keyClick(&Imagen(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &boton);
    QTest::keyClick(&boton, Qt::Key_Right);
    // An arrow key would normally move the focus between buttons; here it must turn the piece and
    // leave the focus alone.
    QCOMPARE(QApplication::focusWidget(), &boton);
    QVERIFY(!Imagen().vista().EnPosicionInicial());
    QTest::keyClick(&boton, Qt::Key_Space);
    QTRY_VERIFY(Imagen().vista().EnPosicionInicial());
    // Tab passes through the three view buttons, in this order, before it reaches the box.
    for (const char* vista : {"btnAlzado", "btnPlanta", "btnPerfil"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &Control<QPushButton>(*ventana_, vista));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &casilla);
    QTest::keyClick(&casilla, Qt::Key_Space);
    QVERIFY(casilla.isChecked());
    QTest::keyClick(&casilla, Qt::Key_Down);
    QVERIFY(!Imagen().vista().EnPosicionInicial());
    QTest::keyClick(&casilla, Qt::Key_Escape);
    QVERIFY(!ventana_->isVisible());
    // Closing only schedules the deletion, which is why isVisible() can still be asked above. The
    // pending deletion is delivered here by hand, and then the pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ventana_.isNull());
}

void TstPieza3D::vistasConNombre_data() {
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<Vista3D::Posicion>("posicion");
    using P = Vista3D::Posicion;
    QTest::newRow("alzado") << "btnAlzado" << int(Qt::Key_1) << P::Alzado;
    QTest::newRow("planta") << "btnPlanta" << int(Qt::Key_2) << P::Planta;
    QTest::newRow("perfil") << "btnPerfil" << int(Qt::Key_3) << P::Perfil;
}

// A button or its key turns the piece, through the orientations between, until it is seen as
// that view; 0 takes it back to the exercise's position. The zoom stays.
void TstPieza3D::vistasConNombre() {
    QFETCH(QString, boton);
    QFETCH(int, tecla);
    QFETCH(Vista3D::Posicion, posicion);
    // Moves the zoom off its opening level, so the check of Nivel() below can tell a kept zoom
    // from a reset one.
    Imagen().Cambiar([](Vista3D& v) { v.Acercar(2); });
    const Vista3D::Orientacion hasta = Vista3D::De(posicion);
    for (const bool porTecla : {false, true}) {
        if (porTecla)
            QTest::keyClick(&Imagen(), Qt::Key(tecla));
        else
            QTest::mouseClick(&Control<QPushButton>(*ventana_, qPrintable(boton)), Qt::LeftButton);
        // The orientations shown on the way.
        QSet<std::pair<double, double>> vistas;
        QElapsedTimer plazo;
        plazo.start();
        // Looks every 5 ms for at most 5 s, so a turn that never arrives fails at the comparison
        // below and doesn't hang the test.
        while (!(Imagen().vista().Actual() == hasta) && plazo.elapsed() < 5000) {
            const Vista3D::Orientacion ahora = Imagen().vista().Actual();
            vistas.insert({ahora.acimut, ahora.elevacion});
            QTest::qWait(5);
        }
        QCOMPARE(Imagen().vista().Actual(), hasta);
        // A jump straight to the view would leave at most the starting orientation in the set; a
        // second one proves that a step between was shown.
        QVERIFY2(vistas.size() > 1, "no turn between");
        QCOMPARE(Imagen().vista().Nivel(), 2);
        QTest::keyClick(&Imagen(), Qt::Key_0);
        QTRY_VERIFY(Imagen().vista().EnPosicionInicial());
        // Sets the zoom again, so the round by key starts like the round by button.
        Imagen().Cambiar([](Vista3D& v) { v.Acercar(2); });
    }
}

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TstPieza3D)
#include "tst_pieza3d.moc"
