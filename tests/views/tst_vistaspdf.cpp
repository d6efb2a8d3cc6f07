/*
 * Clicks the sheet window's save button and judges what reaches the disk, with scripted dialogs
 * and a scripted printer in place of the real ones. Each test row starts from a fresh window
 * loaded with the block, queues the dialog answers it needs and then clicks, since the click runs
 * the whole save before it returns. Finished PDFs are read back through the poppler tools and
 * compared with the window's own geometry, so a wrong scale or a missing line shows up. The
 * cancelled, refused and failing saves are judged by the folder listing, the dialogs seen and the
 * controls left showing.
 */
#include "base/Mensajes.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/FallosReales.h"
#include "common/ImpresoraGuion.h"
#include "common/LecturaPdf.h"
#include "models/pieces/GeneradorPiezas.h"
#include "toolkit/Controles.h"
#include "toolkit/Impresion.h"
#include "windows/views/frmVistasIsoImprimir.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The whole block: its outlines solid in every view and in the perspective, the rest dotted.
Segmentos DelBloque() {
    Segmentos dibujo;
    dibujo.FijarEstilos(GeneradorPiezas::Estilos(Bloque([](int, int, int) { return true; })));
    return dibujo;
}

// Hidden files are listed too, so a leftover temporary file with a dotted name would show up.
// Sorting by name makes two listings comparable with ==, and a folder that does not exist gives an
// empty list.
QStringList Nombres(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The point is in pixels of the image and is rounded first: (10.6, 20.2) becomes (11, 20), so
// columns 10 to 12 and rows 19 to 21 are searched. Dark means a lightness under 140 out of 255.
bool Oscuro(const QImage& imagen, QPointF p) {
    // The darkest pixel next to the point: a thin line lands between render pixels.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = p.toPoint() + QPoint(dx, dy);
            // The bounds test has to come first, because reading a pixel outside the image is
            // invalid; a point near the edge just has fewer neighbours.
            if (imagen.rect().contains(q) && QColor(imagen.pixel(q)).lightness() < 140)
                return true;
        }
    return false;
}

} // namespace

class TstVistasPdf : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before every test row, and pairs each _data slot with the test of the same
    // name.
    void init();
    void botonEnSuSitio();
    void guardaLaHojaEnUnaPagina_data();
    void guardaLaHojaEnUnaPagina();
    void conLaSolucion();
    void canceladoOSinSobrescribir_data();
    void canceladoOSinSobrescribir();
    void falloNoDejaNada_data();
    void falloNoDejaNada();

private:
    // Members are destroyed in reverse order, so the window goes before the dialogs and the
    // printer it was built with. Keep vista_ last.
    DialogosGuion dialogos_;
    ImpresoraGuion impresora_;
    std::unique_ptr<frmVistasIsoImprimir> vista_;
};

void TstVistasPdf::init() {
    // Assigning fresh objects in place empties the queued answers and the records of the previous
    // row, while the objects handed to the window keep their addresses.
    dialogos_ = DialogosGuion();
    impresora_ = ImpresoraGuion();
    vista_ = std::make_unique<frmVistasIsoImprimir>(dialogos_, impresora_);
    // The name given here comes back as the suggested file name, "07 Bloque.pdf", and as a text on
    // the pages.
    vista_->Copiar(DelBloque(), QStringLiteral("07 Bloque"),
                   QStringLiteral("/aulas/isometrico/07 Bloque.txt"),
                   QStringLiteral("EJERCICIO CORRECTO"));
    vista_->show();
    QVERIFY(QTest::qWaitForWindowExposed(vista_.get()));
}

