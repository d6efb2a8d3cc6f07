/*
 * Checks how a class's results are kept on disk: pupils' names as folder names, checks as lines of
 * text, records, hand-ins, reading the whole class and taking a pupil's work away. The tests that
 * touch the disk build a RegistroClase on a temporary folder or a small mounted disk, act through
 * it or put files there by hand with Poner, and compare both the returned result and the bytes
 * left behind. They share only constants, so none depends on what another left. Two of them start
 * the separate program cliente_registro, because the lock has to hold between processes.
 */
#include "base/TextoFichero.h"
#include "common/FallosReales.h"
#include "common/Ficheros.h"
#include "models/classroom/RegistroClase.h"

#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// The accents and the ordinal sign make the folder names go beyond ASCII. By name Ana comes before
// Luis, but by group 2.º A comes before 2.º B, so leerClase can tell the two orders apart.
const Alumno Ana{QStringLiteral("Ana Peña"), QStringLiteral("2.º B")};
const Alumno Luis{QStringLiteral("Luis Ríos"), QStringLiteral("2.º A")};
const QString Vistas = QStringLiteral("isometrico");
// One string is one line of the hand-in's file, so this drawing is kept as the bytes
// "1\r\n0\r\n2\r\n3\r\n".
const QStringList Dibujo = {"1", "0", "2", "3"};

// The date, time and window are fixed so that the written bytes can be compared exactly; with the
// current time, as cliente_registro uses, they would differ at every run.
Comprobacion Una(const QString& ejercicio, bool correcto, int mal = 0, int faltan = 0) {
    return {QDate(2027, 1, 2),
            QTime(10, 15, 30),
            QStringLiteral("isometrico"),
            ejercicio,
            correcto,
            mal,
            faltan};
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison proves
// that the file is there only when the expected bytes are not empty.
QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test calls the private slots in the order of their declaration and runs a slot once for each
// row of the slot with the same name and "_data". A renamed test therefore needs its data slot
// renamed with it, or QFETCH finds no columns.
class TstRegistroClase : public QObject {
    Q_OBJECT
private slots:
    void alumnos_data();
    void alumnos();
    void lineas_data();
    void lineas();
    void anotarYLeer();
    void lineasDanadas();
    void ventanaConNombreDePieza();
    void noEsUnRegistro_data();
    void noEsUnRegistro();
    void registroLleno();
    void entregar();
    void noEsUnaEntrega_data();
    void noEsUnaEntrega();
    void leerClase();
    void borrar();
    void discoLleno();
    void registroInmutable();
    void treintaProgramas();
    void cerrojoDeOtraMaquina();
};

// A pupil's folder is called "name (group)", so these rows are about what may stand in a name and
// a group for that folder to lead back to one pupil and stay inside the class's folder.
void TstRegistroClase::alumnos_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<bool>("valido");
    QTest::newRow("acentos y ordinal") << "Ana Peña"
                                       << "2.º B" << true;
    // The whole folder name is "Zoë (de Lugo) (1.º ESO A)". It can be split in one way only as
    // long as the group holds no parenthesis, which is why the row with "2.º (B)" is refused while
    // this one is taken.
    QTest::newRow("paréntesis en el nombre") << "Zoë (de Lugo)"
                                             << "1.º ESO A" << true;
    QTest::newRow("nombre vacío") << ""
                                  << "2.º B" << false;
    QTest::newRow("grupo vacío") << "Ana"
                                 << "" << false;
    QTest::newRow("sube de carpeta") << ".."
                                     << "2.º B" << false;
    // Joined to the class's folder as it stands, this name would climb out of it, because the
    // separators turn the dots into steps of a path.
    QTest::newRow("separador") << "Ana/../../x"
                               << "2.º B" << false;
    QTest::newRow("paréntesis en el grupo") << "Ana"
                                            << "2.º (B)" << false;
    QTest::newRow("blanco al final") << "Ana "
                                     << "2.º B" << false;
    QTest::newRow("blanco al principio") << "Ana"
                                         << " 2.º B" << false;
    QTest::newRow("punto al final") << "Ana"
                                    << "2.º B." << false;
    QTest::newRow("tabulador") << "Ana\tPeña"
                               << "2.º B" << false;
    QTest::newRow("fuera de la página de códigos") << "Łucja"
                                                   << "2.º B" << false;
    // Sixty letters are the longest name taken; this row and the next stand on both sides of that
    // limit.
    QTest::newRow("60 letras") << QString(60, u'a') << "2.º B" << true;
    QTest::newRow("61 letras") << QString(61, u'a') << "2.º B" << false;
}

