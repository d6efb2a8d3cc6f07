/*
 * Drives the printable view of a views exercise, alone and as opened from the views window, and
 * checks its contents, its layout and what reaches the printer. Each test builds scripted dialogs
 * and a printer, hands them to the window, copies a drawing in, presses buttons and then reads
 * back the recorded messages, jobs and page images. Segment styles are compared as whole
 * snapshots, printed sheets pixel by pixel inside the controls' rectangles. The last tests swap
 * the scripted printer for the system's default one and are skipped when the machine does not suit
 * them.
 */
#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/ImpresoraGuion.h"
#include "common/LecturaPdf.h"
#include "common/PantallaVistas.h"
#include "models/catalogue/Catalogo.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/views/EjercicioVistas.h"
#include "models/views/Segmentos.h"
#include "toolkit/Controles.h"
#include "toolkit/Impresion.h"
#include "windows/views/ImagenPieza3D.h"
#include "windows/views/frmVistasIsoImprimir.h"
#include "windows/views/frmVistasIsometrico.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Expected both from a scripted printer that refuses and from a system without a default printer,
// so the two cases must keep reporting the same text.
const QString Imposible = QStringLiteral("Imposible imprimir el formulario.");

// A drawing with every kind of segment: AH(1) solid, AV(1) dashed, IX(1) solid, the other
// auxiliary lines out of sight, as the views window leaves them after unchecking its box.
Segmentos DibujoConAuxiliaresOcultas() {
    // The three styles are set first, so hiding the auxiliary lines turns only the segments still
    // dotted into Transparente. Tests tell the two kinds apart by that style.
    Segmentos dibujo;
    dibujo.FijarEstilo(Segmentos::Posicion(Matriz::AH, 1), EstiloLinea::Continua);
    dibujo.FijarEstilo(Segmentos::Posicion(Matriz::AV, 1), EstiloLinea::Discontinua);
    dibujo.FijarEstilo(Segmentos::Posicion(Matriz::IX, 1), EstiloLinea::Continua);
    dibujo.AplicarLineasAuxiliares(false);
    return dibujo;
}

// Controls that must be blank on the sheet yet visible in the window after a press, whether the
// printer accepted or refused. The solution's box is not among them; hojaDeLaSolucion checks it by
// itself.
QList<QWidget*> ControlesOcultables(const frmVistasIsoImprimir& vista) {
    return {&Control<QPushButton>(vista, "btnImprimir"), &Control<QPushButton>(vista, "btnSalir"),
            &Control<QCheckBox>(vista, "chkLineasAuxiliares"),
            &Control<QPushButton>(vista, "Command1")};
}

// The print view open over the views window: its one child of that kind.
frmVistasIsoImprimir* VistaAbierta(const frmVistasIsometrico& ventana) {
    // Two open views give null just as none does, so a caller's check for a view also fails if one
    // press opened it twice.
    const QList<frmVistasIsoImprimir*> vistas = ventana.findChildren<frmVistasIsoImprimir*>();
    return vistas.size() == 1 ? vistas.first() : nullptr;
}

