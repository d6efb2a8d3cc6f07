/*
 * Checks how the interface language is settled. One table gives the language that a locale name
 * alone leads to. Another sets command-line options against a remembered setting and the locale,
 * in that order of precedence, with Spanish when none of them yields a known code. The remaining
 * tests store a choice and read it back through a second settings object, and compare the list of
 * codes with the names shown for them. Settings go to an INI file in a temporary folder, so a run
 * never touches those of the user.
 */
#include "base/Idioma.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs each private slot as a test, in the order declared. A slot ending in _data fills
// the table for its namesake, which then runs once a row; the column names and types must match
// its QFETCH lines.
class TstIdioma : public QObject {
    Q_OBJECT
private slots:
    void delSistema_data();
    void delSistema();
    void elegido_data();
    void elegido();
    void recordado();
    void nombresPropios();
};

void TstIdioma::delSistema_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("idioma");
    QTest::newRow("catalan") << "ca_ES.UTF-8"
                             << "ca";
    QTest::newRow("valenciano, POSIX") << "ca_ES@valencia"
                                       << "ca";
    // The language may end at "_" or at "-", so both spellings of the Valencian locale give ca.
    QTest::newRow("valenciano, BCP 47") << "ca-ES-valencia"
                                        << "ca";
    QTest::newRow("catalan de Andorra") << "ca_AD"
                                        << "ca";
    QTest::newRow("gallego") << "gl_ES"
                             << "gl";
    QTest::newRow("euskera") << "eu_ES.UTF-8"
                             << "eu";
    QTest::newRow("euskera, solo la lengua") << "eu"
                                             << "eu";
    // Case does not count on the way in, and the code comes out in lower case.
    QTest::newRow("mayusculas") << "GL-ES"
                                << "gl";
    QTest::newRow("espanol") << "es_ES.UTF-8"
                             << "es";
    // English can be remembered or asked for by option, as elegido_data shows, but an English
    // locale does not select it.
    QTest::newRow("ingles") << "en_US.UTF-8"
                            << "es";
    QTest::newRow("frances") << "fr_FR"
                             << "es";
    QTest::newRow("checo, que empieza como catalan") << "cs_CZ"
                                                     << "es";
    // The whole language part has to match: comparing just the first two letters would take "cat"
    // for ca.
    QTest::newRow("lengua de tres letras") << "cat_ES"
                                           << "es";
    QTest::newRow("C") << "C"
                       << "es";
    QTest::newRow("vacio") << ""
                           << "es";
}

void TstIdioma::delSistema() {
    QFETCH(QString, locale);
    QFETCH(QString, idioma);
    QCOMPARE(Idioma::DelSistema(locale), idioma);
}

void TstIdioma::elegido_data() {
    QTest::addColumn<QStringList>("opciones");
    QTest::addColumn<QString>("recordado");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("idioma");
    QTest::newRow("el sistema, sin nada mas") << QStringList() << ""
                                              << "gl_ES"
                                              << "gl";
    QTest::newRow("lo recordado antes que el sistema") << QStringList() << "en"
                                                       << "ca_ES"
                                                       << "en";
    // A remembered es is a choice like any other. Treated as the mere default, it would lose to
    // the Catalan locale.
    QTest::newRow("espanol recordado en un sistema catalan") << QStringList() << "es"
                                                             << "ca_ES"
                                                             << "es";
    QTest::newRow("la opcion antes que lo recordado") << QStringList{"--idioma", "eu"} << "en"
                                                      << "ca_ES"
                                                      << "eu";
    QTest::newRow("la opcion con =") << QStringList{"--idioma=ca"} << ""
                                     << "es_ES"
                                     << "ca";
    // The two spellings can be mixed, and the later one wins: ca is read first, then gl replaces
    // it.
    QTest::newRow("la ultima opcion") << QStringList{"--idioma", "ca", "--idioma=gl"} << ""
                                      << "es_ES"
                                      << "gl";
    QTest::newRow("entre otras opciones") << QStringList{"--datos", "/tmp", "--idioma", "en"} << ""
                                          << "es_ES"
                                          << "en";
    // An unknown value passes the decision to the next source, here the remembered gl, and not
    // straight to the locale's ca.
    QTest::newRow("opcion desconocida") << QStringList{"--idioma", "fr"} << "gl"
                                        << "ca_ES"
                                        << "gl";
    // With nothing after it, the option counts as not given, and the locale decides.
    QTest::newRow("opcion sin valor") << QStringList{"--idioma"} << ""
                                      << "eu_ES"
                                      << "eu";
    QTest::newRow("recordado desconocido") << QStringList() << "xx"
                                           << "eu_ES"
                                           << "eu";
    QTest::newRow("nada conocido") << QStringList{"--idioma=fr"} << "xx"
                                   << "fr_FR"
                                   << "es";
}

void TstIdioma::elegido() {
    QFETCH(QStringList, opciones);
    QFETCH(QString, recordado);
    QFETCH(QString, locale);
    QFETCH(QString, idioma);
    // Declared before the settings so that it is destroyed after them: QSettings writes its
    // pending changes on destruction, when the folder must still exist.
    QTemporaryDir carpeta;
    QSettings ajustes(carpeta.filePath("ajustes.ini"), QSettings::IniFormat);
    // An empty column means that nothing was ever remembered, so the key is left out and not
    // stored empty.
    if (!recordado.isEmpty())
        ajustes.setValue("idioma", recordado);
    // The first argument is the program, never an option.
    QCOMPARE(Idioma::Elegido(QStringList{"kaldovia"} + opciones, ajustes, locale), idioma);
}

// The choice outlives the session: a later one reads it from the file.
void TstIdioma::recordado() {
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath("ajustes.ini");
    {
        // The inner block ends this object's life, which flushes the choice to the file before the
        // next one opens it.
        QSettings ajustes(fichero, QSettings::IniFormat);
        Idioma::Recordar(ajustes, "eu");
    }
    const QSettings despues(fichero, QSettings::IniFormat);
    // The locale would give ca, so eu can only come from the stored choice.
    QCOMPARE(Idioma::Elegido({"kaldovia"}, despues, "ca_ES"), QStringLiteral("eu"));
}

void TstIdioma::nombresPropios() {
    // Compared as a whole list, so this fixes both the number and the order of Idioma::Codigos. A
    // new language needs its name here, in the same position.
    const QStringList nombres = {"Español", "Català", "Galego", "Euskara", "English"};
    QStringList dados;
    for (const QString& codigo : Idioma::Codigos)
        dados << Idioma::NombrePropio(codigo);
    QCOMPARE(dados, nombres);
    QCOMPARE(Idioma::Codigos.first(), Idioma::Espanol);
    QVERIFY(Idioma::NombrePropio("fr").isEmpty());
}

QTEST_GUILESS_MAIN(TstIdioma)
#include "tst_idioma.moc"