// A valid pupil's folder names that pupil again, and no other folder names a pupil.
void TstRegistroClase::alumnos() {
    QFETCH(QString, nombre);
    QFETCH(QString, grupo);
    QFETCH(bool, valido);
    const Alumno alumno{nombre, grupo};
    QCOMPARE(alumno.Valido(), valido);
    // Carpeta is also called for a pupil who is not valid, so it must return some text even then,
    // and DeCarpeta must refuse that text. For Ana the round trip goes through "Ana Peña (2.º B)"
    // and back to an equal Alumno.
    if (valido)
        QCOMPARE(Alumno::DeCarpeta(alumno.Carpeta()), alumno);
    else
        QCOMPARE(Alumno::DeCarpeta(alumno.Carpeta()), std::nullopt);
}

// A line has six fields parted by tabs: date with time, window, exercise, verdict and the two
// counts, wrong and missing. Each bad row after the empty one spoils a single thing in a good
// line, so a failure points to the rule that was lost.
void TstRegistroClase::lineas_data() {
    QTest::addColumn<QString>("linea");
    QTest::addColumn<bool>("buena");
    QTest::newRow("correcta") << "2027-01-02 10:15:30\tisometrico\t09 Puente\tCORRECTO\t0\t0"
                              << true;
    QTest::newRow("pieza al azar")
        << "2027-01-02 10:15:30\tisometrico02\t*2 4963\tINCORRECTO\t3\t12" << true;
    QTest::newRow("vacía") << "" << false;
    QTest::newRow("un campo de menos")
        << "2027-01-02 10:15:30\tisometrico\t09 Puente\tCORRECTO\t0" << false;
    QTest::newRow("un campo de más")
        << "2027-01-02 10:15:30\tisometrico\t09 Puente\tCORRECTO\t0\t0\t0" << false;
    // The text has the right shape but February has no day 30, so matching digits is not enough:
    // the date itself must exist.
    QTest::newRow("fecha imposible")
        << "2027-02-30 10:15:30\tisometrico\t09 Puente\tCORRECTO\t0\t0" << false;
    QTest::newRow("veredicto en minúsculas")
        << "2027-01-02 10:15:30\tisometrico\t09 Puente\tcorrecto\t0\t0" << false;
    QTest::newRow("cuenta negativa")
        << "2027-01-02 10:15:30\tisometrico\t09 Puente\tINCORRECTO\t-1\t0" << false;
    // A usual conversion to a number takes "+1" as 1, and the line would then be written back as
    // "1". Refusing the sign keeps one spelling for each count.
    QTest::newRow("cuenta con signo")
        << "2027-01-02 10:15:30\tisometrico\t09 Puente\tINCORRECTO\t+1\t0" << false;
    QTest::newRow("cuenta enorme")
        << "2027-01-02 10:15:30\tisometrico\t09 Puente\tINCORRECTO\t10000\t0" << false;
    QTest::newRow("ejercicio con ruta")
        << "2027-01-02 10:15:30\tisometrico\t../09 Puente\tCORRECTO\t0\t0" << false;
    // A piece at random is written as "*", a number, a blank and another number, as in "*2 4963";
    // here the second is not a number.
    QTest::newRow("pieza al azar sin número")
        << "2027-01-02 10:15:30\tisometrico\t*2 x\tCORRECTO\t0\t0" << false;
}

// A line the record writes reads back as the check it was; any other is no check.
void TstRegistroClase::lineas() {
    QFETCH(QString, linea);
    QFETCH(bool, buena);
    const std::optional<Comprobacion> leida = Comprobacion::DeLinea(linea);
    QCOMPARE(leida.has_value(), buena);
    // Comparing the text written again, and not only the fields, shows that reading loses nothing:
    // "3" and "12" must come back as the same characters.
    if (buena)
        QCOMPARE(leida->Linea(), linea);
}