// QRect's bottom() and right() are the last pixels inside, hence <=: a zone 10 wide from x = 0
// runs from 0 to 9. The match is exact, so one pixel of the faintest grey makes the zone not
// blank. The zone is in the image's own pixels, so a control's geometry() fits only a picture of
// the whole window at its own size.
bool EnBlanco(const QImage& imagen, const QRect& zona) {
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (imagen.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows of the
// one it is named after. Pulsar is a plain private method so that it is not run as a test.
class TstVistasImprimir : public QObject {
    Q_OBJECT
private slots:
    void copiaDeLaVentanaDeVistas();
    void sinNombreNoAbreNada();
    void disposicion();
    void lineasAuxiliares_data();
    void lineasAuxiliares();
    void imprimirOcultaLosBotones();
    void flechaEnLaHoja();
    void hojaDeLaSolucion();
    void impresionRechazada_data();
    void impresionRechazada();
    void sinImpresoraDelSistema_data();
    void sinImpresoraDelSistema();
    void imprimeEnLaColaPdf_data();
    void imprimeEnLaColaPdf();

private:
    void Pulsar(frmVistasIsoImprimir& vista, const QByteArray& boton);
};

// Any name but "Command1" presses btnImprimir, so a new row in impresionRechazada_data with a
// third button needs a branch here too.
void TstVistasImprimir::Pulsar(frmVistasIsoImprimir& vista, const QByteArray& boton) {
    QTest::mouseClick(boton == "Command1" ? &Control<QPushButton>(vista, "Command1")
                                          : &Control<QPushButton>(vista, "btnImprimir"),
                      Qt::LeftButton);
}

void TstVistasImprimir::copiaDeLaVentanaDeVistas() {
    QTemporaryDir base;
    // The catalogue points at the isometrico/ folder under the same base the window receives
    // below, so the list and the exercise written here are the ones the window finds.
    const Catalogo catalogo(base.filePath(QStringLiteral("isometrico/")));
    QVERIFY(QDir(base.path()).mkdir(QStringLiteral("isometrico")));
    QVERIFY(TextoFichero::EscribirLineas(catalogo.RutaLista(), {"Cubo", "Otra"}));
    // Hidden and then shown again, the auxiliary lines are dotted in dibujo. It serves twice: as
    // the exercise's file and, later, as what the view must show.
    Segmentos dibujo = DibujoConAuxiliaresOcultas();
    dibujo.AplicarLineasAuxiliares(true);
    QVERIFY(TextoFichero::EscribirLineas(catalogo.RutaEjercicio(QStringLiteral("Cubo")),
                                         EjercicioVistas::Escribir(dibujo)));

    // Declared before the window, so they are destroyed after it and outlive it.
    DialogosGuion dialogos;
    ImpresoraGuion impresora;
    frmVistasIsometrico ventana(dialogos, true, base.path() + u'/', impresora);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    Control<QComboBox>(ventana, "cboPieza").setCurrentText(QStringLiteral("Cubo"));
    QTest::mouseClick(&Control<QPushButton>(ventana, "btnCargar"), Qt::LeftButton);
    QTest::mouseClick(&Control<QPushButton>(ventana, "btnComprobar"), Qt::LeftButton);
    QCOMPARE(Control<QLabel>(ventana, "lblResultado").text(), QStringLiteral("EJERCICIO CORRECTO"));
    // Unchecking hides the dotted lines after the verdict was given. From here on the window's
    // drawing differs from the file's, while its verdict stays.
    Control<QCheckBox>(ventana, "Check1").click();
    QCOMPARE(ventana.segmentos().EstilosActuales(), DibujoConAuxiliaresOcultas().EstilosActuales());
    // A name typed but never loaded: the view shows it beside the path of the file loaded last.
    Control<QComboBox>(ventana, "cboPieza").setCurrentText(QStringLiteral("Nunca cargada"));
    // Taken with the auxiliary lines hidden; nothing done in the view may change it, which is
    // checked again once the view is closed.
    const Segmentos::Estilos antes = ventana.segmentos().EstilosActuales();

    // The press opens the view and returns: the view is modal over the views window and no
    // loop of the press waits for it.
    QTest::mouseClick(&Control<QPushButton>(ventana, "btnImprimir"), Qt::LeftButton);
    // A QPointer turns null when its object is deleted, which is how the closing is proved further
    // down; a plain pointer would be left dangling.
    const QPointer<frmVistasIsoImprimir> vista = VistaAbierta(ventana);
    QVERIFY(vista);
    QCOMPARE(QApplication::activeModalWidget(), vista.data());
    // Activation is what makes the view apply its checked box to the copied drawing, so the styles
    // below can only be compared after it.
    QVERIFY(QTest::qWaitForWindowActive(vista));
    // The views window takes no clicks meanwhile: AH(1) stays as it is.
    QTest::mouseClick(ventana.windowHandle(), Qt::LeftButton, {}, Twips::Punto(1140, 840));
    QCOMPARE(ventana.segmentos().EstilosActuales(), antes);

    // The view is given a drawing with hidden lines but shows them dotted, as its own box starts
    // checked. Hence the comparison with dibujo and not with the window's present styles.
    QCOMPARE(vista->segmentos().EstilosActuales(), dibujo.EstilosActuales());
    QVERIFY(Control<QCheckBox>(*vista, "chkLineasAuxiliares").isChecked());
    QCOMPARE(Control<QLabel>(*vista, "lblPieza").text(), QStringLiteral("Nunca cargada"));
    QCOMPARE(Control<QLabel>(*vista, "lblFichero").text(),
             QDir::toNativeSeparators(catalogo.RutaEjercicio("Cubo")));
    QCOMPARE(Control<QLabel>(*vista, "lblResultado").text(), QStringLiteral("EJERCICIO CORRECTO"));
    // The verdict is black on white: no colour at all where it stands.
    const QImage imagen = vista->grab().toImage();
    // Equal red, green and blue let the smoothed grey edges of the letters pass but no tint. The
    // search for a dark pixel keeps an empty label from passing.
    const QRect zona = Control<QLabel>(*vista, "lblResultado").geometry();
    bool tinta = false;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            QVERIFY(c.red() == c.green() && c.green() == c.blue());
            tinta = tinta || c.lightness() < 128;
        }
    QVERIFY(tinta);

    // The box unchecked in the view hides its dotted lines; the sheet goes to the printer the
    // views window was given, even when the program is asked to end meanwhile.
    Control<QCheckBox>(*vista, "chkLineasAuxiliares").click();
    QCOMPARE(vista->segmentos().EstilosActuales(), DibujoConAuxiliaresOcultas().EstilosActuales());
    QCoreApplication::exit(0);
    QCoreApplication::processEvents();
    QTest::mouseClick(&Control<QPushButton>(*vista, "btnImprimir"), Qt::LeftButton);
    // One image in the printer the test created shows that the view prints through the object
    // handed to the views window.
    QCOMPARE(impresora.imagenes.size(), 1);

    // "Salir" closes and deletes it, and leaves the views window as it was.
    QTest::mouseClick(&Control<QPushButton>(*vista, "btnSalir"), Qt::LeftButton);
    // A deletion posted with deleteLater() waits for an event loop that the test does not run, so
    // it is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!vista);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ventana.segmentos().EstilosActuales(), antes);
    QVERIFY(!Control<QCheckBox>(ventana, "Check1").isChecked());
    QCOMPARE(Control<QLabel>(ventana, "lblResultado").text(), QStringLiteral("EJERCICIO CORRECTO"));
    QCOMPARE(Control<QComboBox>(ventana, "cboPieza").currentText(),
             QStringLiteral("Nunca cargada"));
    QVERIFY(dialogos.vistos.isEmpty());
}

void TstVistasImprimir::sinNombreNoAbreNada() {
    QTemporaryDir base;
    DialogosGuion dialogos;
    ImpresoraGuion impresora;
    frmVistasIsometrico ventana(dialogos, true, base.path() + u'/', impresora);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    // An empty name is the whole condition under test: the press must neither create a view nor
    // leave a modal window behind.
    Control<QComboBox>(ventana, "cboPieza").setCurrentText(QString());
    QTest::mouseClick(&Control<QPushButton>(ventana, "btnImprimir"), Qt::LeftButton);
    QVERIFY(ventana.findChildren<frmVistasIsoImprimir*>().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void TstVistasImprimir::disposicion() {
    DialogosGuion dialogos;
    ImpresoraGuion impresora;
    // The view is neither shown nor given a drawing here, so all the values below are those its
    // constructor leaves.
    frmVistasIsoImprimir vista(dialogos, impresora);
    QCOMPARE(vista.windowTitle(), QStringLiteral("VISTAS (IMPRIMIR)"));
    QCOMPARE(vista.size(), Twips::Tamano(10260, 8805));
    // EnBlanco accepts pure white only, and a hidden button leaves the window's background in its
    // place, so another colour here would upset the checks of the printed sheet.
    QCOMPARE(vista.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(vista.autoFillBackground());
    struct Lugar {
        QWidget* control;
        QRect lugar;
    };
    // Only the first entry names Lugar: the type of the list is deduced from it and the other
    // braces convert to it.
    for (const Lugar& l :
         {Lugar{&Control<QLabel>(vista, "lblPieza"), Twips::Rect(5520, 360, 4455, 255)},
          {&Control<QCheckBox>(vista, "chkLineasAuxiliares"), Twips::Rect(7920, 720, 2055, 255)},
          {&Control<QLabel>(vista, "lblResultado"), Twips::Rect(5520, 1320, 4455, 495)},
          {&Control<QLabel>(vista, "lblFichero"), Twips::Rect(240, 8160, 9735, 255)},
          {&Control<QPushButton>(vista, "Command1"), Twips::Rect(3600, 7320, 1695, 495)},
          {&Control<QPushButton>(vista, "btnSalir"), Twips::Rect(5520, 7320, 2175, 615)},
          {&Control<QPushButton>(vista, "btnImprimir"), Twips::Rect(7800, 7320, 2175, 615)}})
        QCOMPARE(l.control->geometry(), l.lugar);
    QCOMPARE(Control<QPushButton>(vista, "Command1").text(), QStringLiteral("Command1"));
    QCOMPARE(Control<QPushButton>(vista, "btnSalir").text(), QStringLiteral("Salir"));
    QCOMPARE(Control<QPushButton>(vista, "btnImprimir").text(), QStringLiteral("Imprimir"));
    QCOMPARE(Control<QCheckBox>(vista, "chkLineasAuxiliares").text(),
             QStringLiteral("Ocultar líneas auxiliares"));
    QVERIFY(Control<QCheckBox>(vista, "chkLineasAuxiliares").isChecked());
    // Tested as a bit, since alignment() may carry a vertical flag as well.
    QVERIFY(Control<QLabel>(vista, "lblPieza").alignment() & Qt::AlignRight);
    QVERIFY(Control<QLabel>(vista, "lblResultado").alignment() & Qt::AlignHCenter);
    QCOMPARE(Control<QLabel>(vista, "lblResultado").font().pointSizeF(), 18.0);
    QCOMPARE(Control<QLabel>(vista, "lblFichero").font().pointSizeF(), 9.75);
    QCOMPARE(Control<QLabel>(vista, "lblPieza").font().pointSizeF(), 9.75);
    for (const QLabel* rotulo :
         {&Control<QLabel>(vista, "lblPieza"), &Control<QLabel>(vista, "lblResultado"),
          &Control<QLabel>(vista, "lblFichero")})
        QVERIFY(rotulo->text().isEmpty());
    // Before any copy every segment is dotted, the state in which the checked box leaves auxiliary
    // lines visible.
    for (const Segmento& s : vista.segmentos().Todos())
        QCOMPARE(s.estilo, EstiloLinea::Punteada);
}

void TstVistasImprimir::lineasAuxiliares_data() {
    QTest::addColumn<QString>("pieza");
    // True when the hidden lines are expected back as dotted once the window is active; false when
    // they must stay hidden through every click on the box.
    QTest::addColumn<bool>("visiblesAlActivar");
    QTest::newRow("con nombre") << QStringLiteral("Pieza 1") << true;
    // Without a name the box does nothing, even on activation.
    QTest::newRow("sin nombre") << QString() << false;
}

void TstVistasImprimir::lineasAuxiliares() {
    QFETCH(QString, pieza);
    QFETCH(bool, visiblesAlActivar);
    DialogosGuion dialogos;
    ImpresoraGuion impresora;
    frmVistasIsoImprimir vista(dialogos, impresora);
    // The drawing arrives with its auxiliary lines hidden, so any dotted line seen later was put
    // there by the view itself.
    vista.Copiar(DibujoConAuxiliaresOcultas(), pieza, QString(), QString());
    vista.show();
    vista.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&vista));

    // Judges each segment by its style in the drawing handed over: one that was hidden must now
    // have the expected style, and any other must be untouched. With Punteada expected, AH(2) has
    // to be dotted while AV(1) has to be still dashed.
    const auto auxiliares = [&vista](EstiloLinea esperado) {
        for (int i = 0; i < Segmentos::Total; ++i) {
            const EstiloLinea antes = DibujoConAuxiliaresOcultas().Todos()[i].estilo;
            const EstiloLinea ahora = vista.segmentos().Todos()[i].estilo;
            if (antes == EstiloLinea::Transparente ? ahora != esperado : ahora != antes)
                return false;
        }
        return true;
    };
    QVERIFY(Control<QCheckBox>(vista, "chkLineasAuxiliares").isChecked());
    // With a name the three checks expect dotted, hidden, dotted, following the box; without one
    // they expect hidden all three times.
    QVERIFY(auxiliares(visiblesAlActivar ? EstiloLinea::Punteada : EstiloLinea::Transparente));
    Control<QCheckBox>(vista, "chkLineasAuxiliares").click();
    QVERIFY(auxiliares(EstiloLinea::Transparente));
    Control<QCheckBox>(vista, "chkLineasAuxiliares").click();
    QVERIFY(auxiliares(visiblesAlActivar ? EstiloLinea::Punteada : EstiloLinea::Transparente));
}

void TstVistasImprimir::imprimirOcultaLosBotones() {
    DialogosGuion dialogos;
    ImpresoraGuion impresora;
    frmVistasIsoImprimir vista(dialogos, impresora);
    vista.Copiar(DibujoConAuxiliaresOcultas(), QStringLiteral("Pieza 1"),
                 QStringLiteral("/aulas/isometrico/Pieza 1.txt"),
                 QStringLiteral("EJERCICIO CORRECTO"));
    vista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vista));
    // Taken before the press as a reference: it proves that each zone found blank on the sheet
    // does hold something in the window.
    const QImage conBotones = vista.grab().toImage();

    QTest::mouseClick(&Control<QPushButton>(vista, "btnImprimir"), Qt::LeftButton);
    QCOMPARE(impresora.imagenes.size(), 1);
    const QImage hoja = impresora.imagenes.first();
    // Equal sizes let a control's geometry in the window be used directly as a zone of the sheet.
    QCOMPARE(hoja.size(), vista.size());
    for (QWidget* control : ControlesOcultables(vista)) {
        QVERIFY(EnBlanco(hoja, control->geometry()));
        QVERIFY(!EnBlanco(conBotones, control->geometry()));
        // The buttons are out of sight only for the picture; after the press the user must have
        // them back.
        QVERIFY(control->isVisible());
    }
    // The drawing and its texts are on the sheet: AH(1) solid and the verdict in black.
    const QPoint medioAH1 = Twips::Punto(1140, 840);
    QVERIFY(QColor(hoja.pixel(medioAH1)).lightness() < 128);
    QVERIFY(!EnBlanco(hoja, Control<QLabel>(vista, "lblResultado").geometry()));
    QVERIFY(!EnBlanco(hoja, Control<QLabel>(vista, "lblFichero").geometry()));
    QVERIFY(dialogos.vistos.isEmpty());
}

