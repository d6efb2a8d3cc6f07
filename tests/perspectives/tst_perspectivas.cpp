#include "app/frmPrincipal.h"
#include "common/DialogosGuion.h"
#include "common/Pintadas.h"
#include "perspectives/frmPerspectivas.h"
#include "toolkit/Controles.h"
#include "toolkit/Lienzo.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

class TstPerspectivas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void carga();
    void disposicion_data();
    void disposicion();
    void ocultarVistas();
    void vistasQueNoSeLeen_data();
    void vistasQueNoSeLeen();
    void validacion_data();
    void validacion();
    void validacionAlSalir();
    void ejecucion();
    void detenerYContinuar();
    void pasoRepintaSuSegmento();
    void unaSolaVentanaDesdeElMenu();

private:
    void Abrir();
    // Steps as the timer would, while it runs.
    void Correr();
    bool Oscuro(QPoint p) const;

    std::unique_ptr<QTemporaryDir> dir_;
    DialogosGuion dialogos_;
    std::unique_ptr<frmPerspectivas> w_;
};

void TstPerspectivas::init() {
    // Pictures of figures 1 and 2 of their own sizes, a third that is not a picture, no others.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("Imagenes")));
    const QString imagenes = dir_->path() + QStringLiteral("/Imagenes/");
    QImage primera(100, 80, QImage::Format_RGB32);
    primera.fill(Qt::red);
    QVERIFY(primera.save(imagenes + QStringLiteral("Figura01_Vistas.jpg"), "JPG"));
    QImage segunda(60, 50, QImage::Format_RGB32);
    segunda.fill(Qt::blue);
    QVERIFY(segunda.save(imagenes + QStringLiteral("Figura02_Vistas.jpg"), "JPG"));
    QFile roto(imagenes + QStringLiteral("Figura03_Vistas.jpg"));
    QVERIFY(roto.open(QIODevice::WriteOnly));
    roto.write("not a picture at all");
    roto.close();
    dialogos_ = DialogosGuion();
}

void TstPerspectivas::cleanup() {
    w_.reset();
    QLocale::setDefault(QLocale::c());
}

void TstPerspectivas::Abrir() {
    w_ = std::make_unique<frmPerspectivas>(dialogos_, dir_->path() + u'/');
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
}

void TstPerspectivas::Correr() {
    for (int i = 0; i < 100 && w_->Timer1().Activo(); ++i)
        w_->Timer1_Timer();
}

bool TstPerspectivas::Oscuro(QPoint p) const {
    const QImage& imagen = w_->lienzo->Imagen();
    const QPoint fisico = (QPointF(p) * imagen.devicePixelRatio()).toPoint();
    return qGray(imagen.pixel(fisico)) < 100;
}

void TstPerspectivas::carga() {
    Abrir();
    QCOMPARE(w_->windowTitle(), QStringLiteral("PERSPECTIVAS"));
    QVERIFY(w_->windowState() & Qt::WindowMaximized);
    QVERIFY(w_->Option1[0]->isChecked());
    for (int i = 0; i < Figuras::Cantidad; ++i) {
        QCOMPARE(w_->Option1[i]->text(), QStringLiteral("FIGURA %1").arg(i + 1));
        QCOMPARE(w_->Option1[i]->geometry(), Twips::Rect(240, 1680 + 480 * i, 1935, 255));
    }
    QVERIFY(!w_->Image1->pixmap().isNull());
    QCOMPARE(w_->Image1->size(), QSize(100, 80));
    QCOMPARE(w_->Image1->pos(), Twips::Punto(240, 240));
    QVERIFY(w_->Image1->isVisible());
    QVERIFY(!w_->chkOcultarvistas->isChecked());
    QCOMPARE(w_->chkOcultarvistas->text(), QStringLiteral("Ocultar vistas"));
    QCOMPARE(w_->Label1->text(), QStringLiteral("Tiempo (s)"));
    QCOMPARE(w_->cboTiempo->currentText(), QStringLiteral("0.5"));
    QVERIFY(w_->cboTiempo->isEditable() && w_->cboTiempo->isEnabled());
    QCOMPARE(w_->cboTiempo->count(), 0);
    QVERIFY(w_->btnEjecutar->isEnabled());
    QCOMPARE(w_->btnEjecutar->text(), QStringLiteral("EJECUTAR"));
    QVERIFY(!w_->btnDetener->isEnabled());
    QCOMPARE(w_->btnDetener->text(), QStringLiteral("DETENER"));
    QVERIFY(!w_->btnLimpiar->isVisible());
    QVERIFY(!w_->Timer1().Activo());
    QCOMPARE(w_->motor().Paso(), 0);
    QCOMPARE(w_->lienzo->geometry(), w_->rect());
    QVERIFY(dialogos_.vistos.isEmpty());
}