// Follows checks from Anotar to the bytes on disk and back through Leer, then tries a pupil and a
// check that must be refused.
void TstRegistroClase::anotarYLeer() {
    QTemporaryDir dir;
    const RegistroClase clase(dir.path() + "/Resultados/");
    // Nothing has been created yet, not even Resultados. A pupil without a record reads as an
    // empty one and not as a failure.
    QCOMPARE(clase.Leer(Ana), RegistroClase::Registro());

    // Two checks of the same exercise and one piece at random: a later check does not replace an
    // earlier one, and the order of noting is kept.
    const QList<Comprobacion> hechas = {Una("09 Puente", false, 2, 5), Una("09 Puente", true),
                                        Una(Comprobacion::AlAzar(2, 4963), false, 0, 7)};
    for (const Comprobacion& c : hechas)
        QVERIFY(clase.Anotar(Ana, c));

    QCOMPARE(clase.Leer(Ana), (RegistroClase::Registro{hechas, 0}));
    QCOMPARE(clase.RutaRegistro(Ana),
             dir.path() + "/Resultados/Ana Peña (2.º B)/Comprobaciones.txt");
    QCOMPARE(Bytes(clase.RutaRegistro(Ana)),
             QByteArray("2027-01-02 10:15:30\tisometrico\t09 Puente\tINCORRECTO\t2\t5\r\n"
                        "2027-01-02 10:15:30\tisometrico\t09 Puente\tCORRECTO\t0\t0\r\n"
                        "2027-01-02 10:15:30\tisometrico\t*2 4963\tINCORRECTO\t0\t7\r\n"));
    // Other pupils may not look into a pupil's folder; the teachers' group may empty it.
    struct stat datos {};
    QCOMPARE(::stat(QFile::encodeName(dir.path() + "/Resultados/Ana Peña (2.º B)"), &datos), 0);
    // The mask leaves out the file type and the special bits. The mode must be exactly 0770
    // whatever the process's umask is: with the common 022, a folder merely created with 0770
    // would end as 0750 and the group could not empty it.
    QCOMPARE(datos.st_mode & 0777, 0770u);

    // A bad pupil and a bad check are told apart: the first gives NombreNoValido, the second
    // NoValido.
    QCOMPARE(clase.Anotar({"../Ana", "2.º B"}, Una("09 Puente", true)),
             Resultado<>(Fallo::NombreNoValido));
    QCOMPARE(clase.Anotar(Ana, Una("../09 Puente", true)), Resultado<>(Fallo::NoValido));
}

// A line damaged by hand or by a machine that went off is skipped and counted; the checks
// after it still count, and the next check is added after them.
void TstRegistroClase::lineasDanadas() {
    QTemporaryDir dir;
    const RegistroClase clase(dir.path() + u'/');
    QVERIFY(QDir(dir.path()).mkdir(Ana.Carpeta()));
    // Of these four lines the second is cut short and the third is not valid UTF-8, which makes
    // the two damaged ones. The last is good but has no line end: if the new check were glued to
    // it, both would be lost and the count would be 3.
    Poner(clase.RutaRegistro(Ana),
          "2027-01-02 10:15:30\tisometrico\t09 Puente\tINCORRECTO\t2\t5\r\n"
          "2027-01-02 10:1\r\n"
          "\xff\xfe basura\r\n"
          "2027-01-02 10:15:30\tisometrico\t09 Puente\tCORRECTO\t0\t0");
    QVERIFY(clase.Anotar(Ana, Una("10 Marco", true)));
    const Resultado<RegistroClase::Registro> leido = clase.Leer(Ana);
    QVERIFY(leido);
    QCOMPARE(leido->danadas, 2);
    QCOMPARE(leido->comprobaciones,
             (QList<Comprobacion>{Una("09 Puente", false, 2, 5), Una("09 Puente", true),
                                  Una("10 Marco", true)}));
}

// A piece at random's name is an exercise's, never a window's, even after a line that names the
// piece as its exercise.
void TstRegistroClase::ventanaConNombreDePieza() {
    QTemporaryDir dir;
    const RegistroClase clase(dir.path() + u'/');
    QVERIFY(QDir(dir.path()).mkdir(Ana.Carpeta()));
    // The first line is good, with the piece as its exercise. The second has the same name in the
    // window's field and must count as damaged, even though the name has just been accepted in the
    // other field.
    Poner(clase.RutaRegistro(Ana), "2027-01-02 10:15:30\tisometrico\t*2 4963\tCORRECTO\t0\t0\r\n"
                                   "2027-01-02 10:15:30\t*2 4963\t09 Puente\tCORRECTO\t0\t0\r\n");
    const Resultado<RegistroClase::Registro> leido = clase.Leer(Ana);
    QVERIFY(leido);
    QCOMPARE(leido->danadas, 1);
    QCOMPARE(leido->comprobaciones.size(), 1);
    QCOMPARE(leido->comprobaciones[0].ejercicio, QStringLiteral("*2 4963"));
}

