/*
 * Tests how the program settles on its language: from the system's locale, from the command line
 * and from a remembered setting. Most tests are tables of rows, each run as a case of its own
 * against Idioma or Argumentos. The tests of the settings work on an ini file in a temporary
 * folder of their own, so no case depends on another or touches the user's settings.
 */
#include "base/Argumentos.h"
#include "base/Idioma.h"
#include "common/FallosReales.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// QTest stores column values by meta type, so this lets the expected options be a column.
Q_DECLARE_METATYPE(Argumentos::Opciones)

class TstIdioma : public QObject {
    Q_OBJECT
private slots:
    // QTest calls the slot ending in _data first, then runs its partner once for each row; the two
    // names must keep matching.
    void delSistema_data();
    void delSistema();
    void argumentos_data();
    void argumentos();
    void elegido_data();
    void elegido();
    void recordado();
    void noSeRecuerda_data();
    void noSeRecuerda();
    void nombresPropios();
};

// Territory, encoding, variant and letter case make no difference; a language without a match
// falls back to Spanish.
void TstIdioma::delSistema_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("idioma");
    QTest::newRow("catalan") << "ca_ES.UTF-8"
                             << "ca";
    QTest::newRow("valenciano, POSIX") << "ca_ES@valencia"
                                       << "ca";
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
    QTest::newRow("mayusculas") << "GL-ES"
                                << "gl";
    QTest::newRow("espanol") << "es_ES.UTF-8"
                             << "es";
    // English can be asked for or remembered, as the tables below show, yet an English system gets
    // Spanish.
    QTest::newRow("ingles") << "en_US.UTF-8"
                            << "es";
    QTest::newRow("frances") << "fr_FR"
                             << "es";
    QTest::newRow("checo, que empieza como catalan") << "cs_CZ"
                                                     << "es";
    // "cat" begins with "ca", so a test of the first two letters alone would wrongly give Catalan.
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

// Only our options, each with its value, and only the program's languages: anything else is
// refused at its place, so a mistyped language is never passed over in silence.
void TstIdioma::argumentos_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<Argumentos::Opciones>("opciones");
    QTest::addColumn<int>("mal"); // the argument refused, 0 for none
    // Builds the expected options; {} stands for an option not given. The values follow the order
    // of the struct's fields, so reordering those breaks the rows.
    const auto con = [](std::optional<QString> datos, std::optional<QString> idioma,
                        bool ayuda = false, bool version = false) {
        return Argumentos::Opciones{std::move(datos), std::move(idioma), ayuda, version};
    };
    QTest::newRow("nada") << QStringList() << con({}, {}) << 0;
    QTest::newRow("idioma") << QStringList{"--idioma", "eu"} << con({}, "eu") << 0;
    QTest::newRow("idioma con =") << QStringList{"--idioma=ca"} << con({}, "ca") << 0;
    // The two ways of writing an option count as the same one: "ca" comes first, "gl" replaces it.
    QTest::newRow("el ultimo manda")
        << QStringList{"--idioma", "ca", "--idioma=gl"} << con({}, "gl") << 0;
    QTest::newRow("datos e idioma")
        << QStringList{"--datos", "/srv/clase", "--idioma", "en"} << con("/srv/clase", "en") << 0;
    // Only the first = separates name from value, so a folder may have one in its name.
    QTest::newRow("datos con =") << QStringList{"--datos=/srv/a=b"} << con("/srv/a=b", {}) << 0;
    QTest::newRow("ayuda y version")
        << QStringList{"--help", "--version"} << con({}, {}, true, true) << 0;
    // Places count from the program at 0, and a bad value is reported at its option: "--idioma" is
    // 1 and "xx" is 2, so 1 is expected. In rows with a refusal the options column is not
    // compared.
    QTest::newRow("idioma desconocido") << QStringList{"--idioma", "xx"} << con({}, {}) << 1;
    QTest::newRow("idioma en mayusculas") << QStringList{"--idioma=EN"} << con({}, {}) << 1;
    // The valid pair takes places 1 and 2, so the option lacking its value is at 3.
    QTest::newRow("idioma sin valor")
        << QStringList{"--datos", "/a", "--idioma"} << con({}, {}) << 3;
    // An empty value is refused, not taken as if the option had been left out.
    QTest::newRow("idioma vacio") << QStringList{"--idioma="} << con({}, {}) << 1;
    QTest::newRow("datos sin carpeta") << QStringList{"--datos"} << con({}, {}) << 1;
    QTest::newRow("opcion desconocida")
        << QStringList{"--idioma", "ca", "--color"} << con({}, {}) << 3;
    QTest::newRow("palabra suelta") << QStringList{"alumno"} << con({}, {}) << 1;
}

void TstIdioma::argumentos() {
    QFETCH(QStringList, argumentos);
    QFETCH(Argumentos::Opciones, opciones);
    QFETCH(int, mal);
    // The first argument is the program, never an option.
    const Resultado<Argumentos::Opciones> leidas =
        Argumentos::Leer(QStringList{"kaldovia"} + argumentos);
    // Place 0 is the program itself, which leaves 0 free to mean that nothing is refused.
    if (mal)
        QCOMPARE(leidas, Resultado<Argumentos::Opciones>(Fallo::NoValido, mal));
    else
        QCOMPARE(leidas, opciones);
}

