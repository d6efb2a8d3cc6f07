/*
 * Drives the perspectives window as a user would and checks what it shows, draws and repaints.
 * Each test opens a window over a temporary folder of pictures, finds its controls by object name,
 * clicks or types, and then reads the widgets, the timer, the engine's step count and the pixels
 * of the canvas. Animation steps are mostly called directly, so a run does not wait for the
 * timer's interval. A scripted dialog object collects the messages, so that tests can assert which
 * ones appeared. The last test opens the window through the main menu instead.
 */
#include "app/frmPrincipal.h"
#include "base/Idioma.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/FallosReales.h"
#include "common/Pintadas.h"
#include "toolkit/Controles.h"
#include "toolkit/Lienzo.h"
#include "windows/perspectives/frmPerspectivas.h"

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

using namespace std::chrono_literals;

// Qt Test calls a slot once for each row of the slot with the same name ending in _data, and runs
// init and cleanup around each row. No row therefore sees the folder, window, messages or language
// left by another.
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
    void vistasDelIdioma_data();
    void vistasDelIdioma();
    void validacion_data();
    void validacion();
    void validacionAlSalir();
    void ejecucion();
    void detenerYContinuar();
    void pasoRepintaSuSegmento();
    void unaSolaVentanaDesdeElMenu();

private:
    void Abrir();
    // Dereferences w_, so Abrir must have run first in the test.
    template <typename T> T& De(const char* nombre) const {
        return Control<T>(*w_, QString::fromLatin1(nombre));
    }
    // The index counts from 0 while figures count from 1: Option1(0) is the button "FIGURA 1".
    QRadioButton& Option1(int indice) const {
        return Control<QRadioButton>(*w_, QStringLiteral("Option1(%1)").arg(indice));
    }
    // Steps as the timer would, while it runs.
    void Correr();
    bool Oscuro(QPoint p) const;

    std::unique_ptr<QTemporaryDir> dir_;
    DialogosGuion dialogos_;
    // Declared last so that it is destroyed first, while the dialogs and the folder handed to the
    // window still exist.
    std::unique_ptr<frmPerspectivas> w_;
};

void TstPerspectivas::init() {
    // Pictures of figures 1 and 2 of their own sizes, a third that is not a picture, no others.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("Imagenes")));
    const QString imagenes = dir_->path() + QStringLiteral("/Imagenes/");
    // The sizes are how later tests tell which picture is shown: 100x80 for figure 1, 60x50 for
    // figure 2. Colours would be a poor witness, as JPG is lossy.
    QImage primera(100, 80, QImage::Format_RGB32);
    primera.fill(Qt::red);
    QVERIFY(primera.save(imagenes + QStringLiteral("Figura01_Vistas.jpg"), "JPG"));
    QImage segunda(60, 50, QImage::Format_RGB32);
    segunda.fill(Qt::blue);
    QVERIFY(segunda.save(imagenes + QStringLiteral("Figura02_Vistas.jpg"), "JPG"));
    QFile roto(imagenes + QStringLiteral("Figura03_Vistas.jpg"));
    QVERIFY(roto.open(QIODevice::WriteOnly));
    roto.write("not a picture at all");
    // Closing flushes the bytes to disk before a window tries to read them.
    roto.close();
    // Empties the record of dialogs, which tests compare whole or by count.
    dialogos_ = DialogosGuion();
}

void TstPerspectivas::cleanup() {
    // The window goes before the language and locale are put back. Both are global to the process,
    // and vistasDelIdioma and validacion change them; restoring them here works even when a test
    // stops at a failed check.
    w_.reset();
    Idioma::Usar(Idioma::Espanol);
    QLocale::setDefault(QLocale::c());
}

void TstPerspectivas::Abrir() {
    w_ = std::make_unique<frmPerspectivas>(dialogos_, dir_->path() + u'/');
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
}

// Stops when the timer does, that is, when the figure is finished. The limit of 100 steps keeps a
// run that never ends from hanging the test; callers then check that the controls are back to
// rest.
void TstPerspectivas::Correr() {
    for (int i = 0; i < 100 && w_->Temporizador().Activo(); ++i)
        w_->SiguientePaso();
}

bool TstPerspectivas::Oscuro(QPoint p) const {
    const QImage& imagen = De<Lienzo>("lienzo").Imagen();
    // The point is in logical pixels but QImage::pixel takes physical ones. With a device pixel
    // ratio of 2, (20, 3) is read at (40, 6).
    const QPoint fisico = (QPointF(p) * imagen.devicePixelRatio()).toPoint();
    return qGray(imagen.pixel(fisico)) < 100;
}