// Each row names what noEsUnRegistro puts in the place of the record or of the pupil's folder; the
// text is only a key for the branches there.
void TstRegistroClase::noEsUnRegistro_data() {
    QTest::addColumn<QString>("que");
    QTest::newRow("registro enlazado fuera") << "enlace";
    QTest::newRow("registro FIFO") << "fifo";
    QTest::newRow("registro demasiado grande") << "grande";
    QTest::newRow("registro carpeta") << "carpeta";
    QTest::newRow("carpeta del alumno enlazada") << "carpetaEnlazada";
}

// Anyone who may write in the class's folder could put, where a pupil's record goes, something
// that is no record: it is neither read nor written, nothing it points to changes, and nothing
// waits for good.
void TstRegistroClase::noEsUnRegistro() {
    QFETCH(QString, que);
    // Opening a FIFO in the plain way blocks until some process opens its other end, and here none
    // does, so careless reading or writing would hang and not fail.
    const FallosReales::Plazo plazo("a record that is not one", 10s);
    QTemporaryDir dir;
    QTemporaryDir fuera;
    const RegistroClase clase(dir.path() + u'/');
    const QString carpeta = dir.path() + u'/' + Ana.Carpeta();
    const QString ajeno = fuera.path() + "/ajeno.txt";
    Poner(ajeno, "del profesor\r\n");
    if (que == u"carpetaEnlazada") {
        // Here the pupil's folder itself is the link, so a check noted through it would create
        // Comprobaciones.txt in fuera, which the last comparison would show.
        QVERIFY(QFile::link(fuera.path(), carpeta));
    } else {
        QVERIFY(QDir(dir.path()).mkdir(Ana.Carpeta()));
        const QString ruta = clase.RutaRegistro(Ana);
        if (que == u"enlace")
            QVERIFY(QFile::link(ajeno, ruta));
        else if (que == u"fifo")
            QVERIFY(FallosReales::Fifo(ruta));
        else if (que == u"grande")
            Poner(ruta, QByteArray(RegistroClase::LimiteRegistro + 1, 'x'));
        else
            QVERIFY(QDir(carpeta).mkdir("Comprobaciones.txt"));
    }
    // Taken after the setting up and before the calls. Comparing the whole folder and not just the
    // record also shows a new file left behind by a refused call.
    const Ficheros antes = Contenido(carpeta);

    QVERIFY(!clase.Leer(Ana));
    QVERIFY(!clase.Anotar(Ana, Una("09 Puente", true)));

    QCOMPARE(Contenido(carpeta), antes);
    QCOMPARE(Contenido(fuera.path()), (Ficheros{{"ajeno.txt", "del profesor\r\n"}}));
}

// A record that would grow beyond its limit is refused whole.
void TstRegistroClase::registroLleno() {
    QTemporaryDir dir;
    const RegistroClase clase(dir.path() + u'/');
    QVERIFY(QDir(dir.path()).mkdir(Ana.Carpeta()));
    const QByteArray linea = TextoFichero::Componer({Una("09 Puente", true).Linea()});
    // The size is chosen so that the record is still within its limit but one line more takes it
    // to LimiteRegistro + 1, a single byte too many. Being made of line ends, it ends in one, so
    // the new line needs no other before it.
    const QByteArray casi(RegistroClase::LimiteRegistro - linea.size() + 1, '\n');
    Poner(clase.RutaRegistro(Ana), casi);
    QCOMPARE(clase.Anotar(Ana, Una("09 Puente", true)), Resultado<>(Fallo::SinSitio));
    QCOMPARE(Bytes(clase.RutaRegistro(Ana)), casi);
}

