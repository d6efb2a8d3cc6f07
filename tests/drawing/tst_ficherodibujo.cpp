/*
 * Checks the text form of a drawing: how it is written, read back and refused when malformed, and
 * how its decimals follow the regional separator. A drawing takes 650 lines, 50 line slots of 7
 * fields followed by 50 circle slots of 6, and several tests address a field by its index in that
 * list. Some tests build the drawing through presses on a Tablero, others fill the slots directly.
 * The default QLocale is shared state, so init sets it and cleanup restores it around each test
 * and data row.
 */
#include "OrdenesTexto.h"
#include "base/TextoFichero.h"
#include "models/drawing/Decimales.h"
#include "models/drawing/FicheroDibujo.h"
#include "models/drawing/Tablero.h"

#include <QFile>
#include <QLocale>
#include <QPointF>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace OrdenesTexto;

namespace {

QString Fixture(const QString& nombre) {
    return qEnvironmentVariable("KALDOVIA_FIXTURES") + QStringLiteral("/drawing/") + nombre;
}

// A file that cannot be opened gives an empty array, so it differs from every file with content.
QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Slot 1 of a line store as "Grosor X1 Y1 X2 Y2 Estado".
QString Slot1(const Almacen<Linea>& lineas) {
    const Linea& l = lineas(1);
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(l.Grosor)
        .arg(N(l.X1), N(l.Y1), N(l.X2), N(l.Y2))
        .arg(l.Estado);
}

// One line and one circle, in slot 1 of each store.
Dibujo Muestra() {
    // Whole numbers throughout, so the drawing survives the trip through text exactly. Written
    // out, the line fills indices 0 to 6 and the circle 350 to 355.
    Dibujo d;
    d.Lineas.Fijar(1, L(10, 20, 30, 20));
    d.Circulos.Fijar(1, C(20, 20, 10));
    return d;
}

} // namespace

// Qt Test finds its slots by name: one ending in _data fills the table that its namesake reads
// with QFETCH, once per row. Rename both halves of a pair together.
class TstFicheroDibujo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tableroVacio();
    void ejemplo();
    void guardarBorrarYCargar();
    void separadores_data();
    void separadores();
    void interpretar_data();
    void interpretar();
    void leer();
    void escribirDecimal_data();
    void escribirDecimal();
    void leerDecimal_data();
    void leerDecimal();
    void coordenada_data();
    void coordenada();

private:
    QLocale original_;
};

void TstFicheroDibujo::init() {
    original_ = QLocale();
    // Starts every test with a point as decimal separator, whatever the machine's region; tests
    // that need a comma replace it afterwards.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstFicheroDibujo::cleanup() {
    // Runs also after a failed check, which leaves the test early, so a locale set by one row
    // cannot reach the next.
    QLocale::setDefault(original_);
}

void TstFicheroDibujo::tableroVacio() {
    QStringList esperado;
    // A free line is its slot number and six fields of -1, 7 x 50 = 350 entries; the circles below
    // have five such fields, 6 x 50 = 300, which makes 650.
    for (int slot = 1; slot <= 50; ++slot)
        esperado << QString::number(slot) << QStringList(6, QStringLiteral("-1"));
    for (int slot = 1; slot <= 50; ++slot)
        esperado << QString::number(slot) << QStringList(5, QStringLiteral("-1"));
    const QStringList escrito = FicheroDibujo::Escribir(Tablero().Contenido());
    QCOMPARE(escrito.size(), 650);
    QCOMPARE(escrito, esperado);
    QCOMPARE(FicheroDibujo::Interpretar(escrito), Dibujo{});
}

void TstFicheroDibujo::ejemplo() {
    Tablero t;
    t.MostrarCuadricula();
    t.PulsarBoton(Boton::Dibujar);
    QVERIFY(t.PulsarRaton(BotonRaton::Izquierdo, 10, 20));
    QVERIFY(t.PulsarRaton(BotonRaton::Izquierdo, 30, 20));

    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("una-linea.txt"));
    QVERIFY(TextoFichero::EscribirLineas(ruta, FicheroDibujo::Escribir(t.Contenido())));
    // Compared as raw bytes, so line endings and encoding count as well as the text.
    QCOMPARE(Bytes(ruta), Bytes(Fixture(QStringLiteral("una-linea.txt"))));

    const auto leido = FicheroDibujo::Leer(Fixture(QStringLiteral("una-linea.txt")));
    QVERIFY(leido);
    QCOMPARE(*leido, t.Contenido());
}