void TstPerspectivas::carga() {
    Abrir();
    QCOMPARE(w_->windowTitle(), QStringLiteral("PERSPECTIVAS"));
    QVERIFY(w_->windowState() & Qt::WindowMaximized);
    QVERIFY(Option1(0).isChecked());
    for (int i = 0; i < Figuras::Cantidad; ++i) {
        QCOMPARE(Option1(i).text(), QStringLiteral("FIGURA %1").arg(i + 1));
        // At 15 twips to the pixel the buttons start at y = 112 and follow every 32 pixels, so the
        // third, i = 2, stands at 176.
        QCOMPARE(Option1(i).geometry(), Twips::Rect(240, 1680 + 480 * i, 1935, 255));
    }
    QVERIFY(!De<QLabel>("Image1").pixmap().isNull());
    QCOMPARE(De<QLabel>("Image1").size(), QSize(100, 80));
    QCOMPARE(De<QLabel>("Image1").pos(), Twips::Punto(240, 240));
    QVERIFY(De<QLabel>("Image1").isVisible());
    QVERIFY(!De<QCheckBox>("chkOcultarvistas").isChecked());
    QCOMPARE(De<QCheckBox>("chkOcultarvistas").text(), QStringLiteral("Ocultar vistas"));
    QCOMPARE(De<QLabel>("Label1").text(), QStringLiteral("Tiempo (s)"));
    QCOMPARE(De<QComboBox>("cboTiempo").currentText(), QStringLiteral("0.5"));
    QVERIFY(De<QComboBox>("cboTiempo").isEditable() && De<QComboBox>("cboTiempo").isEnabled());
    QCOMPARE(De<QComboBox>("cboTiempo").count(), 0);
    QVERIFY(De<QPushButton>("btnEjecutar").isEnabled());
    QCOMPARE(De<QPushButton>("btnEjecutar").text(), QStringLiteral("EJECUTAR"));
    QVERIFY(!De<QPushButton>("btnDetener").isEnabled());
    QCOMPARE(De<QPushButton>("btnDetener").text(), QStringLiteral("DETENER"));
    QVERIFY(!De<QPushButton>("btnLimpiar").isVisible());
    QVERIFY(!w_->Temporizador().Activo());
    QCOMPARE(w_->motor().Paso(), 0);
    // The canvas covers the whole window, not only the framed area, so canvas and window
    // coordinates agree.
    QCOMPARE(De<Lienzo>("lienzo").geometry(), w_->rect());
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

// Checks the layout rules at several widths, before and after a figure has started, since resizing
// must place the controls alike in both states.
void TstPerspectivas::disposicion() {
    QFETCH(int, ancho);
    QFETCH(bool, dibujada);
    Abrir();
    if (dibujada) {
        De<QPushButton>("btnEjecutar").click();
        w_->SiguientePaso();
        QCOMPARE(w_->motor().Paso(), 1);
    }
    w_->showNormal();
    w_->resize(ancho, 700);
    // A window system may apply the new size later, so the test waits for it before measuring
    // anything.
    QTRY_COMPARE(w_->width(), ancho);
    const int margen = Twips::APixeles(120);
    QCOMPARE(margen, 8);
    // The column keeps its size, 185x577 pixels, and only its x follows the width: 1200 - 185 - 8
    // = 1007 for the wide rows, 519 at the designed 712, and -43 at 150, where it sticks out on
    // the left.
    QCOMPARE(De<QFrame>("Frame2").geometry(), QRect(ancho - Twips::APixeles(2775) - margen, margen,
                                                    Twips::APixeles(2775), Twips::APixeles(8655)));
    // The frame fills what is left of the column less a margin on each side: 1007 - 16 = 991
    // pixels at width 1200. At 150 the sum gives -59, which is held at 0.
    QCOMPARE(De<RectanguloControl>("Shape1").geometry(),
             QRect(margen, margen, std::max(0, De<QFrame>("Frame2").x() - 2 * margen),
                   De<QFrame>("Frame2").height()));
    QCOMPARE(De<QCheckBox>("chkOcultarvistas").pos(),
             QPoint(margen, De<QFrame>("Frame2").y() + De<QFrame>("Frame2").height() + margen));
    QCOMPARE(De<QLabel>("Image1").pos(), Twips::Punto(240, 240));
    QCOMPARE(De<Lienzo>("lienzo").size(), w_->size());
}

void TstPerspectivas::ocultarVistas() {
    Abrir();
    De<QCheckBox>("chkOcultarvistas").click();
    QVERIFY(!De<QLabel>("Image1").isVisible());
    // Choosing a figure while the views are hidden must still load its picture without showing it;
    // unticking the box then reveals the 60x50 picture, not the one that was hidden.
    Option1(1).click();
    QCOMPARE(De<QLabel>("Image1").pixmap().size(), QSize(60, 50));
    QCOMPARE(De<QLabel>("Image1").size(), QSize(60, 50));
    QVERIFY(!De<QLabel>("Image1").isVisible());
    De<QCheckBox>("chkOcultarvistas").click();
    QVERIFY(De<QLabel>("Image1").isVisible());
    QCOMPARE(De<QLabel>("Image1").pixmap().size(), QSize(60, 50));
}

// Indices count from 0, so row 2 is figure 3, whose file init fills with text, and row 4 is figure
// 5, which has no file. Rows 5 and 6 have their files made by the test itself.
void TstPerspectivas::vistasQueNoSeLeen_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("puesto"); // what the test puts in place of the picture, if anything
    QTest::newRow("not a picture") << 2 << QString();
    QTest::newRow("missing") << 4 << QString();
    QTest::newRow("a picture larger than any of ours") << 5 << "grande";
    QTest::newRow("FIFO") << 6 << "fifo";
}