// A hand-in is the drawing in the exercise's own format, in the window's folder of the pupil's
// folder; handing in again replaces it.
void TstRegistroClase::entregar() {
    QTemporaryDir dir;
    const RegistroClase clase(dir.path() + "/Resultados/");
    // A hand-in that was never made is NoExiste, unlike a record never written, which reads as
    // empty.
    QCOMPARE(clase.Entrega(Ana, Vistas, "09 Puente"), Resultado<QStringList>(Fallo::NoExiste));
    QVERIFY(clase.Entregar(Ana, Vistas, "09 Puente", Dibujo));
    QCOMPARE(clase.RutaEntrega(Ana, Vistas, "09 Puente"),
             dir.path() + "/Resultados/Ana Peña (2.º B)/isometrico/09 Puente.txt");
    QCOMPARE(Bytes(clase.RutaEntrega(Ana, Vistas, "09 Puente")),
             QByteArray("1\r\n0\r\n2\r\n3\r\n"));
    // The new drawing is shorter than the old one, so writing over the old bytes without cutting
    // the file would leave lines of the first drawing at the end.
    QVERIFY(clase.Entregar(Ana, Vistas, "09 Puente", {"3", "3"}));
    QCOMPARE(clase.Entrega(Ana, Vistas, "09 Puente"), (QStringList{"3", "3"}));
    QCOMPARE(clase.Entrega(Luis, Vistas, "09 Puente"), Resultado<QStringList>(Fallo::NoExiste));
    struct stat datos {};
    QCOMPARE(
        ::stat(QFile::encodeName(dir.path() + "/Resultados/Ana Peña (2.º B)/isometrico"), &datos),
        0);
    QCOMPARE(datos.st_mode & 0777, 0770u);

    // With ".." as window the file would land in Resultados, beside the pupils' folders, and
    // "../../Comprobaciones" leads from the window's folder to the same place. Both writing and
    // reading must refuse these names.
    for (const auto& [ventana, ejercicio] : {std::pair<QString, QString>{"..", "09 Puente"},
                                             {Vistas, "../../Comprobaciones"},
                                             {Vistas, ""}}) {
        QCOMPARE(clase.Entregar(Ana, ventana, ejercicio, Dibujo),
                 Resultado<>(Fallo::NombreNoValido));
        QCOMPARE(clase.Entrega(Ana, ventana, ejercicio),
                 Resultado<QStringList>(Fallo::NombreNoValido));
    }
    // The digits alone come within two bytes of the limit, and the line ends take the file well
    // over it.
    QCOMPARE(clase.Entregar(Ana, Vistas, "10 Marco",
                            QStringList(TextoFichero::LimiteEjercicio / 3, "123")),
             Resultado<>(Fallo::SinSitio));
    // The refused hand-in has left no file of its own, neither whole nor in part, and the earlier
    // one is as it was.
    QCOMPARE(Contenido(dir.path() + "/Resultados/Ana Peña (2.º B)/isometrico"),
             (Ficheros{{"09 Puente.txt", "3\r\n3\r\n"}}));
}

// These are the cases of noEsUnRegistro carried over to hand-ins, except that the link to a folder
// is now in the window's place, one level further down.
void TstRegistroClase::noEsUnaEntrega_data() {
    QTest::addColumn<QString>("que");
    QTest::newRow("entrega enlazada fuera") << "enlace";
    QTest::newRow("entrega FIFO") << "fifo";
    QTest::newRow("entrega demasiado grande") << "grande";
    QTest::newRow("carpeta de la ventana enlazada") << "carpetaEnlazada";
}

// What is no hand-in where one goes is neither read nor replaced, and what it points to stays.
void TstRegistroClase::noEsUnaEntrega() {
    QFETCH(QString, que);
    const FallosReales::Plazo plazo("a hand-in that is not one", 10s);
    QTemporaryDir dir;
    QTemporaryDir fuera;
    const RegistroClase clase(dir.path() + u'/');
    const QString carpeta = dir.path() + u'/' + Ana.Carpeta() + u'/';
    QVERIFY(QDir().mkpath(carpeta));
    const QString ajeno = fuera.path() + "/09 Puente.txt";
    Poner(ajeno, "del profesor\r\n");
    if (que == u"carpetaEnlazada") {
        // The name in fuera is the one the hand-in would have, so following this link would find a
        // file to read and to replace.
        QVERIFY(QFile::link(fuera.path(), carpeta + Vistas));
    } else {
        QVERIFY(QDir(carpeta).mkdir(Vistas));
        const QString ruta = clase.RutaEntrega(Ana, Vistas, "09 Puente");
        if (que == u"enlace")
            QVERIFY(QFile::link(ajeno, ruta));
        else if (que == u"fifo")
            QVERIFY(FallosReales::Fifo(ruta));
        else
            Poner(ruta, QByteArray(TextoFichero::LimiteEjercicio + 1, '1'));
    }
    // When the window's folder is a link this lists what it points to, so in that row both
    // comparisons below watch the teacher's file.
    const Ficheros antes = Contenido(carpeta + Vistas);

    QVERIFY(!clase.Entrega(Ana, Vistas, "09 Puente"));
    QVERIFY(!clase.Entregar(Ana, Vistas, "09 Puente", Dibujo));

    QCOMPARE(Contenido(carpeta + Vistas), antes);
    QCOMPARE(Contenido(fuera.path()), (Ficheros{{"09 Puente.txt", "del profesor\r\n"}}));
}