// The arrow "A" stands beside the grid of the view as in the views window, over no control, and
// is printed with the sheet.
void TstVistasImprimir::flechaEnLaHoja() {
    DialogosGuion dialogos;
    ImpresoraGuion impresora;
    frmVistasIsoImprimir vista(dialogos, impresora);
    vista.Copiar(DibujoConAuxiliaresOcultas(), QStringLiteral("Pieza 1"),
                 QStringLiteral("/aulas/isometrico/Pieza 1.txt"),
                 QStringLiteral("EJERCICIO CORRECTO"));
    vista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vista));
    // The place is checked before printing, so the count of dark pixels on the sheet is taken
    // where the arrow really belongs.
    PantallaVistas::FlechaEnSuSitio(vista, Control<MarcaAlzado>(vista, "flechaAlzado"),
                                    vista.segmentos(), Control<RectanguloControl>(vista, "Shape1"));
    QTest::mouseClick(&Control<QPushButton>(vista, "btnImprimir"), Qt::LeftButton);
    QCOMPARE(impresora.imagenes.size(), 1);
    QVERIFY(PantallaVistas::Oscuros(impresora.imagenes.first(),
                                    Control<MarcaAlzado>(vista, "flechaAlzado").geometry()) >= 40);
}

// With the exercise's solution known, one job prints the drawing and then the solution, drawn
// whole, unless its box is cleared; without it there is no box and one sheet.
void TstVistasImprimir::hojaDeLaSolucion() {
    DialogosGuion dialogos;
    ImpresoraGuion impresora;
    frmVistasIsoImprimir vista(dialogos, impresora);
    // The predicate accepts every cell, so the solution is that of a full block, whose outline the
    // drawing handed over does not have.
    const Segmentos::Estilos solucion =
        GeneradorPiezas::Estilos(Bloque([](int, int, int) { return true; }));
    // The last argument is the piece shown as a solid, here the cells with x = 2 and z = 0 for any
    // y. It is given apart from the solution's styles, and the test uses two different pieces.
    vista.Copiar(DibujoConAuxiliaresOcultas(), QStringLiteral("Pieza 1"), QString(),
                 QStringLiteral("EJERCICIO INCORRECTO"), solucion,
                 Bloque([](int x, int, int z) { return x == 2 && z == 0; }));
    vista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vista));
    // Kept to prove that printing the solution leaves no trace of it in the view.
    const Segmentos::Estilos dibujo = vista.segmentos().EstilosActuales();
    QCheckBox& conSolucion = Control<QCheckBox>(vista, "chkSolucion");
    QVERIFY(conSolucion.isVisible() && conSolucion.isChecked());

    QTest::mouseClick(&Control<QPushButton>(vista, "btnImprimir"), Qt::LeftButton);
    // trabajos holds the number of sheets of each job, so a single 2 means both went out together;
    // two jobs of one sheet would read 1, 1.
    QCOMPARE(impresora.trabajos, QList<int>{2});
    const QImage hoja = impresora.imagenes[0];
    const QImage resuelta = impresora.imagenes[1];
    QVERIFY(EnBlanco(resuelta, conSolucion.geometry()));
    // The piece stands below the planta as a solid on both sheets.
    const QRect solido = Control<ImagenPieza3D>(vista, "imgPieza").geometry();
    QVERIFY(Control<ImagenPieza3D>(vista, "imgPieza").isVisible());
    QVERIFY(PantallaVistas::Oscuros(hoja, solido) > 100);
    QVERIFY(PantallaVistas::Oscuros(resuelta, solido) > 100);
    // The block's outline, which the drawing lacks, stands on the second sheet alone.
    const QPoint medioAH3 = Twips::Punto(1140, 840 + 3 * 600);
    // The point is (1140, 2640), as 840 + 3 * 600 = 2640: straight below the middle of AH(1).
    QVERIFY(QColor(hoja.pixel(medioAH3)).lightness() >= 128);
    QVERIFY(QColor(resuelta.pixel(medioAH3)).lightness() < 128);
    // The window shows the drawing again, with its verdict.
    QCOMPARE(vista.segmentos().EstilosActuales(), dibujo);
    QCOMPARE(Control<QLabel>(vista, "lblResultado").text(), QStringLiteral("EJERCICIO INCORRECTO"));

    conSolucion.click();
    QTest::mouseClick(&Control<QPushButton>(vista, "btnImprimir"), Qt::LeftButton);
    // The extra parentheses keep the comma of the list from splitting the macro's arguments.
    QCOMPARE(impresora.trabajos, (QList<int>{2, 1}));
    // imagenes goes on growing from job to job: after 2 + 1 sheets, index 2 is the only sheet of
    // the second job. Its equality with the first shows that the state of the box does not reach
    // the paper.
    QCOMPARE(impresora.imagenes[2], hoja);

    vista.Copiar(DibujoConAuxiliaresOcultas(), QStringLiteral("Pieza 1"), QString(),
                 QStringLiteral("EJERCICIO INCORRECTO"));
    // Copying again without a solution or piece must take away what the previous copy had shown,
    // so a view that is reused keeps nothing of the last exercise.
    QVERIFY(!conSolucion.isVisible());
    QVERIFY(!Control<ImagenPieza3D>(vista, "imgPieza").isVisible());
    QTest::mouseClick(&Control<QPushButton>(vista, "btnImprimir"), Qt::LeftButton);
    QCOMPARE(impresora.trabajos.last(), 1);
}