void TstFicheroDibujo::guardarBorrarYCargar() {
    Tablero t;
    t.FijarTamano(4095, 4095);
    t.MostrarCuadricula();
    t.PulsarBoton(Boton::Dibujar);
    // The presses chain: each one after the first ends a line and starts the next, so four points
    // give three lines. The last point is repeated, which makes slot 3 a line of zero length.
    for (const QPointF p : {QPointF(10, 10), QPointF(20, 10), QPointF(20, 30), QPointF(20, 30)})
        QVERIFY(t.PulsarRaton(BotonRaton::Izquierdo, static_cast<float>(p.x()),
                              static_cast<float>(p.y())));
    t.PulsarBoton(Boton::DibujarCirculo);
    // Radii of 10, the square root of 8 and the square root of 40.
    for (const QPointF p : {QPointF(50, 50), QPointF(56, 58), QPointF(60, 60), QPointF(62, 62),
                            QPointF(70, 70), QPointF(72, 76)})
        QVERIFY(t.PulsarRaton(BotonRaton::Izquierdo, static_cast<float>(p.x()),
                              static_cast<float>(p.y())));
    // A free slot between the lines in use.
    t.PulsarBoton(Boton::Borrar);
    // These two points are the ends of the line in slot 2, which becomes free; slots 1 and 3 keep
    // their places instead of closing up.
    QVERIFY(t.PulsarRaton(BotonRaton::Izquierdo, 20, 10));
    QVERIFY(t.PulsarRaton(BotonRaton::Izquierdo, 20, 30));
    QCOMPARE(Usadas(t.Lineas()), (QStringList{"1: 10 10 20 10", "3: 20 30 20 30"}));
    const Dibujo guardado = t.Contenido();

    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("dibujo.txt"));
    QVERIFY(TextoFichero::EscribirLineas(ruta, FicheroDibujo::Escribir(guardado)));
    t.PulsarBoton(Boton::Limpiar);
    // With the board empty here, what the later checks find can only come from the file.
    QCOMPARE(t.Contenido(), Dibujo{});
    const auto leido = FicheroDibujo::Leer(ruta);
    QVERIFY(leido);
    t.Cargar(*leido);

    // Every element in its slot; radii come back to seven significant digits.
    QCOMPARE(t.Lineas(), guardado.Lineas);
    // Circles are compared as text, not with guardado, because the third radius changes on the
    // way: the square root of 40 is about 6.3245553 and is written as 6.324555.
    QCOMPARE(Usados(t.Circulos()),
             (QStringList{"1: 50 50 10", QStringLiteral("2: 60 60 ") + N(std::sqrt(8.0f)),
                          QStringLiteral("3: 70 70 ") + N(6.324555f)}));
    // Confirms that this radius did lose digits, so the comparison above really exercises the
    // rounding.
    QVERIFY(guardado.Circulos(3).Radio != 6.324555f);
    for (int slot = 1; slot <= 3; ++slot) {
        QCOMPARE(t.Circulos()(slot).Grosor, qint16{2});
        QCOMPARE(t.Circulos()(slot).Estado, qint16{1});
    }
}

