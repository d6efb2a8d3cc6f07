#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/FallosReales.h"
#include "common/ImpresoraGuion.h"
#include "common/LecturaPdf.h"
#include "common/PantallaVistas.h"
#include "common/PiezasPrueba.h"
#include "models/catalogue/Catalogo.h"
#include "models/pieces/Ficha.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/pieces/PiezaAlAzar.h"
#include "models/views/EjercicioVistas.h"
#include "windows/views/frmHojaEjercicios.h"
#include "windows/views/frmVistasIsoImprimir.h"
#include "windows/views/frmVistasIsometrico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace PiezasPrueba;

namespace {

// The exercises of the folder: two with their piece, one without a companion.
const QStringList Ejercicios = {"01 Puente", "02 Cruzada", "03 Sin ficha"};

Bloque PiezaDe(const QString& nombre) {
    return nombre == u"01 Puente" ? Pieza(Puente) : Pieza(Cruzada);
}

// An item of the worksheet's list ticked by a click on its box, as the teacher ticks it.
void Marcar(QListWidget& lista, const QString& texto) {
    const QList<QListWidgetItem*> elementos = lista.findItems(texto, Qt::MatchExactly);
    QCOMPARE(elementos.size(), 1);
    lista.setCurrentItem(elementos.first());
    QTest::keyClick(&lista, Qt::Key_Space);
}

// Where the sheet draws the views, or the perspective, in its pixels.
QRect Zona(bool vistas) {
    QRect zona;
    const Segmentos segmentos;
    for (int p = 0; p < Segmentos::Total; ++p) {
        const Segmento& s = segmentos.Todos()[p];
        if ((Segmentos::Grupo(p) != Grupo::Perspectiva) == vistas)
            zona |= QRect(Twips::Punto(s.desde.x(), s.desde.y()),
                          Twips::Punto(s.hasta.x(), s.hasta.y()))
                        .normalized();
    }
    return zona.adjusted(-2, -2, 2, 2);
}

// The level and number a piece at random's name says.
std::optional<std::pair<int, quint32>> DeAlAzar(const QString& nombre) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pieza al azar \\(nivel (\\d), n\\.º (\\d+)\\)$"))
            .match(nombre);
    if (!m.hasMatch())
        return std::nullopt;
    return std::pair(m.captured(1).toInt(), m.captured(2).toUInt());
}

} // namespace

class TstHojaEjercicios : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void soloEnLaEdicionDelProfesor();
    void seisEjerciciosConSoluciones_data();
    void seisEjerciciosConSoluciones();
    void ejercicioIlegibleNoImprimeNada();
    void imprimeEnLaColaPdf();

private:
    // The worksheet over the teacher's VISTAS, with the three exercises and three pieces of
    // level 2 at random ticked.
    void Abrir();
    // The sheet the print view makes of that exercise, given as `dado` says, the `i`-th of `n`.
    QImage HojaEsperada(const QString& nombre, const QStringList& lineas,
                        const EjercicioVistas::OpcionesCarga& dado, int i, int n, bool solucion,
                        const std::optional<Bloque>& pieza);
    void Pulsar(const char* boton) {
        QTest::mouseClick(&Control<QPushButton>(*hoja_, boton), Qt::LeftButton);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    DialogosGuion dialogos_;
    ImpresoraGuion impresora_;
    std::unique_ptr<frmVistasIsometrico> vistas_;
    frmHojaEjercicios* hoja_ = nullptr;
};

void TstHojaEjercicios::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir_->path()).mkdir("isometrico"));
    const Catalogo catalogo(dir_->filePath("isometrico/"));
    for (const QString& nombre : Ejercicios) {
        QVERIFY(catalogo.Guardar(nombre, GeneradorPiezas::LineasVistas(PiezaDe(nombre))));
        if (nombre != u"03 Sin ficha")
            QVERIFY(Ficha::Guardar(catalogo, nombre, Ficha{PiezaDe(nombre), Ficha::Ajustes()}));
    }
    dialogos_ = DialogosGuion();
    impresora_ = ImpresoraGuion();
    hoja_ = nullptr;
}

