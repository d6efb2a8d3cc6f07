/*
 * Drives a real frmEscalas window and looks at its pixels. Each test gets a fresh folder from
 * init(), opens the window with Abrir(), puts elements on the board (Picture1) by clicks or from a
 * file, and presses a scale button or Command1 to copy the lines to the plano (Picture2). Ink is
 * looked for at places worked out by hand, while whole images taken before and after an action
 * show that a picture stayed the same. DibujarLinea() needs Abrir() first, since it clicks on the
 * window's controls.
 */
#include "PruebasLienzo.h"
#include "VentanasDibujo.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "toolkit/Lienzo.h"
#include "windows/drawing/MensajesDibujo.h"
#include "windows/drawing/frmEscalas.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The plano of "ESCALAS": what the scale buttons and "Escalar" draw on it, and that nothing
// done on the board touches it.

using namespace PruebasLienzo;

using Lugares = QList<QPointF>;

class TstEscalas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void escalar_data();
    void escalar();
    void copiasHastaCommand2();
    void factorQueNoEsUnNumero();
    void circulosSolos();
    void elTableroNoTocaElPlano();
    void cargarMuestraSoloElTablero();

private:
    // Shown at 1000 x 700: both pictures 403 pixels square, a clean board and plano.
    void Abrir();
    // The line from (20, 30) to (40, 50), by two clicks.
    void DibujarLinea();

    // The window is built with dialogos_ and a path inside dir_, so it is declared last and thus
    // destroyed first.
    std::unique_ptr<QTemporaryDir> dir_;
    DialogosGuion dialogos_;
    std::unique_ptr<frmEscalas> w_;
};

void TstEscalas::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    VentanasDibujo::Preparar(*dir_);
    dialogos_ = DialogosGuion();
}

// Qt Test calls this after a failed test as well, so the Spanish locale set by escalar() does not
// reach the next one. The window goes before init() replaces the folder.
void TstEscalas::cleanup() {
    w_.reset();
    QLocale::setDefault(QLocale::c());
}

void TstEscalas::Abrir() {
    w_ = std::make_unique<frmEscalas>(dialogos_, dir_->path() + u'/');
    VentanasDibujo::Mostrar(*w_);
    // Mostrar() sets the window's size, and this makes sure that the plano has the width the tests
    // count on.
    QCOMPARE(Control<Lienzo>(*w_, "Picture2").width(), 403);
}

void TstEscalas::DibujarLinea() {
    Control<QPushButton>(*w_, "btnDibujar").click();
    Clic(&Control<Lienzo>(*w_, "Picture1"), {20, 30});
    Clic(&Control<Lienzo>(*w_, "Picture1"), {40, 50});
    Clic(&Control<Lienzo>(*w_, "Picture1"), {0, 0}, Qt::RightButton);
    // The first line drawn takes slot 1, which the tests below read directly.
    QVERIFY(w_->tablero().Lineas().Ocupado(1));
}

void TstEscalas::escalar_data() {
    QTest::addColumn<int>("boton");    // Command3's index, or -1 for "Escalar"
    QTest::addColumn<QString>("caja"); // what is typed in txtEscala first
    QTest::addColumn<QString>("queda");
    QTest::addColumn<Lugares>("tinta");
    QTest::addColumn<Lugares>("limpio");
    // Places between grid points on the line from (20, 30) along y = x + 10, or off it.
    const Lugares mitad = {{25, 35}, {29, 39}};
    // All coordinates are odd because the grid's points stand at even places and would count as
    // ink. At 2:1 the line reaches (60, 70), so (59, 69) is dark and (65, 75) is not.
    const Lugares entera = {{25, 35}, {35, 45}, {39, 49}};
    QTest::newRow("1:2") << 2 << ""
                         << "" << mitad << Lugares{{35, 45}};
    QTest::newRow("2:1") << 4 << ""
                         << "" << (entera + Lugares{{45, 55}, {59, 69}}) << Lugares{{65, 75}};
    QTest::newRow("1:1") << 3 << ""
                         << "" << entera << Lugares{{45, 55}};
    // An empty box works as factor 1 and is filled in with "1". The place (15, 25) lies on the
    // same slope but before the corner, so it must stay clear.
    QTest::newRow("empty box") << -1 << ""
                               << "1" << entera << Lugares{{45, 55}, {15, 25}};
    QTest::newRow("typed with the regional comma") << -1 << "0,5"
                                                   << "0,5" << mitad << Lugares{{35, 45}};
    // Mirrored through the corner (20, 30): the far end goes to (0, 10).
    QTest::newRow("negative") << -1 << "-1"
                              << "-1" << Lugares{{15, 25}, {5, 15}} << Lugares{{25, 35}};
}