void TstFicheroDibujo::separadores_data() {
    QTest::addColumn<QLocale>("escribe");
    QTest::addColumn<QLocale>("lee");
    QTest::addColumn<QString>("radio");
    const QLocale coma(QLocale::Spanish, QLocale::Spain);
    const QLocale punto(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("\",\" read under \".\"") << coma << punto << "2,828427";
    QTest::newRow("\".\" read under \",\"") << punto << coma << "2.828427";
    QTest::newRow("\",\" under \",\"") << coma << coma << "2,828427";
    QTest::newRow("\".\" under \".\"") << punto << punto << "2.828427";
}

void TstFicheroDibujo::separadores() {
    QFETCH(QLocale, escribe);
    QFETCH(QLocale, lee);
    QFETCH(QString, radio);
    Dibujo d;
    // These values are exact in single precision and fit in seven digits, so the drawing read back
    // can equal d. 1234.5 is large enough to reveal a group separator.
    d.Lineas.Fijar(1, L(12.5f, 0.25f, 98, 1234.5f));
    d.Circulos.Fijar(1, C(20, 20, std::sqrt(8.0f)));

    QLocale::setDefault(escribe);
    const QStringList escrito = FicheroDibujo::Escribir(d);
    // Circles start after the 350 line entries: slot number at 350, pen at 351, centre at 352 and
    // 353, radius at 354.
    QCOMPARE(escrito[354], radio);
    // Index 5 is Y2 of slot 1, after the slot number, pen, X1, Y1 and X2.
    QCOMPARE(escrito[5], QString(QStringLiteral("1234") + escribe.decimalPoint() + u'5'));

    QLocale::setDefault(lee);
    QCOMPARE(FicheroDibujo::Interpretar(escrito), d);
}

void TstFicheroDibujo::interpretar_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<QString>("slot1");
    const QString tal = QStringLiteral("2 10 20 30 20 1");
    // Refused rows leave slot1 out, because interpretar returns before comparing it.
    const auto fila = [](const char* nombre, int indice, const QString& texto, bool valido,
                         const QString& slot1 = {}) {
        QTest::newRow(nombre) << indice << texto << valido << slot1;
    };
    // An index of -1 keeps the lines as written, 650 appends one, -2 drops the last, -3 all.
    fila("as written", -1, {}, true, tal);
    fila("lines after 650 are not read", 650, "basura", true, tal);
    fila("649 lines", -2, {}, false);
    fila("no lines", -3, {}, false);
    // Position alone decides the slot, so a word in place of its number changes nothing.
    fila("the slot number is not checked", 0, "siete", true, tal);
    // The integer fields, pen and state, are read leniently: 2.5 becomes 2, 3.5 becomes 4,
    // trailing text is dropped and a word counts as 0. Overflow is still refused: 40000 is above
    // 32767, the largest qint16.
    fila("integer: a half to even", 1, "2.5", true, "2 10 20 30 20 1");
    fila("integer: a half up to even", 1, "3.5", true, "4 10 20 30 20 1");
    fila("integer: the number it begins with", 1, " 5 pixeles", true, "5 10 20 30 20 1");
    fila("integer: no number gives 0", 6, "uno", true, "2 10 20 30 20 0");
    fila("integer: a comma ends the number", 1, "3,9", true, "3 10 20 30 20 1");
    fila("integer beyond 16 bits", 1, "40000", false);
    // Coordinates and radii are read strictly: apart from blanks at the ends, the whole text must
    // be one finite number. A comma is a decimal point here, whereas in an integer field it ends
    // the number.
    fila("decimal with the other separator", 2, "10,5", true, "2 10.5 20 30 20 1");
    fila("decimal with blanks around", 3, " 21 ", true, "2 10 21 30 20 1");
    fila("decimal with an exponent", 4, "1.5E+01", true, "2 10 20 15 20 1");
    fila("decimal: a word", 2, "diez", false);
    fila("decimal: empty", 5, "", false);
    fila("decimal: trailing letters", 2, "12abc", false);
    fila("decimal: group separator", 2, "1,234.5", false);
    fila("decimal: not a number", 3, "nan", false);
    fila("decimal: infinite", 3, "inf", false);
    // 1e39 fits a double but exceeds the largest single, about 3.4e38.
    fila("decimal beyond single precision", 4, "1e39", false);
    fila("a circle's radius that is not a number", 354, "x", false);
    // A state of -1 overrides the rest of the slot: the text still says 2 10 20 30 20, but those
    // fields come out as -1.
    fila("a free slot holds -1 in every field", 6, "-1", true, "-1 -1 -1 -1 -1 -1");
}

void TstFicheroDibujo::interpretar() {
    QFETCH(int, indice);
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QFETCH(QString, slot1);
    QStringList lineas = FicheroDibujo::Escribir(Muestra());
    // Index 650 needs its own branch ahead of the general one, since it is one past the end of the
    // list.
    if (indice == -2)
        lineas.removeLast();
    else if (indice == -3)
        lineas.clear();
    else if (indice == 650)
        lineas << texto;
    else if (indice >= 0)
        lineas[indice] = texto;

    const auto leido = FicheroDibujo::Interpretar(lineas);
    QCOMPARE(leido.has_value(), valido);
    if (!valido)
        return;
    QCOMPARE(Slot1(leido->Lineas), slot1);
    QCOMPARE(leido->Circulos, Muestra().Circulos);
}