void TstHojaEjercicios::cleanup() {
    vistas_.reset();
    dir_.reset();
}

void TstHojaEjercicios::Abrir() {
    vistas_ =
        std::make_unique<frmVistasIsometrico>(dialogos_, true, dir_->path() + u'/', impresora_);
    vistas_->show();
    QTest::mouseClick(&Control<QPushButton>(*vistas_, "btnHojaEjercicios"), Qt::LeftButton);
    hoja_ = vistas_->findChild<frmHojaEjercicios*>();
    QVERIFY(hoja_);
    QListWidget& lista = Control<QListWidget>(*hoja_, "lstEjercicios");
    for (const QString& nombre : Ejercicios)
        Marcar(lista, nombre);
    Control<QComboBox>(*hoja_, "cboNivel").setCurrentIndex(1);
    Control<QSpinBox>(*hoja_, "txtCantidad").setValue(3);
    Pulsar("btnAnadir");
}

QImage TstHojaEjercicios::HojaEsperada(const QString& nombre, const QStringList& lineas,
                                       const EjercicioVistas::OpcionesCarga& dado, int i, int n,
                                       bool solucion, const std::optional<Bloque>& pieza) {
    // The lines are an exercise's, worked out from its piece.
    const Segmentos::Estilos estilos = *EjercicioVistas::Interpretar(lineas);
    Segmentos dibujo;
    EjercicioVistas::Cargar(dibujo, estilos, dado);
    frmVistasIsoImprimir vista(dialogos_, impresora_);
    vista.Copiar(dibujo, nombre, QStringLiteral("Ejercicio %1 de %2").arg(i).arg(n), QString(),
                 estilos, pieza);
    return ImagenDe(solucion ? *vista.Solucion() : vista.Dibujo());
}

void TstHojaEjercicios::soloEnLaEdicionDelProfesor() {
    frmVistasIsometrico alumno(dialogos_, false, dir_->path() + u'/', impresora_);
    QVERIFY(!alumno.findChild<QPushButton*>("btnHojaEjercicios"));

    Abrir();
    QVERIFY(hoja_);
    frmHojaEjercicios& hoja = *hoja_;
    QCOMPARE(hoja.windowTitle(), QStringLiteral("HOJA DE EJERCICIOS"));
    QListWidget& lista = Control<QListWidget>(hoja, "lstEjercicios");
    QCOMPARE(lista.count(), 6);
    QCOMPARE(Control<QLabel>(hoja, "lblCuenta").text(), QStringLiteral("6 ejercicios en la hoja."));
    // Three different numbers of level 2.
    QSet<quint32> numeros;
    for (int i = 3; i < 6; ++i) {
        const auto azar = DeAlAzar(lista.item(i)->text());
        QVERIFY2(azar && azar->first == 2, qPrintable(lista.item(i)->text()));
        numeros.insert(azar->second);
    }
    QCOMPARE(numeros.size(), 3);
    // Nothing to print without an exercise ticked or without anything given.
    for (int i = 0; i < lista.count(); ++i)
        lista.item(i)->setCheckState(Qt::Unchecked);
    QVERIFY(!Control<QPushButton>(hoja, "btnImprimir").isEnabled());
    QVERIFY(!Control<QPushButton>(hoja, "btnGuardarPdf").isEnabled());
    lista.item(0)->setCheckState(Qt::Checked);
    QVERIFY(Control<QPushButton>(hoja, "btnImprimir").isEnabled());
    Control<QCheckBox>(hoja, "chkPerspectiva").setChecked(false);
    QVERIFY(!Control<QPushButton>(hoja, "btnImprimir").isEnabled());
    QVERIFY(Control<QLabel>(hoja, "lblCuenta").text().startsWith("Marca lo que da la hoja"));
}

void TstHojaEjercicios::seisEjerciciosConSoluciones_data() {
    QTest::addColumn<bool>("vistas");
    QTest::addColumn<bool>("soluciones");
    QTest::newRow("la perspectiva, con soluciones") << false << true;
    QTest::newRow("las vistas, con soluciones") << true << true;
    QTest::newRow("la perspectiva, sin soluciones") << false << false;
}