void TstPerspectivas::vistasQueNoSeLeen() {
    QFETCH(int, indice);
    QFETCH(QString, puesto);
    // Opening a FIFO that nobody writes to can block for ever, so the deadline is set before the
    // window opens and lasts to the end of the test.
    const FallosReales::Plazo plazo("choosing a figure whose picture cannot be read", 10s);
    const QString ruta =
        dir_->path() + QStringLiteral("/Imagenes/") + Figuras::FicheroVistas(indice + 1);
    if (puesto == u"grande") {
        // A good picture that Qt reads, made larger than the limit by bytes after its end.
        QImage imagen(40, 30, QImage::Format_RGB32);
        imagen.fill(Qt::green);
        QVERIFY(imagen.save(ruta, "JPG"));
        QFile fichero(ruta);
        QVERIFY(fichero.open(QIODevice::Append));
        // The zeros alone reach the limit, so together with the JPG before them the file is surely
        // over it.
        QVERIFY(fichero.write(QByteArray(Figuras::LimiteVistas, '\0')) == Figuras::LimiteVistas);
        fichero.close();
        // Shows that Qt itself still decodes the file, so an empty picture later comes from its
        // size and not from damaged content.
        QVERIFY(!QImage(ruta).isNull());
    } else if (puesto == u"fifo") {
        QVERIFY(FallosReales::Fifo(ruta));
    }
    Abrir();
    // The picture of figure 1 is there first, so the null pixmap after the click proves that the
    // old one was removed, rather than left beside the wrong figure.
    QVERIFY(!De<QLabel>("Image1").pixmap().isNull());
    Option1(indice).click();
    QVERIFY(De<QLabel>("Image1").pixmap().isNull());
    QVERIFY(De<QLabel>("Image1").isVisible());
    QVERIFY(dialogos_.vistos.isEmpty());
    // The figure is still there to run.
    De<QPushButton>("btnEjecutar").click();
    Correr();
    QVERIFY(De<QPushButton>("btnEjecutar").isEnabled());
}

void TstPerspectivas::vistasDelIdioma_data() {
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<int>("figura");
    QTest::addColumn<QSize>("vista");
    QTest::newRow("espanol") << "es" << 0 << QSize(100, 80);
    QTest::newRow("catalan") << "ca" << 0 << QSize(70, 40);
    QTest::newRow("catalan sin su imagen") << "ca" << 1 << QSize(60, 50);
    QTest::newRow("gallego sin carpeta") << "gl" << 0 << QSize(100, 80);
}