void TstFicheroDibujo::leer() {
    QTemporaryDir carpeta;
    const QString bueno = carpeta.filePath(QStringLiteral("bueno.txt"));
    QVERIFY(TextoFichero::EscribirLineas(bueno, FicheroDibujo::Escribir(Muestra())));
    QCOMPARE(FicheroDibujo::Leer(bueno), Muestra());

    QVERIFY(!FicheroDibujo::Leer(carpeta.filePath(QStringLiteral("no-existe.txt"))));

    // Its first 650 lines are a good drawing, but no drawing is that large.
    const QString grande = carpeta.filePath(QStringLiteral("grande.txt"));
    // The extra line alone is LimiteEjercicio characters long, so the whole file is past that
    // count. Interpretar ignores lines after 650, so the refusal has to come from the size.
    QVERIFY(TextoFichero::EscribirLineas(grande, FicheroDibujo::Escribir(Muestra()) << QString(
                                                     TextoFichero::LimiteEjercicio, u'x')));
    QVERIFY(!FicheroDibujo::Leer(grande));
}

void TstFicheroDibujo::escribirDecimal_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("valor");
    QTest::addColumn<QString>("texto");
    const QLocale coma(QLocale::Spanish, QLocale::Spain);
    const QLocale punto(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("whole") << coma << 48.0f << "48";
    QTest::newRow("negative") << coma << -1.0f << "-1";
    QTest::newRow("zero") << punto << 0.0f << "0";
    QTest::newRow("seven digits, \",\"") << coma << std::sqrt(8.0f) << "2,828427";
    QTest::newRow("seven digits, \".\"") << punto << std::sqrt(8.0f) << "2.828427";
    QTest::newRow("shortest form of a single") << punto << 0.1f << "0.1";
    QTest::newRow("no group separator") << punto << 1234.5f << "1234.5";
    // Eight digits are cut to seven by rounding: 59.776536 gives 59.77654.
    QTest::newRow("height of the designed board") << punto << 59.776536f << "59.77654";
}

void TstFicheroDibujo::escribirDecimal() {
    QFETCH(QLocale, locale);
    QFETCH(float, valor);
    QFETCH(QString, texto);
    // Escribir is given no locale; it takes the separator from the default one.
    QLocale::setDefault(locale);
    QCOMPARE(Decimales::Escribir(valor), texto);
}

void TstFicheroDibujo::leerDecimal_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<double>("valor");
    const QLocale coma(QLocale::Spanish, QLocale::Spain);
    const QLocale punto(QLocale::English, QLocale::UnitedStates);
    // Either separator is a decimal point under either locale, so 1.234 is not read as a grouped
    // 1234. Two separators in one text are refused, as 1.234,5 and 1.2.3 show below.
    QTest::newRow("\".\" under \",\" is a decimal point") << coma << "1.234" << true << 1.234;
    QTest::newRow("\",\" under \".\" is a decimal point") << punto << "1,234" << true << 1.234;
    QTest::newRow("regional") << coma << "-0,5" << true << -0.5;
    QTest::newRow("blanks around") << punto << "  2 " << true << 2.0;
    QTest::newRow("grouped thousands") << coma << "1.234,5" << false << 0.0;
    QTest::newRow("two separators") << punto << "1.2.3" << false << 0.0;
    QTest::newRow("empty") << punto << "" << false << 0.0;
    QTest::newRow("beyond double") << punto << "1e400" << false << 0.0;
}

void TstFicheroDibujo::leerDecimal() {
    QFETCH(QLocale, locale);
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QFETCH(double, valor);
    QLocale::setDefault(locale);
    const auto leido = Decimales::Leer(texto);
    QCOMPARE(leido.has_value(), valido);
    // Refused rows carry a filler 0.0, and their empty result must not be dereferenced.
    if (valido)
        QCOMPARE(*leido, valor);
}

void TstFicheroDibujo::coordenada_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("valor");
    QTest::addColumn<QString>("texto");
    const QLocale coma(QLocale::Spanish, QLocale::Spain);
    const QLocale punto(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("a half, \",\"") << coma << 0.5f << "0,50";
    QTest::newRow("a half, \".\"") << punto << 0.5f << "0.50";
    // Coordenada always keeps two decimals, so 98.996 rounds to 99.00, while Escribir drops
    // trailing zeros.
    QTest::newRow("rounded to two decimals") << punto << 98.996f << "99.00";
    QTest::newRow("zero") << coma << 0.0f << "0,00";
    QTest::newRow("no group separator") << punto << 1234.5f << "1234.50";
}

void TstFicheroDibujo::coordenada() {
    QFETCH(QLocale, locale);
    QFETCH(float, valor);
    QFETCH(QString, texto);
    QLocale::setDefault(locale);
    QCOMPARE(Decimales::Coordenada(valor), texto);
}

QTEST_GUILESS_MAIN(TstFicheroDibujo)
#include "tst_ficherodibujo.moc"