// The class as the teacher's table reads it: every pupil with a record or a hand-in; what is
// nobody's is left out.
void TstRegistroClase::leerClase() {
    QTemporaryDir dir;
    const QString raiz = dir.path() + "/Resultados/";
    const RegistroClase clase(raiz);
    // A class whose folder does not exist yet is an empty class, not a failure.
    QCOMPARE(clase.LeerClase({Vistas}), QList<RegistroClase::DeAlumno>());
    QVERIFY(clase.Anotar(Ana, Una("09 Puente", true)));
    QVERIFY(clase.Entregar(Ana, Vistas, "09 Puente", Dibujo));
    // This window is not in the list given to LeerClase, so Ana's row must not show this hand-in.
    QVERIFY(clase.Entregar(Ana, "isometrico02", "01 Puntos", Dibujo));
    QVERIFY(clase.Entregar(Luis, Vistas, "10 Marco", Dibujo));
    const Alumno Eva{"Eva", "1.º A"};
    QVERIFY(QDir().mkpath(raiz + Eva.Carpeta()));
    // Eva has no good check, yet her record exists: she must appear, with one damaged line, so
    // that the teacher can see it.
    Poner(clase.RutaRegistro(Eva), "basura\r\n");
    QVERIFY(QDir().mkpath(raiz + "Vacía (1.º A)"));
    QVERIFY(QDir().mkpath(raiz + "sin grupo"));
    // The name would be a valid pupil's, but the folder is a link; following it would show Ana's
    // work a second time under another name.
    QVERIFY(QFile::link(raiz + Ana.Carpeta(), raiz + "Otra (1.º A)"));
    Poner(raiz + Ana.Carpeta() + "/isometrico/notas.doc", "x");

    const Resultado<QList<RegistroClase::DeAlumno>> leida = clase.LeerClase({Vistas});
    QVERIFY(leida);
    QCOMPARE(leida->size(), 3);
    // The order is by name: Ana, Eva, Luis. By group it would be Eva, Luis, Ana.
    QCOMPARE(leida->at(0).alumno, Ana);
    QCOMPARE(leida->at(0).registro, (RegistroClase::Registro{{Una("09 Puente", true)}, 0}));
    QCOMPARE(leida->at(0).entregas, (QList<std::pair<QString, QString>>{{Vistas, "09 Puente"}}));
    QCOMPARE(leida->at(1).alumno, Eva);
    QCOMPARE(leida->at(1).registro, (RegistroClase::Registro{{}, 1}));
    QCOMPARE(leida->at(2).alumno, Luis);
    QCOMPARE(leida->at(2).registro, RegistroClase::Registro());
    QCOMPARE(leida->at(2).entregas, (QList<std::pair<QString, QString>>{{Vistas, "10 Marco"}}));

    QVERIFY(QFile::remove(raiz + "Otra (1.º A)"));
    // The real folder is moved aside so that a link can take its name. The class's folder is
    // refused as NoLegible when it is a link, even though the path given to RegistroClase ends in
    // a slash, which makes the system follow a link.
    QVERIFY(QDir(dir.path()).rename("Resultados", "Aparte"));
    QVERIFY(QFile::link(dir.path() + "/Aparte", dir.path() + "/Resultados"));
    QCOMPARE(clase.LeerClase({Vistas}),
             Resultado<QList<RegistroClase::DeAlumno>>(Fallo::NoLegible));
}