// The pictures labelled in Catalan stand in Imagenes/ca/, here only that of figure 1; a
// language without its picture shows the Spanish one.
void TstPerspectivas::vistasDelIdioma() {
    QFETCH(QString, idioma);
    QFETCH(int, figura);
    QFETCH(QSize, vista);
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("Imagenes/ca")));
    QImage catalana(70, 40, QImage::Format_RGB32);
    catalana.fill(Qt::green);
    QVERIFY(
        catalana.save(dir_->path() + QStringLiteral("/Imagenes/ca/Figura01_Vistas.jpg"), "JPG"));
    // Chosen before the window is made, because the window already loads the picture of figure 1
    // as it opens.
    Idioma::Usar(idioma);
    Abrir();
    Option1(figura).click();
    QCOMPARE(De<QLabel>("Image1").pixmap().size(), vista);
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
    // Every row runs with the comma as decimal separator, so "1.25" passing shows that the point
    // is accepted as well as the comma.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Abrir();
    // Keyboard focus belongs to the active window, so hasFocus is only meaningful once activation
    // has been waited for.
    QApplication::setActiveWindow(w_.get());
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    De<QComboBox>("cboTiempo").setFocus();
    De<QComboBox>("cboTiempo").setEditText(texto);
    QTest::keyClick(&De<QComboBox>("cboTiempo"), Qt::Key_Return);
    QCOMPARE(dialogos_.Mensajes(),
             aviso ? QStringList{QStringLiteral("Valor de tiempo incorrecto")} : QStringList{});
    if (aviso)
        QCOMPARE(dialogos_.vistos.front().titulo, QStringLiteral("PERSPECTIVAS"));
    QCOMPARE(De<QComboBox>("cboTiempo").currentText(), texto);
    // By default an editable QComboBox adds the typed text to its list on Enter; the count of 0
    // shows that this one does not.
    QCOMPARE(De<QComboBox>("cboTiempo").count(), 0);
    QVERIFY(De<QComboBox>("cboTiempo").hasFocus());
}

// Leaving the box for another control validates it and brings the focus back.
void TstPerspectivas::validacionAlSalir() {
    Abrir();
    QApplication::setActiveWindow(w_.get());
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    De<QComboBox>("cboTiempo").setFocus();
    De<QComboBox>("cboTiempo").setEditText(QStringLiteral("rápido"));
    // Moving the focus is what triggers the check: the message appears once and the focus is
    // already back in the box when the next lines run.
    De<QPushButton>("btnEjecutar").setFocus(Qt::TabFocusReason);
    QCOMPARE(dialogos_.Mensajes(), QStringList{QStringLiteral("Valor de tiempo incorrecto")});
    QVERIFY(De<QComboBox>("cboTiempo").hasFocus());
    // A valid time leaves quietly.
    De<QComboBox>("cboTiempo").setEditText(QStringLiteral("1"));
    De<QPushButton>("btnEjecutar").setFocus(Qt::TabFocusReason);
    // Still the one message of the first attempt; the valid time added none.
    QCOMPARE(dialogos_.Mensajes().size(), 1);
    QVERIFY(De<QPushButton>("btnEjecutar").hasFocus());
}

void TstPerspectivas::ejecucion() {
    Abrir();
    De<QPushButton>("btnEjecutar").click();
    QVERIFY(!De<QPushButton>("btnEjecutar").isEnabled());
    QVERIFY(!De<QComboBox>("cboTiempo").isEnabled());
    QVERIFY(De<QPushButton>("btnDetener").isEnabled());
    QVERIFY(w_->Temporizador().Activo());
    // The box starts at 0.5 seconds, which gives 0.5 * 1000 = 500 milliseconds.
    QCOMPARE(w_->Temporizador().Intervalo(), 500);
    Correr();
    QVERIFY(De<QPushButton>("btnEjecutar").isEnabled());
    QVERIFY(De<QComboBox>("cboTiempo").isEnabled());
    QVERIFY(!De<QPushButton>("btnDetener").isEnabled());
    QCOMPARE(De<QPushButton>("btnDetener").text(), QStringLiteral("DETENER"));
    QVERIFY(!w_->Temporizador().Activo());

    // Figure 1's first segment, 3 pixels wide, from the base point a quarter into the surface.
    const QPoint base(qRound(w_->motor().OrigenX()), qRound(w_->motor().OrigenY()));
    QCOMPARE(QSizeF(base.x() * 4, base.y() * 4).toSize(), De<Lienzo>("lienzo").size());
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
    // Uses the base point taken before the resizing: the drawing must stay at the same pixels,
    // neither lost nor moved to a new origin.
    QVERIFY(Oscuro(base + QPoint(20, 0)));

    // Choosing a figure clears the surface.
    Option1(4).click();
    QVERIFY(!Oscuro(base + QPoint(20, 0)));
}

