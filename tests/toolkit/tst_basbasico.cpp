/*
 * Checks basBasico::ExisteFichero against real files in a temporary folder built afresh for each
 * row, where only a visible, regular file counts as existing, even a read-only one.
 */
#include "base/basBasico.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstBasBasico : public QObject {
    Q_OBJECT
private slots:
    void existeFichero_data();
    void existeFichero();
};

void TstBasBasico::existeFichero_data() {
    QTest::addColumn<QString>("relativa");
    QTest::addColumn<bool>("existe");
    QTest::newRow("fichero normal") << "normal.txt" << true;
    QTest::newRow("solo lectura") << "lectura.txt" << true;
    QTest::newRow("carpeta") << "carpeta" << false;
    QTest::newRow("oculto") << ".oculto.txt" << false;
    QTest::newRow("no existe") << "falta.txt" << false;
    QTest::newRow("dentro de un fichero") << "normal.txt/x.txt" << false;
    // The name before the null character is that of a file that does exist, so a check that
    // stopped reading at the null would wrongly answer true.
    QTest::newRow("caracter nulo") << QStringLiteral("normal.txt") + QChar(0) << false;
    QTest::newRow("ruta vacia") << "" << false;
}

void TstBasBasico::existeFichero() {
    QFETCH(QString, relativa);
    QFETCH(bool, existe);
    QTemporaryDir dir;
    for (const char* nombre : {"normal.txt", "lectura.txt", ".oculto.txt"}) {
        QFile f(dir.filePath(nombre));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("3\r\n");
    }
    // Permissions are cut only after the loop has written the file, since opening it for writing
    // needs them.
    QVERIFY(QFile::setPermissions(dir.filePath("lectura.txt"), QFile::ReadOwner));
    QVERIFY(QDir(dir.path()).mkdir("carpeta"));
    // The empty row must stay an empty path; joined to the folder it would test the folder itself.
    const QString ruta = relativa.isEmpty() ? QString() : dir.path() + u'/' + relativa;
    QCOMPARE(basBasico::ExisteFichero(ruta), existe);
}

QTEST_GUILESS_MAIN(TstBasBasico)
#include "tst_basbasico.moc"