// The teacher takes a pupil's work away, and only theirs.
void TstRegistroClase::borrar() {
    QTemporaryDir dir;
    const RegistroClase clase(dir.path() + u'/');
    for (const Alumno& alumno : {Ana, Luis}) {
        QVERIFY(clase.Anotar(alumno, Una("09 Puente", true)));
        QVERIFY(clase.Entregar(alumno, Vistas, "09 Puente", Dibujo));
    }
    // Ana's second hand-in is a link to Luis's record. Borrar must remove the link and not what it
    // points to, which the check of Luis's record below confirms.
    QVERIFY(QFile::link(dir.path() + u'/' + Luis.Carpeta() + "/Comprobaciones.txt",
                        clase.RutaEntrega(Ana, Vistas, "10 Marco")));

    // Ana has nothing from isometrico02; a window without a folder does not make the removal fail.
    QVERIFY(clase.Borrar(Ana, {Vistas, "isometrico02"}));

    QVERIFY(!QFileInfo::exists(dir.path() + u'/' + Ana.Carpeta()));
    QCOMPARE(clase.Leer(Luis)->comprobaciones.size(), 1);
    QCOMPARE(clase.Entrega(Luis, Vistas, "09 Puente"), Dibujo);
    // Removing a pupil who is already gone succeeds, so the removal can be repeated.
    QVERIFY(clase.Borrar(Ana, {Vistas}));

    // A file with this flag cannot be deleted even by root, which gives a real failure halfway
    // through a folder. The checks above have already run if the test is skipped here.
    const FallosReales::Inmutable inmutable(clase.RutaEntrega(Luis, Vistas, "09 Puente"));
    if (!inmutable.Hecho())
        QSKIP("chattr +i needs root and a file system that keeps the flag");
    QCOMPARE(clase.Borrar(Luis, {Vistas}), Resultado<>(Fallo::NoEscrito));
    QCOMPARE(clase.Entrega(Luis, Vistas, "09 Puente"), Dibujo);
}

// Fills a real file system once there is a record and a hand-in, and checks that what was kept
// before survives the calls that fail.
void TstRegistroClase::discoLleno() {
    const FallosReales::DiscoPequeno disco;
    if (!disco.Montado())
        QSKIP("mounting a small tmpfs needs root");
    const RegistroClase clase(disco.Ruta() + "Resultados/");
    QVERIFY(clase.Anotar(Ana, Una("09 Puente", false, 1, 2)));
    QVERIFY(clase.Entregar(Ana, Vistas, "09 Puente", Dibujo));
    const QByteArray antes = Bytes(clase.RutaRegistro(Ana));
    QVERIFY(disco.Llenar());

    // Refused when the lock cannot be written, or later when the record cannot.
    QVERIFY(!clase.Anotar(Ana, Una("09 Puente", true)));
    // The earlier drawing must still be there whole. Emptying its file first and writing the new
    // one after would lose both on a full disk.
    QVERIFY(!clase.Entregar(Ana, Vistas, "09 Puente", QStringList(500, "3")));
    QCOMPARE(clase.Entrega(Ana, Vistas, "09 Puente"), Dibujo);

    QCOMPARE(Bytes(clase.RutaRegistro(Ana)), antes);
    QCOMPARE(clase.Leer(Ana), (RegistroClase::Registro{{Una("09 Puente", false, 1, 2)}, 0}));
}

// Here the record can be read but not written, even by root: the failure must reach the caller as
// NoEscrito and not pass for a check that was kept.
void TstRegistroClase::registroInmutable() {
    QTemporaryDir dir;
    const RegistroClase clase(dir.path() + u'/');
    QVERIFY(clase.Anotar(Ana, Una("09 Puente", false, 1, 2)));
    const QByteArray antes = Bytes(clase.RutaRegistro(Ana));
    const FallosReales::Inmutable inmutable(clase.RutaRegistro(Ana));
    if (!inmutable.Hecho())
        QSKIP("chattr +i needs root and a file system that keeps the flag");

    QCOMPARE(clase.Anotar(Ana, Una("09 Puente", true)), Resultado<>(Fallo::NoEscrito));

    QCOMPARE(Bytes(clase.RutaRegistro(Ana)), antes);
}