// Each copy keeps the corner of the lines in its place and is drawn on the plano alone.
void TstEscalas::escalar() {
    QFETCH(int, boton);
    QFETCH(QString, caja);
    QFETCH(QString, queda);
    QFETCH(Lugares, tinta);
    QFETCH(Lugares, limpio);
    // Makes the comma of "0,5" the decimal separator; cleanup() sets the C locale again.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Abrir();
    DibujarLinea();
    // QImage shares its pixels until one side is written to, so this copy keeps the board as it
    // was before the scaling.
    const QImage tablero = Control<Lienzo>(*w_, "Picture1").Imagen();
    // Set for the numbered buttons too: their rows expect the box to stay empty, as those buttons
    // take their factor from their index.
    Control<QLineEdit>(*w_, "txtEscala").setText(caja);
    if (boton >= 0)
        Control<QPushButton>(*w_, QStringLiteral("Command3(%1)").arg(boton)).click();
    else
        Control<QPushButton>(*w_, "Command1").click();
    QCOMPARE(Control<QLineEdit>(*w_, "txtEscala").text(), queda);
    for (const QPointF p : tinta)
        QVERIFY2(Tinta(Control<Lienzo>(*w_, "Picture2"), p), qPrintable(QDebug::toString(p)));
    for (const QPointF p : limpio)
        QVERIFY2(!Tinta(Control<Lienzo>(*w_, "Picture2"), p), qPrintable(QDebug::toString(p)));
    QCOMPARE(Control<Lienzo>(*w_, "Picture1").Imagen(), tablero);
    QVERIFY(dialogos_.vistos.isEmpty());
}

// The plano is drawn over, never cleared, until Command2 gives it back its bare grid.
void TstEscalas::copiasHastaCommand2() {
    Abrir();
    const QImage soloCuadricula = Control<Lienzo>(*w_, "Picture2").Imagen();
    DibujarLinea();
    // Both copies start at the corner (20, 30); the first ends at (30, 40) and the second at (60,
    // 70).
    Control<QPushButton>(*w_, "Command3(2)").click();
    Control<QPushButton>(*w_, "Command3(4)").click();
    for (const QPointF p : {QPointF(25, 35), QPointF(45, 55)})
        QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture2"), p));
    Control<QPushButton>(*w_, "Command2").click();
    QCOMPARE(Control<Lienzo>(*w_, "Picture2").Imagen(), soloCuadricula);
    // Clearing the plano leaves the board's table alone: the line still ends at x = 40.
    QCOMPARE(w_->tablero().Lineas()(1).X2, 40.0f);
}

void TstEscalas::factorQueNoEsUnNumero() {
    Abrir();
    DibujarLinea();
    const QImage plano = Control<Lienzo>(*w_, "Picture2").Imagen();
    Control<QLineEdit>(*w_, "txtEscala").setText(QStringLiteral("dos"));
    Control<QPushButton>(*w_, "Command1").click();
    // The count comes first because a failing QCOMPARE leaves the test, so vistos[0] is not read
    // from an empty list.
    QCOMPARE(dialogos_.vistos.size(), 1);
    QCOMPARE(dialogos_.vistos[0].titulo, QStringLiteral("ESCALAS"));
    QCOMPARE(dialogos_.vistos[0].texto, MensajesDibujo::EscalaNoValida());
    QCOMPARE(Control<QLineEdit>(*w_, "txtEscala").text(), QStringLiteral("dos"));
    QCOMPARE(Control<Lienzo>(*w_, "Picture2").Imagen(), plano);
}

