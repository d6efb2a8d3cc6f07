/*
 * Checks the text file routines, the number parsing and the store of numbered slots, mostly with
 * tables: a slot ending in _data fills the rows and the slot of the same name runs once for each.
 * Expected values are written out as exact bytes or numbers, so a change of encoding, line ending
 * or rounding shows up. Slots that touch the disk work in temporary folders that go when the slot
 * ends, and no state passes from one slot to another. No window is needed.
 */
#include "base/Numeros.h"
#include "base/Ranuras.h"
#include "base/TextoFichero.h"
#include "common/FallosReales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TstToolkit : public QObject {
    Q_OBJECT
private slots:
    void partirLineas_data();
    void partirLineas();
    void codigo1252_data();
    void codigo1252();
    void escribirYLeer();
    void escribirFallaSinCarpeta();
    void escribirNoSigueEnlaces_data();
    void escribirNoSigueEnlaces();
    void leerHastaElLimite_data();
    void leerHastaElLimite();
    void numeroInicial_data();
    void numeroInicial();
    void redondearPar_data();
    void redondearPar();
    void esNumero_data();
    void esNumero();
    void ranuras();
};

void TstToolkit::partirLineas_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("lineas");
    // No text gives no lines, not one empty line.
    QTest::newRow("vacio") << QString() << QStringList();
    QTest::newRow("crlf") << "A\r\nB\r\n" << QStringList{"A", "B"};
    QTest::newRow("solo cr") << "A\rB\r" << QStringList{"A", "B"};
    QTest::newRow("solo lf") << "A\nB\n" << QStringList{"A", "B"};
    // The last line counts with or without an ending, and an ending at the very end adds no empty
    // line after it.
    QTest::newRow("ultima sin fin") << "A\r\nB" << QStringList{"A", "B"};
    QTest::newRow("linea vacia en medio") << "A\r\n\r\nB\r\n" << QStringList{"A", "", "B"};
    // Only CR followed by LF is a single ending. Here LF ends "A", CR then ends an empty line, and
    // "B" is left as the third.
    QTest::newRow("lf cr son dos finales") << "A\n\rB" << QStringList{"A", "", "B"};
}

void TstToolkit::partirLineas() {
    QFETCH(QString, texto);
    QFETCH(QStringList, lineas);
    QCOMPARE(TextoFichero::PartirLineas(texto), lineas);
}

void TstToolkit::codigo1252_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Pieza 1" << QByteArray("Pieza 1");
    // The literal is cut after \xD1 because a hex escape takes in every hex digit that follows:
    // the "a" of "and" would become part of it.
    QTest::newRow("acentos") << u"Ñandú ÁÉÍÓÚ ü"_qs
                             << QByteArray("\xD1"
                                           "and\xFA \xC1\xC9\xCD\xD3\xDA \xFC");
    // These characters have codes from 0x80 to 0x9F, where Latin-1 has control codes, so this row
    // tells the two encodings apart.
    QTest::newRow("euro y comillas") << u"€ “x” …"_qs << QByteArray("\x80 \x93x\x94 \x85");
}

void TstToolkit::codigo1252() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(TextoFichero::Codificar(texto), bytes);
    QCOMPARE(TextoFichero::Decodificar(bytes), texto);
    QVERIFY(TextoFichero::EsCodificable(texto));
}

void TstToolkit::escribirYLeer() {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("f.txt");
    QVERIFY(TextoFichero::EscribirLineas(ruta, {u"Ñu"_qs, "", "3"}));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Read raw, not through LeerLineas, so that a fault shared by writer and reader cannot cancel
    // out. Ñ is the single byte D1, the empty line is a bare CR LF, and the last line has its
    // ending too.
    QCOMPARE(f.readAll(), QByteArray("\xD1u\r\n\r\n3\r\n"));
    QCOMPARE(TextoFichero::LeerLineas(ruta), std::optional<QStringList>({u"Ñu"_qs, "", "3"}));
    QVERIFY(!TextoFichero::EsCodificable(u"ĉ"_qs));
    // A missing file gives no value at all, which a caller can tell from the empty list of an
    // empty file.
    QVERIFY(!TextoFichero::LeerLineas(dir.filePath("no.txt")).has_value());
}