// The rows are the object names of the two printing buttons. Two other tests reuse them by calling
// this function from their own _data slot.
void TstVistasImprimir::impresionRechazada_data() {
    QTest::addColumn<QByteArray>("boton");
    QTest::newRow("hoja") << QByteArray("btnImprimir");
    QTest::newRow("prueba") << QByteArray("Command1");
}

void TstVistasImprimir::impresionRechazada() {
    QFETCH(QByteArray, boton);
    DialogosGuion dialogos;
    ImpresoraGuion impresora;
    // The scripted printer still records the attempt it refuses, so the test can tell a refusal
    // from a press that never reached the printer.
    impresora.acepta = false;
    frmVistasIsoImprimir vista(dialogos, impresora);
    vista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vista));
    Pulsar(vista, boton);
    // A sheet counts in imagenes and a test print in pruebas; the sum is 1 for either row and also
    // rules out a second attempt.
    QCOMPARE(impresora.imagenes.size() + impresora.pruebas, 1);
    QCOMPARE(dialogos.vistos.size(), 1);
    QCOMPARE(dialogos.vistos.first().titulo, QStringLiteral("KALDOVIA"));
    QCOMPARE(dialogos.vistos.first().texto, Imposible);
    // The controls must come back after a failed print too, or the user could neither retry nor
    // leave.
    for (QWidget* control : ControlesOcultables(vista))
        QVERIFY(control->isVisible());
}

