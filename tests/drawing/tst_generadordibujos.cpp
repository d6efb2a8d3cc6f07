/*
 * Checks the drawing generator from both ends: that its list still produces the shipped sample
 * files byte for byte, and that malformed lists are refused with the line at fault. The first test
 * runs the real list through LeerDibujos and Generar into a temporary directory; the second writes
 * small lists of its own and only reads them.
 */
#include "generar_dibujos/GeneradorDibujos.h"
#include "models/drawing/FicheroDibujo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstGeneradorDibujos : public QObject {
    Q_OBJECT
private slots:
    void muestrasAlDia();
    void lista_data();
    void lista();
};

namespace {

QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The drawings shipped in data/dibujo are what the generator writes now from its list.
void TstGeneradorDibujos::muestrasAlDia() {
    const auto muestras = GeneradorDibujos::LeerDibujos(QStringLiteral(KALDOVIA_DIBUJOS));
    QVERIFY(muestras && muestras->size() >= 3);
    QTemporaryDir dir;
    QVERIFY(GeneradorDibujos::Generar(*muestras, dir.path() + u'/'));
    const QDir hechos(dir.path()), enviados(QStringLiteral(KALDOVIA_DATOS "/dibujo"));
    const QStringList nombres = hechos.entryList(QDir::Files, QDir::Name);
    // Generar writes one file more than there are drawings.
    QCOMPARE(nombres.size(), muestras->size() + 1);
    // Both listings are sorted by name, so a surplus or missing shipped file fails here, before
    // any contents are compared.
    QCOMPARE(enviados.entryList(QDir::Files, QDir::Name), nombres);
    for (const QString& nombre : nombres)
        QCOMPARE(Bytes(hechos.filePath(nombre)), Bytes(enviados.filePath(nombre)));
    for (const GeneradorDibujos::Muestra& m : *muestras)
        QCOMPARE(FicheroDibujo::Leer(enviados.filePath(m.nombre + ".txt")), m.dibujo);
}

void TstGeneradorDibujos::lista_data() {
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<int>("lineas");
    QTest::addColumn<int>("circulos");
    QTest::newRow("linea y circulo")
        << QByteArray("# x\r\n\r\nA: L 0 0 10 10, C 50 50 4\r\n") << 1 << 1;
    QTest::newRow("elemento desconocido") << QByteArray("A: L 0 0 10 10, P 1 1\r\n") << -1 << -1;
    QTest::newRow("faltan numeros") << QByteArray("A: L 0 0 10\r\n") << -1 << -1;
    QTest::newRow("no es un numero") << QByteArray("A: C 1 x 3\r\n") << -1 << -1;
    QTest::newRow("sin nombre") << QByteArray(": C 1 1 3\r\n") << -1 << -1;
    // Builds 51 circles with radii 1 to 51, one more than the 50 slots; the last ends the line
    // instead of adding a comma.
    QByteArray llena("A: ");
    for (int i = 0; i < 51; ++i)
        llena += "C 50 50 " + QByteArray::number(i + 1) + (i < 50 ? ", " : "\r\n");
    QTest::newRow("mas de 50 circulos") << llena << -1 << -1;
}

void TstGeneradorDibujos::lista() {
    QFETCH(QByteArray, texto);
    QFETCH(int, lineas);
    QFETCH(int, circulos);
    QTemporaryDir dir;
    QFile f(dir.filePath("dibujos.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size());
    // Closing flushes the buffered text, which LeerDibujos needs to find on disk.
    f.close();
    const auto muestras = GeneradorDibujos::LeerDibujos(f.fileName());
    QCOMPARE(muestras.has_value(), lineas >= 0);
    if (!muestras) {
        QCOMPARE(muestras.fallo(), Fallo::NoValido);
        // Each refused text is a single line, so its count of line breaks, 1, is also the number
        // of the faulty line.
        QCOMPARE(muestras.linea(), int(texto.count('\n')));
    }
    if (!muestras)
        return;
    const Dibujo& d = muestras->first().dibujo;
    // Slot 2 is counted too, so an element stored twice would give 2 instead of 1.
    QCOMPARE(int(d.Lineas.Ocupado(1)) + int(d.Lineas.Ocupado(2)), lineas);
    QCOMPARE(int(d.Circulos.Ocupado(1)) + int(d.Circulos.Ocupado(2)), circulos);
    // The list gives only the four coordinates; pen and state are filled in by the reader.
    QCOMPARE(d.Lineas(1), (Linea{0, 0, 10, 10, GrosorElemento, EnUso}));
}

QTEST_GUILESS_MAIN(TstGeneradorDibujos)
#include "tst_generadordibujos.moc"