void TstIdioma::elegido_data() {
    QTest::addColumn<QString>("pedido"); // on the command line; empty for none
    QTest::addColumn<QString>("recordado");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("idioma");
    QTest::newRow("el sistema, sin nada mas") << ""
                                              << ""
                                              << "gl_ES"
                                              << "gl";
    QTest::newRow("lo recordado antes que el sistema") << ""
                                                       << "en"
                                                       << "ca_ES"
                                                       << "en";
    // Spanish is also the fallback, so a remembered "es" must be told apart from nothing
    // remembered; otherwise the Catalan system would win here.
    QTest::newRow("espanol recordado en un sistema catalan") << ""
                                                             << "es"
                                                             << "ca_ES"
                                                             << "es";
    QTest::newRow("lo pedido antes que lo recordado") << "eu"
                                                      << "en"
                                                      << "ca_ES"
                                                      << "eu";
    // An unknown remembered code is passed over and the system is still asked, instead of going
    // straight to Spanish.
    QTest::newRow("recordado desconocido") << ""
                                           << "xx"
                                           << "eu_ES"
                                           << "eu";
    QTest::newRow("nada conocido") << ""
                                   << "xx"
                                   << "fr_FR"
                                   << "es";
}

void TstIdioma::elegido() {
    QFETCH(QString, pedido);
    QFETCH(QString, recordado);
    QFETCH(QString, locale);
    QFETCH(QString, idioma);
    QTemporaryDir carpeta;
    QSettings ajustes(carpeta.filePath("ajustes.ini"), QSettings::IniFormat);
    // With nothing remembered the key stays absent, rather than present with an empty value.
    if (!recordado.isEmpty())
        ajustes.setValue("idioma", recordado);
    const std::optional<QString> opcion = pedido.isEmpty() ? std::nullopt : std::optional(pedido);
    QCOMPARE(Idioma::Elegido(opcion, &ajustes, locale), idioma);
    // Having no settings at all must give the same answer as settings without the key.
    if (recordado.isEmpty())
        QCOMPARE(Idioma::Elegido(opcion, nullptr, locale), idioma);
}

// The choice outlives the session: a later one reads it from the file.
void TstIdioma::recordado() {
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath("ajustes.ini");
    {
        // The block destroys this object before the next is made, and its destructor writes out
        // any pending change.
        QSettings ajustes(fichero, QSettings::IniFormat);
        QVERIFY(Idioma::Recordar(&ajustes, "eu"));
    }
    const QSettings despues(fichero, QSettings::IniFormat);
    // The Catalan locale would give "ca", so "eu" can come only from the remembered choice.
    QCOMPARE(Idioma::Elegido(std::nullopt, &despues, "ca_ES"), QStringLiteral("eu"));
}

// A choice that cannot be written says so, and the file stays as it was: one made immutable,
// and a folder where no file can be made (as a read-only home).
void TstIdioma::noSeRecuerda_data() {
    QTest::addColumn<bool>("fichero"); // the file is there, immutable; else its folder is
    QTest::newRow("fichero inmutable") << true;
    QTest::newRow("carpeta inmutable") << false;
}

void TstIdioma::noSeRecuerda() {
    QFETCH(bool, fichero);
    QVERIFY(!Idioma::Recordar(nullptr, "ca"));
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("ajustes.ini");
    if (fichero) {
        QSettings antes(ruta, QSettings::IniFormat);
        // Written before the file is made immutable, and different from the "ca" tried later, so
        // the contents tell which of the two stayed.
        QVERIFY(Idioma::Recordar(&antes, "gl"));
    }
    // Declared after the temporary folder, so it is destroyed before the folder is removed.
    const FallosReales::Inmutable fijo(fichero ? ruta : carpeta.path());
    // Without the immutable flag the write below could succeed and the test would fail for no
    // fault of Idioma.
    if (!fijo.Hecho())
        QSKIP("chattr +i needs root");
    {
        QSettings ajustes(ruta, QSettings::IniFormat);
        QVERIFY(!Idioma::Recordar(&ajustes, "ca"));
    }
    // Read from the file itself: QSettings keeps what it was given for the whole program.
    QFile escrito(ruta);
    // With an immutable folder there must be no file: opening fails, nothing is read, and both
    // comparisons expect false.
    QCOMPARE(escrito.open(QIODevice::ReadOnly), fichero);
    QCOMPARE(escrito.readAll().contains("idioma=gl"), fichero);
}

void TstIdioma::nombresPropios() {
    const QStringList nombres = {"Español", "Català", "Galego", "Euskara", "English"};
    QStringList dados;
    for (const QString& codigo : Idioma::Codigos)
        dados << Idioma::NombrePropio(codigo);
    // Compares the order too: the codes must run Spanish, Catalan, Galician, Basque, English.
    QCOMPARE(dados, nombres);
    QCOMPARE(Idioma::Codigos.first(), Idioma::Espanol);
    // A code outside the list gives an empty name.
    QVERIFY(Idioma::NombrePropio("fr").isEmpty());
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstIdioma)
#include "tst_idioma.moc"