void TstEscalas::circulosSolos() {
    Abrir();
    Control<QPushButton>(*w_, "btnDibujarCirculo").click();
    Clic(&Control<Lienzo>(*w_, "Picture1"), {30, 30});
    Clic(&Control<Lienzo>(*w_, "Picture1"), {40, 30});
    QVERIFY(w_->tablero().Circulos().Ocupado(1));
    const QImage plano = Control<Lienzo>(*w_, "Picture2").Imagen();
    const QList<QPushButton*> escalas =
        w_->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^Command3\\(\\d\\)$")));
    // Without this count, a pattern that matched no object name would leave the loop empty and the
    // test would pass without a click.
    QCOMPARE(escalas.size(), 7);
    for (QPushButton* boton : escalas)
        boton->click();
    Control<QPushButton>(*w_, "Command1").click();
    QCOMPARE(Control<Lienzo>(*w_, "Picture2").Imagen(), plano);
}

// "Borrar todo", "Redibujar", the modes and clicks on the plano leave the plano as it is.
void TstEscalas::elTableroNoTocaElPlano() {
    Abrir();
    DibujarLinea();
    // The copy makes the plano differ from its bare grid, so the last comparison would notice a
    // clearing as well as a new stroke.
    Control<QPushButton>(*w_, "Command3(3)").click();
    const QImage plano = Control<Lienzo>(*w_, "Picture2").Imagen();
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture2"), {25, 35}));
    Control<QPushButton>(*w_, "btnLimpiar").click();
    QVERIFY(!w_->tablero().Lineas().Ocupado(1));
    QVERIFY(!Tinta(Control<Lienzo>(*w_, "Picture1"), {25, 35}));
    Control<QPushButton>(*w_, "btnRedibujar").click();
    Control<QPushButton>(*w_, "btnDibujar").click();
    Clic(&Control<Lienzo>(*w_, "Picture2"), {60, 60});
    Clic(&Control<Lienzo>(*w_, "Picture2"), {80, 60});
    // On the board, these two clicks in line mode would have drawn a line. Here no starting point
    // is noted and slot 1 stays free.
    QCOMPARE(w_->tablero().XInicial(), -1.0f);
    QCOMPARE(w_->tablero().Lineas().Ocupado(1), false);
    QCOMPARE(Control<Lienzo>(*w_, "Picture2").Imagen(), plano);
}

void TstEscalas::cargarMuestraSoloElTablero() {
    // The sample drawings are found through an environment variable; if the copy fails, the test
    // stops there. QFile::copy makes no folders, so it relies on the "dibujo" that init()
    // prepared.
    const QString fixture =
        qEnvironmentVariable("KALDOVIA_FIXTURES") + QStringLiteral("/drawing/una-linea.txt");
    QVERIFY(QFile::copy(fixture, dir_->path() + QStringLiteral("/dibujo/Una.txt")));
    Abrir();
    const QImage plano = Control<Lienzo>(*w_, "Picture2").Imagen();
    Control<QComboBox>(*w_, "cboPieza").setEditText(QStringLiteral("Una"));
    Control<QPushButton>(*w_, "btnCargar").click();
    QVERIFY(dialogos_.vistos.isEmpty());
    // The file's only element, from (10, 20) to (30, 20).
    QCOMPARE(w_->tablero().Lineas()(1).X2, 30.0f);
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture1"), {21, 20}));
    QCOMPARE(Control<Lienzo>(*w_, "Picture2").Imagen(), plano);
    // At 1:1 every end stays where it was, so the loaded line shows at the same place on the
    // plano.
    Control<QPushButton>(*w_, "Command3(3)").click();
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture2"), {21, 20}));
}

QTEST_MAIN(TstEscalas)
#include "tst_escalas.moc"