// Six exercises, three of the list and three at random: each on a sheet as the print view makes
// it, with what the worksheet gives drawn, then the solutions in the same order; printed in one
// job, and saved as a PDF whose pages, texts and pictures read back in that order.
void TstHojaEjercicios::seisEjerciciosConSoluciones() {
    QFETCH(bool, vistas);
    QFETCH(bool, soluciones);
    Abrir();
    QVERIFY(hoja_);
    frmHojaEjercicios& hoja = *hoja_;
    if (vistas) {
        Control<QCheckBox>(hoja, "chkPerspectiva").setChecked(false);
        for (const char* casilla : {"chkAlzado", "chkPlanta", "chkPerfil"})
            Control<QCheckBox>(hoja, casilla).setChecked(true);
    }
    Control<QCheckBox>(hoja, "chkSoluciones").setChecked(soluciones);
    const EjercicioVistas::OpcionesCarga dado =
        vistas ? EjercicioVistas::OpcionesCarga{.perspectiva = false}
               : EjercicioVistas::OpcionesCarga{
                     .vistas = false, .alzado = false, .planta = false, .perfil = false};

    Pulsar("btnImprimir");
    QVERIFY(dialogos_.vistos.isEmpty());
    const int paginas = soluciones ? 12 : 6;
    QCOMPARE(impresora_.trabajos, QList<int>{paginas});

    // Each sheet is the exercise named on it: a piece at random's number draws it again.
    QListWidget& lista = Control<QListWidget>(hoja, "lstEjercicios");
    QStringList nombres;
    for (int i = 0; i < 6; ++i) {
        const QString nombre = lista.item(i)->text();
        nombres.append(nombre);
        QStringList lineas;
        std::optional<Bloque> pieza;
        if (const auto azar = DeAlAzar(nombre)) {
            pieza =
                PiezaAlAzar::Generar(static_cast<PiezaAlAzar::Nivel>(azar->first), azar->second);
            lineas = GeneradorPiezas::LineasVistas(*pieza);
        } else {
            lineas = GeneradorPiezas::LineasVistas(PiezaDe(nombre));
            if (nombre != u"03 Sin ficha")
                pieza = PiezaDe(nombre);
        }
        QVERIFY2(impresora_.imagenes[i] ==
                     HojaEsperada(nombre, lineas, dado, i + 1, 6, false, pieza),
                 qPrintable(nombre));
        if (soluciones)
            QVERIFY2(impresora_.imagenes[6 + i] ==
                         HojaEsperada(nombre, lineas, dado, i + 1, 6, true, pieza),
                     qPrintable(nombre));
    }
    // What is given is drawn as on the solution; what is not, the pupil's to draw, is not.
    for (int i = 0; soluciones && i < 6; ++i) {
        const QImage& ejercicio = impresora_.imagenes[i];
        const QImage& solucion = impresora_.imagenes[6 + i];
        QCOMPARE(PantallaVistas::Oscuros(ejercicio, Zona(vistas)),
                 PantallaVistas::Oscuros(solucion, Zona(vistas)));
        QVERIFY(PantallaVistas::Oscuros(ejercicio, Zona(!vistas)) + 40 <
                PantallaVistas::Oscuros(solucion, Zona(!vistas)));
    }

    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed to read the PDF back");
    const QString pdf = dir_->filePath("hoja.pdf");
    dialogos_.ficheros.enqueue(pdf);
    Pulsar("btnGuardarPdf");
    QCOMPARE(dialogos_.Mensajes(), QStringList());
    QCOMPARE(LecturaPdf::Paginas(pdf), paginas);
    const QStringList textos = LecturaPdf::Textos(pdf);
    QCOMPARE(textos.size(), paginas);
    for (int p = 0; p < paginas; ++p) {
        const int i = p % 6;
        QVERIFY2(textos[p].contains(nombres[i].normalized(QString::NormalizationForm_KC)),
                 qPrintable(textos[p]));
        QVERIFY2(textos[p].contains(QStringLiteral("Ejercicio %1 de 6").arg(i + 1)),
                 qPrintable(textos[p]));
        for (const char* vista : {"Alzado", "Planta", "Perfil"})
            QVERIFY(textos[p].contains(QLatin1String(vista)));
        QCOMPARE(textos[p].contains(QStringLiteral("SOLUCIÓN")), p >= 6);
    }
    // Each solution's page has more ink than its exercise's.
    if (!soluciones || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        return;
    QVERIFY(FallosReales::Ejecutar("pdftoppm", {"-r", "40", "-png", pdf, dir_->filePath("p")}));
    QList<int> tinta;
    for (int p = 1; p <= paginas; ++p) {
        const QImage pagina(dir_->filePath(QStringLiteral("p-%1.png").arg(p, 2, 10, QChar(u'0'))));
        QVERIFY(!pagina.isNull());
        tinta.append(PantallaVistas::Oscuros(pagina, pagina.rect()));
    }
    for (int i = 0; i < 6; ++i)
        QVERIFY2(tinta[i] < tinta[6 + i],
                 qPrintable(
                     QStringLiteral("%1: %2, %3").arg(nombres[i]).arg(tinta[i]).arg(tinta[6 + i])));
}

// One exercise ticked that does not read: the teacher is told which, and nothing is printed or
// written, not even part of the sheet.
void TstHojaEjercicios::ejercicioIlegibleNoImprimeNada() {
    Abrir();
    QVERIFY(hoja_);
    frmHojaEjercicios& hoja = *hoja_;
    QFile danado(dir_->filePath("isometrico/02 Cruzada.txt"));
    QVERIFY(danado.open(QIODevice::WriteOnly) && danado.write("1\n2\nx\n") > 0);
    danado.close();
    Pulsar("btnImprimir");
    const QString mensaje = QStringLiteral("NO SE PUEDE HACER LA HOJA: «02 Cruzada»: EL FICHERO "
                                           "NO TIENE UN FORMATO VALIDO O NO SE PUEDE LEER");
    QCOMPARE(dialogos_.Mensajes(), QStringList{mensaje});
    QCOMPARE(dialogos_.vistos.first().titulo, hoja.windowTitle());
    QVERIFY(impresora_.trabajos.isEmpty());

    const QString pdf = dir_->filePath("hoja.pdf");
    dialogos_.ficheros.enqueue(pdf);
    Pulsar("btnGuardarPdf");
    QCOMPARE(dialogos_.Mensajes(), (QStringList{mensaje, mensaje}));
    QVERIFY(!QFile::exists(pdf));
}

// Through the real print path: the private PDF queue takes the six exercises and their solutions
// as one job of twelve pages.
void TstHojaEjercicios::imprimeEnLaColaPdf() {
    if (const QString sinCola = LecturaPdf::SinCola(); !sinCola.isEmpty())
        QSKIP(qPrintable(sinCola));
    const QString carpeta = qEnvironmentVariable("KALDOVIA_PDF_DIR");
    vistas_ = std::make_unique<frmVistasIsometrico>(dialogos_, true, dir_->path() + u'/');
    QTest::mouseClick(&Control<QPushButton>(*vistas_, "btnHojaEjercicios"), Qt::LeftButton);
    hoja_ = vistas_->findChild<frmHojaEjercicios*>();
    QVERIFY(hoja_);
    for (const QString& nombre : Ejercicios)
        Marcar(Control<QListWidget>(*hoja_, "lstEjercicios"), nombre);
    Control<QSpinBox>(*hoja_, "txtCantidad").setValue(3);
    Pulsar("btnAnadir");
    const QStringList antes = LecturaPdf::Pdfs(carpeta);
    Pulsar("btnImprimir");
    QVERIFY(dialogos_.vistos.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(LecturaPdf::PaginasDelNuevo(carpeta, antes), 12, 60000);
}

QTEST_MAIN(TstHojaEjercicios)
#include "tst_hojaejercicios.moc"