void TstPerspectivas::disposicion_data() {
    QTest::addColumn<int>("ancho");
    QTest::addColumn<bool>("dibujada");
    QTest::newRow("wide") << 1200 << false;
    QTest::newRow("wide, after a figure has started") << 1200 << true;
    QTest::newRow("designed") << Twips::APixeles(10680) << true;
    // Too narrow for the frame: it is left empty, the column still hugs the right edge.
    QTest::newRow("narrow") << 150 << true;
}

void TstPerspectivas::disposicion() {
    QFETCH(int, ancho);
    QFETCH(bool, dibujada);
    Abrir();
    if (dibujada) {
        w_->btnEjecutar->click();
        w_->Timer1_Timer();
        QCOMPARE(w_->motor().Paso(), 1);
    }
    w_->showNormal();
    w_->resize(ancho, 700);
    QTRY_COMPARE(w_->width(), ancho);
    const int margen = Twips::APixeles(120);
    QCOMPARE(margen, 8);
    QCOMPARE(w_->Frame2->geometry(), QRect(ancho - Twips::APixeles(2775) - margen, margen,
                                           Twips::APixeles(2775), Twips::APixeles(8655)));
    QCOMPARE(
        w_->Shape1->geometry(),
        QRect(margen, margen, std::max(0, w_->Frame2->x() - 2 * margen), w_->Frame2->height()));
    QCOMPARE(w_->chkOcultarvistas->pos(),
             QPoint(margen, w_->Frame2->y() + w_->Frame2->height() + margen));
    QCOMPARE(w_->Image1->pos(), Twips::Punto(240, 240));
    QCOMPARE(w_->lienzo->size(), w_->size());
}

void TstPerspectivas::ocultarVistas() {
    Abrir();
    w_->chkOcultarvistas->click();
    QVERIFY(!w_->Image1->isVisible());
    w_->Option1[1]->click();
    QCOMPARE(w_->Image1->pixmap().size(), QSize(60, 50));
    QCOMPARE(w_->Image1->size(), QSize(60, 50));
    QVERIFY(!w_->Image1->isVisible());
    w_->chkOcultarvistas->click();
    QVERIFY(w_->Image1->isVisible());
    QCOMPARE(w_->Image1->pixmap().size(), QSize(60, 50));
}

void TstPerspectivas::vistasQueNoSeLeen_data() {
    QTest::addColumn<int>("indice");
    QTest::newRow("not a picture") << 2;
    QTest::newRow("missing") << 4;
}

void TstPerspectivas::vistasQueNoSeLeen() {
    QFETCH(int, indice);
    Abrir();
    QVERIFY(!w_->Image1->pixmap().isNull());
    w_->Option1[indice]->click();
    QVERIFY(w_->Image1->pixmap().isNull());
    QVERIFY(w_->Image1->isVisible());
    QVERIFY(dialogos_.vistos.isEmpty());
    // The figure is still there to run.
    w_->btnEjecutar->click();
    Correr();
    QVERIFY(w_->btnEjecutar->isEnabled());
}

void TstPerspectivas::validacion_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("abc") << "abc" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("1.25") << "1.25" << false;
    QTest::newRow("1,5 where the comma is the decimal point") << "1,5" << false;
}

// Enter validates the time box and leaves the focus in it.
void TstPerspectivas::validacion() {
    QFETCH(QString, texto);
    QFETCH(bool, aviso);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Abrir();
    QApplication::setActiveWindow(w_.get());
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    w_->cboTiempo->setFocus();
    w_->cboTiempo->setEditText(texto);
    QTest::keyClick(w_->cboTiempo, Qt::Key_Return);
    QCOMPARE(dialogos_.Mensajes(),
             aviso ? QStringList{QStringLiteral("Valor de tiempo incorrecto")} : QStringList{});
    if (aviso)
        QCOMPARE(dialogos_.vistos.front().titulo, QStringLiteral("PERSPECTIVAS"));
    QCOMPARE(w_->cboTiempo->currentText(), texto);
    QCOMPARE(w_->cboTiempo->count(), 0);
    QVERIFY(w_->cboTiempo->hasFocus());
}

// Leaving the box for another control validates it and brings the focus back.
void TstPerspectivas::validacionAlSalir() {
    Abrir();
    QApplication::setActiveWindow(w_.get());
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    w_->cboTiempo->setFocus();
    w_->cboTiempo->setEditText(QStringLiteral("rápido"));
    w_->btnEjecutar->setFocus(Qt::TabFocusReason);
    QCOMPARE(dialogos_.Mensajes(), QStringList{QStringLiteral("Valor de tiempo incorrecto")});
    QVERIFY(w_->cboTiempo->hasFocus());
    // A valid time leaves quietly.
    w_->cboTiempo->setEditText(QStringLiteral("1"));
    w_->btnEjecutar->setFocus(Qt::TabFocusReason);
    QCOMPARE(dialogos_.Mensajes().size(), 1);
    QVERIFY(w_->btnEjecutar->hasFocus());
}