void TstVistasImprimir::sinImpresoraDelSistema_data() {
    impresionRechazada_data();
}

void TstVistasImprimir::sinImpresoraDelSistema() {
    // With a default printer present, the presses below would send real pages to it.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This system has a default printer; the run without one covers this case.");
    QFETCH(QByteArray, boton);
    DialogosGuion dialogos;
    ImpresoraPredeterminada impresora;
    frmVistasIsoImprimir vista(dialogos, impresora);
    vista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vista));
    Pulsar(vista, boton);
    QCOMPARE(dialogos.Mensajes(), QStringList{Imposible});
    QCOMPARE(dialogos.vistos.first().titulo, QStringLiteral("KALDOVIA"));
    for (QWidget* control : ControlesOcultables(vista))
        QVERIFY(control->isVisible());
}

void TstVistasImprimir::imprimeEnLaColaPdf_data() {
    impresionRechazada_data();
}

void TstVistasImprimir::imprimeEnLaColaPdf() {
    // SinCola gives the reason the PDF queue cannot be used, or an empty text when it can; the
    // reason becomes the skip message.
    if (const QString sinCola = LecturaPdf::SinCola(); !sinCola.isEmpty())
        QSKIP(qPrintable(sinCola));
    const QString carpeta = qEnvironmentVariable("KALDOVIA_PDF_DIR");
    QFETCH(QByteArray, boton);
    DialogosGuion dialogos;
    ImpresoraPredeterminada impresora;
    frmVistasIsoImprimir vista(dialogos, impresora);
    // The solution is passed so that btnImprimir makes two pages, its box being checked from the
    // start. The test print of Command1 makes one page regardless.
    vista.Copiar(DibujoConAuxiliaresOcultas(), QStringLiteral("Pieza 1"), QString(),
                 QStringLiteral("EJERCICIO CORRECTO"),
                 GeneradorPiezas::Estilos(Bloque([](int, int, int) { return true; })));
    vista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vista));
    // Listed before the press, because the new file is recognised by not being in this list.
    const QStringList antes = LecturaPdf::Pdfs(carpeta);
    Pulsar(vista, boton);
    QVERIFY(dialogos.vistos.isEmpty());
    // The queue prints on its own time: wait, within bounds, for its file, the sheet and its
    // solution in one job.
    QTRY_COMPARE_WITH_TIMEOUT(LecturaPdf::PaginasDelNuevo(carpeta, antes),
                              boton == "btnImprimir" ? 2 : 1, 60000);
}

// The .moc include must follow, because the class with Q_OBJECT is declared in a .cpp and its
// generated code needs to see that declaration.
QTEST_MAIN(TstVistasImprimir)
#include "tst_vistasimprimir.moc"