void TstToolkit::escribirFallaSinCarpeta() {
    QTemporaryDir dir;
    // The folder "falta" does not exist, and writing reports failure.
    QVERIFY(!TextoFichero::EscribirLineas(dir.filePath("falta/f.txt"), {"1"}));
    // A folder where the file should go cannot be replaced, and stays as it was.
    QVERIFY(QDir(dir.path()).mkdir("carpeta.txt"));
    QVERIFY(!TextoFichero::EscribirLineas(dir.filePath("carpeta.txt"), {"1"}));
    QVERIFY(QFileInfo(dir.filePath("carpeta.txt")).isDir());
    // Nor is a FIFO: only a regular file is replaced.
    const QString fifo = dir.filePath("fifo.txt");
    QVERIFY(FallosReales::Fifo(fifo));
    // Opening a FIFO for writing normally blocks until someone reads it, so the call has to refuse
    // by the kind of file and return.
    QVERIFY(!TextoFichero::EscribirLineas(fifo, {"1"}));
    QVERIFY(QFileInfo::exists(fifo) && !QFileInfo(fifo).isFile());
}

void TstToolkit::escribirNoSigueEnlaces_data() {
    QTest::addColumn<QByteArray>("destino"); // the bytes of the link's target; null: it is missing
    QTest::newRow("a un fichero") << QByteArray("fuera\r\n");
    // The null array survives the trip through the table and is what the slot tests with isNull;
    // an empty but not null one would mean a target that exists with no bytes.
    QTest::newRow("roto") << QByteArray();
}

// A link in the folder, to a file elsewhere: writing over it neither changes nor makes the
// file it points to, and the link stays.
void TstToolkit::escribirNoSigueEnlaces() {
    QFETCH(QByteArray, destino);
    QTemporaryDir carpeta;
    QTemporaryDir fuera;
    const QString objetivo = fuera.filePath("otro.txt");
    const QString enlace = carpeta.filePath("f.txt");
    if (!destino.isNull())
        QVERIFY(TextoFichero::EscribirBytes(objetivo, destino));
    // QFile::link takes the target first and the link's own name second. It also makes the link
    // when the target is missing, as the "roto" row needs.
    QVERIFY(QFile::link(objetivo, enlace));

    QVERIFY(!TextoFichero::EscribirLineas(enlace, {"1"}));
    QCOMPARE(QFileInfo(enlace).symLinkTarget(), objetivo);
    // This is the line that catches an empty file made through the broken link: the comparison of
    // bytes below treats null and empty arrays as equal.
    QCOMPARE(QFile::exists(objetivo), !destino.isNull());
    QCOMPARE(TextoFichero::LeerBytes(objetivo).value_or(QByteArray()), destino);
}

void TstToolkit::leerHastaElLimite_data() {
    QTest::addColumn<qint64>("tamano");
    QTest::addColumn<bool>("leido");
    QTest::newRow("vacio") << qint64(0) << true;
    // The limit is inclusive: a file of exactly LimiteEjercicio bytes is read, and one byte more
    // is refused.
    QTest::newRow("justo el limite") << TextoFichero::LimiteEjercicio << true;
    QTest::newRow("un byte mas") << TextoFichero::LimiteEjercicio + 1 << false;
    QTest::newRow("100 MB") << qint64(100) * 1024 * 1024 << false;
}

void TstToolkit::leerHastaElLimite() {
    QFETCH(qint64, tamano);
    QFETCH(bool, leido);
    QTemporaryDir dir;
    QFile f(dir.filePath("f.txt"));
    // resize extends the file without writing its content; the added part reads back as zero
    // bytes, which is what the expected array holds.
    QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(tamano));
    f.close();
    const auto bytes = TextoFichero::LeerBytes(f.fileName());
    QCOMPARE(bytes.has_value(), leido);
    // A refused file gives nothing, not its first bytes up to the limit.
    QCOMPARE(bytes.value_or(QByteArray()), leido ? QByteArray(tamano, '\0') : QByteArray());
    // Reading by lines keeps to the same limit as reading bytes.
    QCOMPARE(TextoFichero::LeerLineas(f.fileName()).has_value(), leido);
}

void TstToolkit::numeroInicial_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("coma");
    QTest::addColumn<double>("valor");
    QTest::newRow("entero") << "3" << false << 3.0;
    QTest::newRow("blancos delante") << "  2" << false << 2.0;
    QTest::newRow("signo") << "-12" << false << -12.0;
    QTest::newRow("fraccion") << "1.25" << false << 1.25;
    // The result must be the double nearest to 0.3. Working it out as 3 * 0.1 rounds twice and
    // gives 0.30000000000000004, which fails the exact comparison.
    QTest::newRow("fraccion redondeada una vez") << "0.3" << false << 0.3;
    // Thirty digits are more than a 64-bit integer can hold, so the digits cannot be gathered in
    // one before conversion.
    QTest::newRow("muchas cifras")
        << "123456789012345678901234567890" << false << 1.2345678901234568e29;
    QTest::newRow("texto detras") << "2abc" << false << 2.0;
    QTest::newRow("sin numero") << "abc" << false << 0.0;
    QTest::newRow("vacio") << "" << false << 0.0;
    // With the comma not admitted, reading stops there and gives 1; with it admitted, the same
    // text gives 1.5.
    QTest::newRow("coma corta") << "1,5" << false << 1.0;
    QTest::newRow("coma admitida") << "1,5" << true << 1.5;
    QTest::newRow("punto admitido con coma") << "1.5" << true << 1.5;
    // An Arabic-Indic three: a digit to Unicode, but not one that counts here, so the text has no
    // number and gives 0.
    QTest::newRow("digito no latino") << u"٣"_qs << false << 0.0;
}