void TstPerspectivas::ejecucion() {
    Abrir();
    w_->btnEjecutar->click();
    QVERIFY(!w_->btnEjecutar->isEnabled());
    QVERIFY(!w_->cboTiempo->isEnabled());
    QVERIFY(w_->btnDetener->isEnabled());
    QVERIFY(w_->Timer1().Activo());
    QCOMPARE(w_->Timer1().Intervalo(), 500);
    Correr();
    QVERIFY(w_->btnEjecutar->isEnabled());
    QVERIFY(w_->cboTiempo->isEnabled());
    QVERIFY(!w_->btnDetener->isEnabled());
    QCOMPARE(w_->btnDetener->text(), QStringLiteral("DETENER"));
    QVERIFY(!w_->Timer1().Activo());

    // Figure 1's first segment, 3 pixels wide, from the base point a quarter into the surface.
    const QPoint base(qRound(w_->motor().OrigenX()), qRound(w_->motor().OrigenY()));
    QCOMPARE(QSizeF(base.x() * 4, base.y() * 4).toSize(), w_->lienzo->size());
    for (const int dy : {-1, 0, 1})
        QVERIFY(Oscuro(base + QPoint(20, dy)));
    QVERIFY(!Oscuro(base + QPoint(20, 3)));
    QVERIFY(!Oscuro(base + QPoint(20, -3)));

    // The drawing survives making the window smaller and larger again.
    w_->showNormal();
    w_->resize(300, 200);
    QTRY_COMPARE(w_->width(), 300);
    w_->showMaximized();
    QTRY_VERIFY(w_->width() > 300);
    QVERIFY(Oscuro(base + QPoint(20, 0)));

    // Choosing a figure clears the surface.
    w_->Option1[4]->click();
    QVERIFY(!Oscuro(base + QPoint(20, 0)));
}

void TstPerspectivas::detenerYContinuar() {
    Abrir();
    w_->btnEjecutar->click();
    w_->Timer1_Timer();
    w_->Timer1_Timer();
    w_->btnDetener->click();
    QCOMPARE(w_->btnDetener->text(), QStringLiteral("CONTINUAR"));
    QVERIFY(!w_->Timer1().Activo());
    QVERIFY(!w_->btnEjecutar->isEnabled());
    QVERIFY(!w_->cboTiempo->isEnabled());
    w_->btnDetener->click();
    QCOMPARE(w_->btnDetener->text(), QStringLiteral("DETENER"));
    QVERIFY(w_->Timer1().Activo());
    w_->Timer1_Timer();
    QCOMPARE(w_->motor().Paso(), 3);

    // Closing the window ends the run.
    w_->close();
    QVERIFY(!w_->Timer1().Activo());
}

// A step repaints the rectangle of its segment, not the whole surface.
void TstPerspectivas::pasoRepintaSuSegmento() {
    Abrir();
    w_->btnEjecutar->click();
    w_->Timer1_Timer();
    Pintadas pintadas;
    w_->lienzo->installEventFilter(&pintadas);
    // The clearing of step 1 repaints all of it.
    QTRY_VERIFY(pintadas.region.boundingRect() == w_->lienzo->rect());
    QCoreApplication::processEvents();
    pintadas.region = QRegion();

    // Step 2 of figure 1 joins P9 (40, 0) and P10 (200, 160), 3 pixels wide.
    w_->Timer1_Timer();
    QTRY_VERIFY(!pintadas.region.isEmpty());
    QCoreApplication::processEvents();
    const QPoint base(qRound(w_->motor().OrigenX()), qRound(w_->motor().OrigenY()));
    const QRect segmento(base + QPoint(40, 0), base + QPoint(200, 160));
    QVERIFY(pintadas.region.contains(segmento.topLeft()));
    QVERIFY(pintadas.region.contains(segmento.bottomRight()));
    QVERIFY2(segmento.adjusted(-4, -4, 4, 4).contains(pintadas.region.boundingRect()),
             qPrintable(QDebug::toString(pintadas.region.boundingRect())));
    w_->lienzo->removeEventFilter(&pintadas);
}

void TstPerspectivas::unaSolaVentanaDesdeElMenu() {
    const QString carpeta = dir_->path() + u'/';
    frmPrincipal menu(
        {{4, {[this, carpeta] { return new frmPerspectivas(dialogos_, carpeta); }, false}}}, false);
    menu.show();
    menu.Command1[4]->click();
    QPointer<frmPerspectivas> primera = qobject_cast<frmPerspectivas*>(menu.Abierta(4));
    QVERIFY(primera);
    QVERIFY(!primera->isModal());
    primera->btnEjecutar->click();
    menu.Command1[4]->click();
    QCOMPARE(menu.Abierta(4), primera.data());
    // The same window, its run going on.
    QVERIFY(primera->Timer1().Activo());

    primera->close();
    QTRY_VERIFY(!primera);
    menu.Command1[4]->click();
    auto* segunda = qobject_cast<frmPerspectivas*>(menu.Abierta(4));
    QVERIFY(segunda);
    QVERIFY(segunda->btnEjecutar->isEnabled());
    QVERIFY(!segunda->Timer1().Activo());
    segunda->close();
}

QTEST_MAIN(TstPerspectivas)
#include "tst_perspectivas.moc"