// Thirty programs check at once on one folder, half of them for one pupil (a pupil on many
// machines, the worst the lock of a pupil's folder meets), the others each for a pupil of their
// own: every check of every program is in its pupil's record, in the order that program made
// them, and no line is damaged.
void TstRegistroClase::treintaProgramas() {
    QTemporaryDir dir;
    const QString carpeta = dir.path() + "/Resultados/";
    const QString cliente = QCoreApplication::applicationDirPath() + "/cliente_registro";
    constexpr int veces = 20;
    std::array<QProcess, 30> programas;
    // Programs 0 to 14 all give "Alumno 0", and 15 to 29 give "Alumno 1" to "Alumno 15". That is
    // fifteen programs on one record, fifteen on records of their own, and sixteen pupils in all.
    // The maximum comes before the subtraction because the type is unsigned and 3 - 14 would wrap
    // round.
    const auto alumno = [&](std::size_t programa) {
        return Alumno{QString("Alumno %1").arg(std::max<std::size_t>(programa, 14) - 14), "1.º A"};
    };
    // All are started before any is waited for, so that they overlap. The arguments follow the
    // order cliente_registro expects, and with the prefix "P3-" program 3 notes "P3-0" to "P3-19".
    for (std::size_t i = 0; i < programas.size(); ++i)
        programas[i].start(cliente, {carpeta, alumno(i).nombre, alumno(i).grupo,
                                     QString("P%1-").arg(i), QString::number(veces)});
    for (QProcess& p : programas) {
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    }

    const RegistroClase clase(carpeta);
    // For each program, the number its next check must have. The counters live outside the loop
    // over pupils because a program's lines are found while reading its pupil's record.
    std::array<int, programas.size()> siguiente{};
    for (std::size_t a = 0; a < programas.size() - 14; ++a) {
        const Resultado<RegistroClase::Registro> leido = clase.Leer(alumno(a + 14));
        QVERIFY(leido);
        QCOMPARE(leido->danadas, 0);
        for (const Comprobacion& c : leido->comprobaciones) {
            // From "P12-7" this takes "P12", drops the letter and gives 12.
            const int programa = c.ejercicio.section(u'-', 0, 0).mid(1).toInt();
            QCOMPARE(alumno(programa), alumno(a + 14));
            // Lines of different programs may be mixed in Alumno 0's record, but within one
            // program the numbers must go up by one from 0. A line lost, repeated or out of order
            // breaks this at once.
            QCOMPARE(c.ejercicio, QString("P%1-%2").arg(programa).arg(siguiente[programa]));
            ++siguiente[programa];
        }
    }
    // Without this a program whose last checks are missing would pass, since the loop only looks
    // at lines that are there.
    std::array<int, programas.size()> todas;
    todas.fill(veces);
    QCOMPARE(siguiente, todas);
}

// A machine of the class holds a pupil's lock, with this machine's name and id, as a cloned
// machine has them, and a process number not running here: the lock is not broken for that, and
// the check waits. Only a lock that stays unchanged for long is taken as abandoned.
void TstRegistroClase::cerrojoDeOtraMaquina() {
    QTemporaryDir dir;
    const RegistroClase clase(dir.path() + u'/');
    QVERIFY(QDir(dir.path()).mkdir(Ana.Carpeta()));
    const QString cerrojo = dir.path() + u'/' + Ana.Carpeta() + "/Comprobaciones.lock";
    const QByteArray ajeno = "99999999\nkaldovia\n" + QSysInfo::machineHostName().toUtf8() + '\n' +
                             QSysInfo::machineUniqueId() + "\notro-arranque\n";
    // The lock is in place before the client starts, so the client cannot take it first.
    Poner(cerrojo, ajeno);
    QProcess programa;
    programa.start(QCoreApplication::applicationDirPath() + "/cliente_registro",
                   {dir.path() + u'/', Ana.nombre, Ana.grupo, "E", "1"});
    QVERIFY(programa.waitForStarted());

    // After two seconds the client must still be waiting. The next two lines confirm that it has
    // neither touched the lock nor written without it.
    QVERIFY(!programa.waitForFinished(2000));
    QCOMPARE(Bytes(cerrojo), ajeno);
    QVERIFY(!QFile::exists(clase.RutaRegistro(Ana)));

    // The lock must be taken as abandoned within these ten further seconds, so a change to how
    // long RegistroClase waits has to stay between the two limits of this test.
    QVERIFY(programa.waitForFinished(10000));
    QCOMPARE(programa.exitCode(), 0);
    QCOMPARE(clase.Leer(Ana)->comprobaciones.size(), 1);
    // The client replaced the abandoned lock with its own and has to remove that one when it is
    // done.
    QVERIFY(!QFile::exists(cerrojo));
}

// Creates a QCoreApplication, which applicationDirPath needs, without asking for a display. The
// moc file comes after it because the class with Q_OBJECT is declared in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TstRegistroClase)
#include "tst_registroclase.moc"