// Below the grids, beside Command1, over no other control and no segment; hidden like the other
// buttons on the sheet that "Imprimir" prints.
void TstVistasPdf::botonEnSuSitio() {
    QPushButton* boton = &Control<QPushButton>(*vista_, "btnGuardarPdf");
    QCOMPARE(boton->text(), QStringLiteral("Guardar PDF"));
    QCOMPARE(boton->geometry(), Twips::Rect(1200, 7320, 2175, 615));
    // Three kinds of child are let through: the button itself, a child that covers the whole
    // window, and Shape1, the frame around the sheet.
    for (QWidget* otro : vista_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (otro != boton && otro->geometry() != vista_->rect() &&
            otro != static_cast<QWidget*>(&Control<RectanguloControl>(*vista_, "Shape1")))
            QVERIFY(!otro->geometry().intersects(boton->geometry()));
    // A segment may run right to left or upwards, so its box is normalized before it grows;
    // otherwise the margin would shrink it. The two pixels on each side turn a flat line at y =
    // 100 into a box from 98 to 102.
    for (const Segmento& s : vista_->segmentos().Todos())
        QVERIFY(
            !QRect(Twips::Punto(s.desde.x(), s.desde.y()), Twips::Punto(s.hasta.x(), s.hasta.y()))
                 .normalized()
                 .adjusted(-2, -2, 2, 2)
                 .intersects(boton->geometry()));

    QTest::mouseClick(&Control<QPushButton>(*vista_, "btnImprimir"), Qt::LeftButton);
    QCOMPARE(impresora_.imagenes.size(), 1);
    const QImage hoja = impresora_.imagenes.first();
    const QRect zona = boton->geometry();
    // The printed image shares the window's pixel coordinates, so the button's geometry indexes it
    // directly and pure white can be demanded.
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            QCOMPARE(hoja.pixel(x, y), qRgb(255, 255, 255));
    QVERIFY(boton->isVisible());
}

// The ending is matched whatever its case, and is appended rather than put in place of another
// suffix: "hoja.v2" becomes "hoja.v2.pdf", while "Hoja.PDF" stays as typed.
void TstVistasPdf::guardaLaHojaEnUnaPagina_data() {
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<QString>("fichero");
    QTest::newRow("con .pdf") << "hoja.pdf"
                              << "hoja.pdf";
    QTest::newRow("sin .pdf") << "hoja"
                              << "hoja.pdf";
    QTest::newRow("con .PDF") << "Hoja.PDF"
                              << "Hoja.PDF";
    QTest::newRow("otro punto") << "hoja.v2"
                                << "hoja.v2.pdf";
}

// One A4 page whose picture is the sheet: every solid segment drawn along its length, every
// dotted one in dots, the cells between them blank, and none of the buttons.
void TstVistasPdf::guardaLaHojaEnUnaPagina() {
    QFETCH(QString, respuesta);
    QFETCH(QString, fichero);
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdftoppm and pdfinfo (poppler-utils) are needed to read the PDF back");
    QTemporaryDir dir;
    dialogos_.ficheros.enqueue(dir.filePath(respuesta));
    QTest::mouseClick(&Control<QPushButton>(*vista_, "btnGuardarPdf"), Qt::LeftButton);
    QCOMPARE(dialogos_.vistos.size(), 1);
    QCOMPARE(dialogos_.vistos.first().tipo, QStringLiteral("guardar"));
    QVERIFY(dialogos_.vistos.first().texto.endsWith(QStringLiteral("/07 Bloque.pdf")));
    // This listing must come before the page is rendered, because pdftoppm writes its PNG into the
    // same folder.
    QCOMPARE(Nombres(dir.path()), QStringList{fichero});
    for (QWidget* control : std::initializer_list<QWidget*>{
             &Control<QPushButton>(*vista_, "btnGuardarPdf"),
             &Control<QPushButton>(*vista_, "btnImprimir"),
             &Control<QPushButton>(*vista_, "btnSalir"), &Control<QPushButton>(*vista_, "Command1"),
             &Control<QCheckBox>(*vista_, "chkLineasAuxiliares")})
        QVERIFY(control->isVisible());

    const QString pdf = dir.filePath(fichero);
    const QString info = LecturaPdf::Salida("pdfinfo", {pdf});
    QVERIFY2(QRegularExpression("^Pages:\\s+1$", QRegularExpression::MultilineOption)
                 .match(info)
                 .hasMatch(),
             qPrintable(info));
    // A4 lying on its side is 297 by 210 mm, or 841.89 by 595.28 points; the pattern also accepts
    // the rounded figures.
    QVERIFY2(info.contains(
                 QRegularExpression("Page size:\\s+84[12](\\.89)? x 595(\\.28)? pts \\(A4\\)")),
             qPrintable(info));
    // At 150 dots per inch the page comes out about 1754 by 1240 pixels. With -singlefile the name
    // gets no page number, hence "pagina.png".
    QVERIFY(FallosReales::Ejecutar(
        "pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, dir.filePath("pagina")}));
    const QImage pagina(dir.filePath("pagina.png"));
    QVERIFY(!pagina.isNull());

    // Shape1 frames everything on the sheet, so the dark pixels' box is its frame: it tells
    // where the sheet lies on the page and how large it is.
    QRect marco;
    // The box starts null and is united with each dark pixel. On a blank page it stays null, with
    // width 0, and the width check below fails.
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (QColor(pagina.pixel(x, y)).lightness() < 140)
                marco |= QRect(x, y, 1, 1);
    const QRect shape1 = Control<RectanguloControl>(*vista_, "Shape1").geometry();
    QVERIFY(marco.width() > 3 * shape1.width() / 2);
    // Page pixels per window pixel, taken from the widths. The heights must agree with it to
    // within three window pixels, so a stretched picture fails.
    const double escala = double(marco.width()) / shape1.width();
    QVERIFY(qAbs(marco.height() - shape1.height() * escala) < 3 * escala);
    // Twips become window pixels, then an offset from Shape1's corner, then page pixels from the
    // frame's corner. At a scale of 2, a point 10 window pixels right of Shape1's left edge lands
    // 20 page pixels right of the frame's.
    const auto enPagina = [&](QPointF twips) {
        return QPointF(marco.topLeft()) +
               (twips / Twips::PorPixel - QPointF(shape1.topLeft())) * escala;
    };

    int continuas = 0;
    for (const Segmento& s : vista_->segmentos().Todos()) {
        int tinta = 0;
        const int muestras = 20;
        // k runs from 2 to 18, which gives 17 samples, the muestras - 3 expected below. The ends
        // are left out because lines meeting there could lend their ink.
        for (int k = 2; k <= muestras - 2; ++k)
            tinta += Oscuro(pagina, enPagina(s.desde + (s.hasta - s.desde) * k / muestras));
        // A solid line must be dark at all its samples; a dotted one needs only a single hit, as
        // the others may fall in its gaps.
        if (s.estilo == EstiloLinea::Continua) {
            QCOMPARE(tinta, muestras - 3);
            ++continuas;
        } else {
            QVERIFY(tinta > 0);
        }
    }
    // Without this floor the loop would also pass on a drawing with no solid segments.
    QVERIFY(continuas >= 20);
    // The middles of the alzado's cells are blank, and so are the places of the buttons.
    for (const QPointF medio : {QPointF(1140, 1140), QPointF(1740, 1740), QPointF(2340, 2340)})
        QVERIFY(!Oscuro(pagina, enPagina(medio)));
    for (QPushButton* boton : {&Control<QPushButton>(*vista_, "btnGuardarPdf"),
                               &Control<QPushButton>(*vista_, "btnImprimir"),
                               &Control<QPushButton>(*vista_, "Command1")}) {
        // enPagina expects twips, so the window pixels are multiplied up first. The zone then
        // loses two pixels on each side, to keep smoothed ink from its neighbours out, and near
        // white is enough on a scaled picture.
        const QRectF lugar = boton->geometry().toRectF();
        const QRect zona = QRectF(enPagina(lugar.topLeft() * Twips::PorPixel),
                                  enPagina(lugar.bottomRight() * Twips::PorPixel))
                               .toRect()
                               .adjusted(2, 2, -2, -2);
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                QVERIFY(QColor(pagina.pixel(x, y)).lightness() > 245);
    }
}

// With the solution known, the PDF holds the sheet and then the solution, a page each, each a
// picture of its sheet whose texts are text.
void TstVistasPdf::conLaSolucion() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdftoppm and pdfinfo (poppler-utils) are needed to read the PDF back");
    // This replaces what init loaded: an empty drawing, and the block's styles as the solution in
    // the fifth argument.
    vista_->Copiar(Segmentos(), QStringLiteral("07 Bloque"), QString(), QString(),
                   DelBloque().EstilosActuales());
    QTemporaryDir dir;
    dialogos_.ficheros.enqueue(dir.filePath("hoja.pdf"));
    QTest::mouseClick(&Control<QPushButton>(*vista_, "btnGuardarPdf"), Qt::LeftButton);
    const QString pdf = dir.filePath("hoja.pdf");
    QCOMPARE(LecturaPdf::Paginas(pdf), 2);
    // The drawing was empty: only the solution's page has the block's outline in full ink.
    int oscuros[2] = {0, 0};
    for (int pagina = 1; pagina <= 2; ++pagina) {
        const QString nombre = dir.filePath(QStringLiteral("p%1").arg(pagina));
        // Equal -f and -l values render a single page, giving p1.png and p2.png.
        QVERIFY(FallosReales::Ejecutar("pdftoppm", {"-r", "50", "-png", "-singlefile", "-f",
                                                    QString::number(pagina), "-l",
                                                    QString::number(pagina), pdf, nombre}));
        const QImage imagen(nombre + ".png");
        QVERIFY(!imagen.isNull());
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                oscuros[pagina - 1] += QColor(imagen.pixel(x, y)).lightness() < 100;
    }
    // Frame and texts add ink to both pages, so the counts are compared with each other: with 900
    // dark pixels on the first page, the second needs more than 1100.
    QVERIFY2(oscuros[1] > oscuros[0] + 200,
             qPrintable(QStringLiteral("%1, %2").arg(oscuros[0]).arg(oscuros[1])));
    // Asked for only here, so the page count and the ink are still checked where pdftotext is
    // absent.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the PDF's texts back");
    const QStringList paginas = LecturaPdf::Textos(pdf);
    QCOMPARE(paginas.size(), 2);
    for (const QString& pagina : paginas)
        for (const char* texto : {"07 Bloque", "Alzado", "Planta", "Perfil"})
            QVERIFY2(pagina.contains(QLatin1String(texto)), qPrintable(pagina));
    QVERIFY(!paginas[0].contains(QStringLiteral("SOLUCIÓN")));
    QVERIFY(paginas[1].contains(QStringLiteral("SOLUCIÓN")));
}

void TstVistasPdf::canceladoOSinSobrescribir_data() {
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<bool>("pregunta");
    QTest::newRow("cancelado") << QString() << false;
    // The dialog asked about "hoja", not about the file that gets the ending.
    QTest::newRow("hoja.pdf ya existe, no") << "hoja" << true;
}

void TstVistasPdf::canceladoOSinSobrescribir() {
    QFETCH(QString, respuesta);
    QFETCH(bool, pregunta);
    QTemporaryDir dir;
    QFile viejo(dir.filePath("hoja.pdf"));
    QVERIFY(viejo.open(QIODevice::WriteOnly) && viejo.write("viejo") == 5);
    viejo.close();
    // A cancel is played by queueing no file name at all.
    if (!respuesta.isEmpty())
        dialogos_.ficheros.enqueue(dir.filePath(respuesta));
    // The refusal is queued in both rows, but a cancelled save ends after one dialog and never
    // reaches the question.
    dialogos_.respuestas.enqueue(false);
    QTest::mouseClick(&Control<QPushButton>(*vista_, "btnGuardarPdf"), Qt::LeftButton);
    QCOMPARE(dialogos_.vistos.size(), pregunta ? 2 : 1);
    if (pregunta) {
        QCOMPARE(dialogos_.vistos.last().titulo, QStringLiteral("KALDOVIA"));
        QCOMPARE(dialogos_.vistos.last().texto, Mensajes::YaExiste());
    }
    // The same single name shows that neither a second file nor a temporary one was left, and the
    // content read next shows that the old file was not truncated.
    QCOMPARE(Nombres(dir.path()), QStringList{"hoja.pdf"});
    QVERIFY(viejo.open(QIODevice::ReadOnly));
    QCOMPARE(viejo.readAll(), QByteArray("viejo"));
}

void TstVistasPdf::falloNoDejaNada_data() {
    QTest::addColumn<bool>("discoLleno");
    QTest::newRow("carpeta ausente") << false;
    QTest::newRow("disco lleno") << true;
}

// One message titled as the window's others, the buttons back, and no file, whole or partial.
void TstVistasPdf::falloNoDejaNada() {
    QFETCH(bool, discoLleno);
    QTemporaryDir dir;
    const FallosReales::DiscoPequeno disco;
    // This folder is never created, so opening a file in it fails. The final slash lets the file
    // name be appended directly.
    QString carpeta = dir.filePath("no existe/");
    if (discoLleno) {
        if (!disco.Montado())
            QSKIP("mounting a small tmpfs needs root");
        QVERIFY(disco.Llenar());
        carpeta = disco.Ruta();
    }
    // Taken after the disk is filled, so whatever fills it is part of the baseline; for the absent
    // folder the list is empty.
    const QStringList antes = Nombres(carpeta);
    dialogos_.ficheros.enqueue(carpeta + "hoja.pdf");
    QTest::mouseClick(&Control<QPushButton>(*vista_, "btnGuardarPdf"), Qt::LeftButton);
    // Comparing the whole list proves that exactly one message appeared, with the path written in
    // the platform's separators.
    QCOMPARE(dialogos_.Mensajes(),
             QStringList{QStringLiteral("Imposible guardar el formulario en %1.")
                             .arg(QDir::toNativeSeparators(carpeta + "hoja.pdf"))});
    QCOMPARE(dialogos_.vistos.last().titulo, QStringLiteral("KALDOVIA"));
    QCOMPARE(Nombres(carpeta), antes);
    QVERIFY(Nombres(dir.path()).isEmpty());
    QVERIFY(Control<QPushButton>(*vista_, "btnGuardarPdf").isVisible() &&
            Control<QPushButton>(*vista_, "btnImprimir").isVisible());
}

// Supplies main with an application object, which the widgets need. The moc output is included
// after it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TstVistasPdf)
#include "tst_vistaspdf.moc"