void TstPerspectivas::detenerYContinuar() {
    Abrir();
    De<QPushButton>("btnEjecutar").click();
    w_->SiguientePaso();
    w_->SiguientePaso();
    De<QPushButton>("btnDetener").click();
    QCOMPARE(De<QPushButton>("btnDetener").text(), QStringLiteral("CONTINUAR"));
    QVERIFY(!w_->Temporizador().Activo());
    // A paused run still counts as running: neither a new run nor another time can be chosen until
    // it goes on.
    QVERIFY(!De<QPushButton>("btnEjecutar").isEnabled());
    QVERIFY(!De<QComboBox>("cboTiempo").isEnabled());
    De<QPushButton>("btnDetener").click();
    QCOMPARE(De<QPushButton>("btnDetener").text(), QStringLiteral("DETENER"));
    QVERIFY(w_->Temporizador().Activo());
    w_->SiguientePaso();
    // Two steps before the pause and one after make 3, so CONTINUAR resumes the run instead of
    // starting it again.
    QCOMPARE(w_->motor().Paso(), 3);

    // Closing the window ends the run.
    w_->close();
    QVERIFY(!w_->Temporizador().Activo());
}

// A step repaints the rectangle of its segment, not the whole surface.
void TstPerspectivas::pasoRepintaSuSegmento() {
    Abrir();
    De<QPushButton>("btnEjecutar").click();
    w_->SiguientePaso();
    Pintadas pintadas;
    // Installed before events are processed, so that the repaint still pending from step 1 is
    // caught and can be waited for.
    De<Lienzo>("lienzo").installEventFilter(&pintadas);
    // The clearing of step 1 repaints all of it.
    QTRY_VERIFY(pintadas.region.boundingRect() == De<Lienzo>("lienzo").rect());
    QCoreApplication::processEvents();
    // Emptied only after the pending paints have been handled; otherwise the full repaint of step
    // 1 would be counted as part of step 2.
    pintadas.region = QRegion();

    // Step 2 of figure 1 joins P9 (40, 0) and P10 (200, 160), 3 pixels wide.
    w_->SiguientePaso();
    QTRY_VERIFY(!pintadas.region.isEmpty());
    QCoreApplication::processEvents();
    const QPoint base(qRound(w_->motor().OrigenX()), qRound(w_->motor().OrigenY()));
    const QRect segmento(base + QPoint(40, 0), base + QPoint(200, 160));
    QVERIFY(pintadas.region.contains(segmento.topLeft()));
    QVERIFY(pintadas.region.contains(segmento.bottomRight()));
    // The upper bound: painting may pass the segment's rectangle by at most 4 pixels on each side,
    // which leaves room for the pen's width but not for a full repaint.
    QVERIFY2(segmento.adjusted(-4, -4, 4, 4).contains(pintadas.region.boundingRect()),
             qPrintable(QDebug::toString(pintadas.region.boundingRect())));
    De<Lienzo>("lienzo").removeEventFilter(&pintadas);
}

void TstPerspectivas::unaSolaVentanaDesdeElMenu() {
    const QString carpeta = dir_->path() + u'/';
    // A QPointer becomes null when its window is deleted, which lets the test see the deletion.
    // The list is declared before the menu because the factory holds a reference to it.
    std::vector<QPointer<frmPerspectivas>> hechas;
    frmPrincipal menu({{OpcionMenu::DibujarPerspectivas,
                        {.crear =
                             [&] {
                                 hechas.emplace_back(new frmPerspectivas(dialogos_, carpeta));
                                 return hechas.back().data();
                             }}}},
                      false);
    menu.show();
    auto& entrada = Control<QAbstractButton>(menu, QStringLiteral("Command1(4)"));
    entrada.click();
    QCOMPARE(hechas.size(), 1);
    QPointer<frmPerspectivas> primera = hechas.front();
    QVERIFY(primera && primera->isVisible());
    QVERIFY(!primera->isModal());
    // Starts a run to mark this window: if the second click on the menu replaced or reset it, the
    // timer would no longer be active.
    Control<QPushButton>(*primera, QStringLiteral("btnEjecutar")).click();
    entrada.click();
    QCOMPARE(hechas.size(), 1);
    // The same window, its run going on.
    QVERIFY(primera->isVisible());
    QVERIFY(primera->Temporizador().Activo());

    primera->close();
    // Waits, as the deletion may only happen once the event loop runs. Only when the first window
    // is gone does the menu call the factory again, giving 2 windows made in all.
    QTRY_VERIFY(!primera);
    entrada.click();
    QCOMPARE(hechas.size(), 2);
    frmPerspectivas* segunda = hechas.back();
    QVERIFY(segunda && segunda->isVisible());
    QVERIFY(Control<QPushButton>(*segunda, QStringLiteral("btnEjecutar")).isEnabled());
    QVERIFY(!segunda->Temporizador().Activo());
    segunda->close();
}

// Creates the QApplication that widgets need. The moc output is included after it because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstPerspectivas)
#include "tst_perspectivas.moc"
