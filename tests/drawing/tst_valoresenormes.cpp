#include "PruebasLienzo.h"
#include "TrazoExacto.h"
#include "VentanasDibujo.h"
#include "base/Nombres.h"
#include "base/TextoFichero.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "models/drawing/FicheroDibujo.h"
#include "toolkit/Lienzo.h"
#include "windows/drawing/frmDibujo.h"
#include "windows/drawing/frmEscalas.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Drawing files of valid but enormous values loaded in "DIBUJAR" and "ESCALAS" as a user
// would, and the plano of "ESCALAS" at an enormous typed factor: the picture shows what exact
// arithmetic draws, not what a raster engine handed far-away places makes of them.

using namespace PruebasLienzo;

namespace {

// 3·2^100, 4·2^100 and 5·2^100, exact in single precision: a centre (−3·2^100, 4·2^100) and a
// radius whose rim passes through the board's corner (0, 0) at a right angle to (3, −4), so
// that on the board it runs along y = 0.75 x, bending by less than 10^-26 units.
const QString Tres = QStringLiteral("3802951800684688204490109616128");
const QString Cuatro = QStringLiteral("5070602400912917605986812821504");
const QString Cinco = QStringLiteral("6338253001141147007483516026880");

// A drawing file whose first line slot and first circle slot hold these fields as written
// (Grosor, then the decimals), in use; an empty list leaves the slot free.
QStringList Fichero(const QStringList& linea, const QStringList& circulo) {
    QStringList lineas = FicheroDibujo::Escribir(Dibujo{});
    const auto poner = [&](int primera, const QStringList& campos) {
        if (campos.isEmpty())
            return;
        for (int i = 0; i < campos.size(); ++i)
            lineas[primera + 1 + i] = campos[i];
        lineas[primera + 1 + campos.size()] = QStringLiteral("1");
    };
    poner(0, linea);
    poner(7 * Almacen<Linea>::Capacidad, circulo);
    return lineas;
}

// Every pixel of the picture against the exact stroke: no ink beyond its reach (a pixel more
// for the rasteriser's rounding) but the grid's points, and none missing where it surely
// covers. The first pixel that breaks either, or nothing.
QString Comparar(const Lienzo& lienzo, float alto, const TrazoExacto& esperado) {
    QSet<QPoint> cuadricula;
    for (int x = 0; x < 100; x += 2)
        for (int y = 0; y < alto; y += 2)
            cuadricula.insert(Pixel(lienzo, QPointF(x, y)));
    const double pixel = lienzo.Escala().width() / lienzo.width();
    const double media = esperado.grosor / 2.0;
    int cubiertos = 0;
    for (int y = 0; y < lienzo.height(); ++y) {
        for (int x = 0; x < lienzo.width(); ++x) {
            const QPointF centro = lienzo.AUsuario(QPointF(x + 0.5, y + 0.5));
            const double distancia = esperado.Distancia(centro) / pixel;
            const bool tinta = Oscuro(lienzo, {x, y});
            if (tinta && distancia > media + 1 && !cuadricula.contains({x, y}))
                return QStringLiteral("ink at pixel %1, %2, %3 pixels from the stroke")
                    .arg(x)
                    .arg(y)
                    .arg(distancia);
            if (distancia > media - 0.5)
                continue;
            if (!tinta)
                return QStringLiteral("no ink at pixel %1, %2, %3 pixels from the stroke")
                    .arg(x)
                    .arg(y)
                    .arg(distancia);
            ++cubiertos;
        }
    }
    if (esperado.forma != TrazoExacto::Forma::Nada && cubiertos == 0)
        return QStringLiteral("the stroke covers no pixel of the picture");
    return {};
}

} // namespace

class TstValoresEnormes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fichero_data();
    void fichero();
    void plano_data();
    void plano();
    void tableroEncogido();

private:
    // Shown at 1000 x 700 on a clean board (and plano).
    void Abrir(const QString& titulo);

    std::unique_ptr<QTemporaryDir> dir_;
    DialogosGuion dialogos_;
    std::unique_ptr<VentanaDibujo> w_;
};

void TstValoresEnormes::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    VentanasDibujo::Preparar(*dir_);
    dialogos_ = DialogosGuion();
}

void TstValoresEnormes::cleanup() {
    w_.reset();
}

void TstValoresEnormes::Abrir(const QString& titulo) {
    w_ = VentanasDibujo::Crear(titulo, dialogos_, dir_->path() + u'/');
    VentanasDibujo::Mostrar(*w_);
}

