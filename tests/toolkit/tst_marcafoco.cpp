/*
 * Checks that a mark is drawn round the focused control by finding the child widget named
 * "marcaFoco" and looking at its geometry and its pixels. One window with six kinds of control is
 * built once and shared by the slots that follow, so the focus one slot leaves is where the next
 * begins. The last slot opens a window of its own, because it looks at the moment of showing. The
 * focus is real, so a window must be active before the shared slots can trust it.
 */
#include "toolkit/MarcaFoco.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

// The outline round the control that has the focus, over a window of controls of every kind.
class TstMarcaFoco : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sigueAlFoco_data();
    void sigueAlFoco();
    void sinFocoNoHayMarca();
    void llegaConLaVentana();

private:
    // Owns the six controls as their parent. QTEST_MAIN makes the application before the test
    // object, so the window is destroyed while the application still lives.
    std::unique_ptr<QWidget> ventana_;
};

namespace {

const QColor Tinta(0, 60, 190);

// A focusable control of its own drawing, as the grids are.
class Rejilla : public QWidget {
public:
    explicit Rejilla(QWidget* padre) : QWidget(padre) { setFocusPolicy(Qt::StrongFocus); }
};

// Null until the window has a mark, so callers test the pointer before they use it.
QWidget* Marca(const QWidget& ventana) {
    return ventana.findChild<QWidget*>(QStringLiteral("marcaFoco"));
}

} // namespace

void TstMarcaFoco::initTestCase() {
    MostrarFoco(*qApp);
    ventana_ = std::make_unique<QWidget>();
    ventana_->resize(400, 300);
    // The parent is set before the window is shown: a child added to a visible window would stay
    // hidden until shown itself. The object name is what the data rows look controls up by.
    const auto poner = [this](QWidget* control, const char* nombre, QRect lugar) {
        control->setParent(ventana_.get());
        control->setObjectName(QString::fromLatin1(nombre));
        control->setGeometry(lugar);
    };
    poner(new QPushButton(QStringLiteral("Cargar")), "boton", {20, 20, 100, 30});
    poner(new QCheckBox(QStringLiteral("Cargar vistas")), "casilla", {20, 70, 150, 20});
    poner(new QComboBox, "lista", {20, 110, 150, 25});
    poner(new QLineEdit, "texto", {20, 150, 150, 25});
    poner(new QListWidget, "elegir", {200, 20, 150, 100});
    poner(new Rejilla(nullptr), "rejilla", {200, 150, 150, 100});
    ventana_->show();
    ventana_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
}

void TstMarcaFoco::sigueAlFoco_data() {
    QTest::addColumn<QString>("nombre");
    for (const char* nombre : {"boton", "casilla", "lista", "texto", "elegir", "rejilla"})
        QTest::newRow(nombre) << QString::fromLatin1(nombre);
}

// Round the control, a few pixels out, dark on the outside; the control stays where it was.
void TstMarcaFoco::sigueAlFoco() {
    QFETCH(QString, nombre);
    auto* control = ventana_->findChild<QWidget*>(nombre);
    const QRect lugar = control->geometry();
    control->setFocus(Qt::TabFocusReason);
    // The mark may come only after events are handled, so the check is repeated until it holds or
    // times out. The pointer is asked for afresh each time, since it may be null at first.
    QTRY_VERIFY(Marca(*ventana_) && Marca(*ventana_)->isVisible());
    const QWidget& marca = *Marca(*ventana_);
    QCOMPARE(marca.parentWidget(), ventana_.get());
    // For "boton", at (20, 20) and 100 by 30, the mark must cover at least (17, 17) with a size of
    // 106 by 36.
    QVERIFY(marca.geometry().contains(lugar.adjusted(-3, -3, 3, 3)));
    QVERIFY(marca.testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(control->geometry(), lugar);
    const QImage pantalla = ventana_->grab().toImage();
    // QRect::bottomRight is the last pixel inside: (119, 49) for "boton", so the points looked at
    // are (18, 18), (121, 51) and (69, 18), two pixels outside the control.
    for (const QPoint& fuera : {lugar.topLeft() - QPoint(2, 2), lugar.bottomRight() + QPoint(2, 2),
                                QPoint(lugar.center().x(), lugar.top() - 2)})
        QCOMPARE(pantalla.pixelColor(fuera), Tinta);
}

void TstMarcaFoco::sinFocoNoHayMarca() {
    ventana_->findChild<QWidget*>(QStringLiteral("boton"))->setFocus();
    QTRY_VERIFY(Marca(*ventana_) && Marca(*ventana_)->isVisible());
    ventana_->focusWidget()->clearFocus();
    // Either outcome is accepted: the mark gone, or kept but hidden.
    QTRY_VERIFY(!Marca(*ventana_) || !Marca(*ventana_)->isVisible());
}

// A window opened comes with its mark round the control it will focus, before it is even
// activated, and keeps it there once it is.
void TstMarcaFoco::llegaConLaVentana() {
    QWidget otra;
    otra.resize(300, 200);
    auto* nota = new QLineEdit(&otra);
    nota->setGeometry(20, 20, 120, 25);
    // Made first but focusable by click alone, so the initial focus must pass over it and go to
    // the button.
    nota->setFocusPolicy(Qt::ClickFocus);
    auto* primero = new QPushButton(QStringLiteral("Aceptar"), &otra);
    primero->setGeometry(20, 80, 100, 30);
    otra.show();
    // Read with no waiting: the mark must be there when show() returns.
    const QWidget* marca = Marca(otra);
    QVERIFY(marca && marca->isVisible());
    QVERIFY(marca->geometry().contains(primero->geometry()));
    otra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otra));
    QCOMPARE(QApplication::focusWidget(), primero);
    // The same pointer as before, so activation must keep the mark and not make a second one.
    QCOMPARE(Marca(otra), marca);
    QVERIFY(marca->isVisible() && marca->geometry().contains(primero->geometry()));
}

QTEST_MAIN(TstMarcaFoco)
#include "tst_marcafoco.moc"