void TstToolkit::numeroInicial() {
    QFETCH(QString, texto);
    QFETCH(bool, coma);
    QFETCH(double, valor);
    // Exactly: QCOMPARE would forgive the last digits.
    const double leido = Numeros::NumeroInicial(texto, coma);
    // Seventeen significant digits are enough to tell any two doubles apart, so the message shows
    // even a difference in the last bit.
    QVERIFY2(leido == valor, qPrintable(QString::number(leido, 'g', 17)));
}

void TstToolkit::redondearPar_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<double>("redondeado");
    // Halves go to the even neighbour: 2.5 down to 2 but 3.5 up to 4, where std::round would give
    // 3 and 4. Values off the half go to the nearest, as 1.4999 and 1.5001 show.
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("254.5") << 254.5 << 254.0;
    QTest::newRow("-0.5") << -0.5 << -0.0;
    QTest::newRow("1.4999") << 1.4999 << 1.0;
    QTest::newRow("1.5001") << 1.5001 << 2.0;
}

void TstToolkit::redondearPar() {
    QFETCH(double, valor);
    QFETCH(double, redondeado);
    QCOMPARE(Numeros::RedondearPar(valor), redondeado);
}

void TstToolkit::esNumero_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("numero");
    QTest::newRow("punto") << "1.5" << true;
    QTest::newRow("entero con blancos") << " 2 " << true;
    QTest::newRow("letras") << "abc" << false;
    QTest::newRow("vacio") << "" << false;
    // The whole text must be a number, blanks round it aside. NumeroInicial is laxer and takes the
    // 2 from "2abc".
    QTest::newRow("numero y letras") << "2s" << false;
}

void TstToolkit::esNumero() {
    QFETCH(QString, texto);
    QFETCH(bool, numero);
    QCOMPARE(Numeros::EsNumero(texto), numero);
}

namespace {

// The defaulted equality compares both fields, and lets whole stores be compared below. The test
// puts 1 in Estado for an element in use.
struct Elemento {
    qint16 Estado = Libre;
    qint16 valor = Libre;
    bool operator==(const Elemento&) const = default;
};

} // namespace

// A new element takes the lowest free slot; a full store says so and stores nothing; a slot
// outside the store is a caller's bug, not a failure.
void TstToolkit::ranuras() {
    Ranuras<Elemento, 3> ranuras;
    // Slots are numbered from 1, so three additions to the empty store return 1, 2 and 3, holding
    // 10, 20 and 30.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(ranuras.Anadir({1, qint16(10 * i)}), Resultado<int>(i));
    // A copy taken before the failing addition, to show afterwards that nothing in the store
    // changed.
    const Ranuras<Elemento, 3> llenas = ranuras;
    QCOMPARE(ranuras.Anadir({1, 40}), Resultado<int>(Fallo::SinSitio));
    QVERIFY(ranuras == llenas);
    QCOMPARE(ranuras.PrimeroLibre(), std::nullopt);
    ranuras.Liberar(2);
    QCOMPARE(ranuras.PrimeroLibre(), std::optional(2));
    // Freeing slot 2 moves nothing: 30 is still in slot 3, while 20 is no longer found.
    QCOMPARE(ranuras.Buscar([](const Elemento& e) { return e.valor == 30; }), std::optional(3));
    QCOMPARE(ranuras.Buscar([](const Elemento& e) { return e.valor == 20; }), std::nullopt);
    // The gap at 2 is filled again by the next addition.
    QCOMPARE(ranuras.Anadir({1, 50}), Resultado<int>(2));
    // Slots 0 and 4 lie just outside the range 1 to 3, one on each side; reading and writing both
    // throw.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ranuras(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ranuras.Fijar(4, {1, 1}));
}

QTEST_GUILESS_MAIN(TstToolkit)
#include "tst_toolkit.moc"