void TstValoresEnormes::fichero_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("linea");
    QTest::addColumn<QStringList>("circulo");
    QTest::addColumn<TrazoExacto>("esperado");
    using T = TrazoExacto;
    // From far left to far right, through (0, 35): level across the board.
    const QStringList ancha = {"-3.4e38", "30", "3.4e38", "40"};
    for (const QString& titulo : {Nombres::Dibujar(), Nombres::Escalas()}) {
        const QByteArray t = titulo.toLatin1() + ' ';
        QTest::newRow(t + "circle of radius 1e20 around the board")
            << titulo << QStringList() << QStringList{"2", "50", "50", "1e20"} << T::Nada();
        QTest::newRow(t + "line from end to end of the single range, pen 20")
            << titulo << QStringList{"20"} + ancha << QStringList()
            << T::Segmento({-1e4, 35}, {1e4, 35}, 20);
        QTest::newRow(t + "the same line with the widest pen")
            << titulo << QStringList{"32767"} + ancha << QStringList()
            << T::Segmento({-1e4, 35}, {1e4, 35}, 32767);
        // 200 pixels wide, its middle 5 units above the board.
        QTest::newRow(t + "wide pen on a line just above the board")
            << titulo << QStringList{"200", "-3.4e38", "-5", "3.4e38", "-5"} << QStringList()
            << T::Segmento({-1e4, -5}, {1e4, -5}, 200);
        // Its slope is 0.5 to within 10^-37.
        QTest::newRow(t + "line with one end far away")
            << titulo << QStringList{"2", "10", "10", "3e38", "1.5e38"} << QStringList()
            << T::Segmento({10, 10}, {1010, 510}, 2);
        QTest::newRow(t + "circle far larger than the board, across it")
            << titulo << QStringList() << QStringList{"2", "50", "2030", "2000"}
            << T::Circulo({50, 2030}, 2000, 2);
        QTest::newRow(t + "circle of radius a million along the board")
            << titulo << QStringList() << QStringList{"12", "50", "1000030", "1000000"}
            << T::Circulo({50, 1000030}, 1000000, 12);
        // Cx² + Cy² is not exact in double precision.
        QTest::newRow(t + "circle of radius 1e16, centre off the axes")
            << titulo << QStringList()
            << QStringList{"2", "100467187122176", "10000225758347264", "10000730417004544"}
            << T::Circulo({100467187122176.0, 10000225758347264.0}, 10000730417004544.0, 2);
        QTest::newRow(t + "circle of radius 5 times 2^100 through the corner")
            << titulo << QStringList() << QStringList{"6", "-" + Tres, Cuatro, Cinco}
            << T::Segmento({-400, -300}, {400, 300}, 6);
    }
}

// The file loads as it is written, every value kept in the store, and the board shows what
// exact arithmetic draws from it, as "Redibujar" does again.
void TstValoresEnormes::fichero() {
    QFETCH(QString, titulo);
    QFETCH(QStringList, linea);
    QFETCH(QStringList, circulo);
    QFETCH(TrazoExacto, esperado);
    const QStringList lineas = Fichero(linea, circulo);
    QVERIFY(
        TextoFichero::EscribirLineas(dir_->path() + QStringLiteral("/dibujo/Enorme.txt"), lineas));
    Abrir(titulo);
    const QImage vacio = Control<Lienzo>(*w_, "Picture1").Imagen();
    Control<QComboBox>(*w_, "cboPieza").setEditText(QStringLiteral("Enorme"));
    Control<QPushButton>(*w_, "btnCargar").click();
    QVERIFY(dialogos_.vistos.isEmpty());
    QCOMPARE(std::optional(w_->tablero().Contenido()), FicheroDibujo::Interpretar(lineas));
    const QImage cargado = Control<Lienzo>(*w_, "Picture1").Imagen();
    if (esperado.forma == TrazoExacto::Forma::Nada) {
        QCOMPARE(cargado, vacio);
    } else {
        const QString fallo =
            Comparar(Control<Lienzo>(*w_, "Picture1"), w_->tablero().Alto(), esperado);
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
    }
    Control<QPushButton>(*w_, "btnRedibujar").click();
    QCOMPARE(Control<Lienzo>(*w_, "Picture1").Imagen(), cargado);
}

void TstValoresEnormes::plano_data() {
    QTest::addColumn<QString>("factor");
    QTest::addColumn<TrazoExacto>("esperado");
    // The line from (20, 30) to (40, 50) about its corner (20, 30).
    QTest::newRow("1e30") << "1e30" << TrazoExacto::Segmento({20, 30}, {1020, 1030}, 2);
    QTest::newRow("-1e30") << "-1e30" << TrazoExacto::Segmento({20, 30}, {-980, -970}, 2);
}

// "Escalar" with an enormous factor: the copy runs from the corner off the plano.
void TstValoresEnormes::plano() {
    QFETCH(QString, factor);
    QFETCH(TrazoExacto, esperado);
    Abrir(Nombres::Escalas());
    auto* escalas = static_cast<frmEscalas*>(w_.get());
    Control<QPushButton>(*w_, "btnDibujar").click();
    Clic(&Control<Lienzo>(*w_, "Picture1"), {20, 30});
    Clic(&Control<Lienzo>(*w_, "Picture1"), {40, 50});
    QVERIFY(w_->tablero().Lineas().Ocupado(1));
    Control<QLineEdit>(*escalas, "txtEscala").setText(factor);
    Control<QPushButton>(*escalas, "Command1").click();
    QVERIFY(dialogos_.vistos.isEmpty());
    const QString fallo = Comparar(Control<Lienzo>(*escalas, "Picture2"), AnchoTablero, esperado);
    QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
}

// The cut keeps all that the picture retains: what "Redibujar" draws below a board made shorter
// is there when the board grows again, as it always was.
void TstValoresEnormes::tableroEncogido() {
    Abrir(Nombres::Dibujar());
    Control<QPushButton>(*w_, "btnDibujar").click();
    Clic(&Control<Lienzo>(*w_, "Picture1"), {10, 60});
    Clic(&Control<Lienzo>(*w_, "Picture1"), {90, 60});
    w_->resize(1000, 500);
    QTRY_COMPARE(w_->height(), 500);
    QVERIFY(w_->tablero().Alto() < 50);
    Control<QPushButton>(*w_, "btnRedibujar").click();
    w_->resize(1000, 700);
    QTRY_COMPARE(w_->height(), 700);
    QVERIFY(Tinta(Control<Lienzo>(*w_, "Picture1"), {51, 60}));
}

QTEST_MAIN(TstValoresEnormes)
#include "tst_valoresenormes.moc"
