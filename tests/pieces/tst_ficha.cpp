#include "base/TextoFichero.h"
#include "common/FallosReales.h"
#include "common/Ficheros.h"
#include "models/pieces/Ficha.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using Vista3D = Ficha::Vista3D;
Q_DECLARE_METATYPE(Fallo)
Q_DECLARE_METATYPE(Ficha::Ajustes)
Q_DECLARE_METATYPE(Ficha)
Q_DECLARE_METATYPE(std::optional<QByteArray>)
Q_DECLARE_METATYPE(Resultado<>)

namespace {

Bloque DeCeldas(const char* celdas) {
    return Bloque::DeCeldas(QString::fromLatin1(celdas)).value_or(Bloque([](int, int, int) {
        return false;
    }));
}

// The block with a tunnel through it from front to back, and the settings of a new exercise.
const QByteArray Marco = "CUBOS: ### ### ### / #.# #.# #.# / ### ### ###\r\n"
                         "CARGAR: VISTAS ALZADO PLANTA PERFIL PERSPECTIVA\r\n"
                         "ERRORES: SI\r\n"
                         "VISTA 3D: TRAS COMPROBAR\r\n";

Ficha::Ajustes Ajustes(EjercicioVistas::OpcionesCarga cargar, bool errores, Vista3D vista) {
    return {cargar, errores, vista};
}

// Starts from the defaults, where everything may be loaded, and switches off all but the
// perspective.
EjercicioVistas::OpcionesCarga SoloPerspectiva() {
    EjercicioVistas::OpcionesCarga cargar;
    cargar.vistas = cargar.alzado = cargar.planta = cargar.perfil = false;
    return cargar;
}

EjercicioVistas::OpcionesCarga Nada() {
    EjercicioVistas::OpcionesCarga cargar = SoloPerspectiva();
    cargar.perspectiva = false;
    return cargar;
}

} // namespace

class TstFicha : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ida();
    void variaciones_data();
    void variaciones();
    void idaYVuelta_data();
    void idaYVuelta();
    void rechazada_data();
    void rechazada();
    void rescatada_data();
    void rescatada();
    void fijarAjustes();
    void alGuardar_data();
    void alGuardar();
    void noSeLee_data();
    void noSeLee();
    void guardarSoloJuntoAlEjercicio_data();
    void guardarSoloJuntoAlEjercicio();

private:
    // The exercise folder, in a folder of its own where a name that leaves it would land.
    QString Carpeta() const { return dir_->filePath("clase/"); }
    // A path beside the exercise folder, which is where ../Marco leads from inside it.
    QString Fuera(const char* fichero) const { return dir_->filePath(fichero); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void TstFicha::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir_->path()).mkdir("clase"));
    // The exercise itself, without which saving a companion named Marco is refused.
    QVERIFY(TextoFichero::EscribirLineas(Carpeta() + "Marco.txt", {"3"}));
}

// The four lines of a new exercise's companion, byte for byte, beside its exercise.
void TstFicha::ida() {
    const Catalogo catalogo(Carpeta());
    const Ficha marco{DeCeldas("### ### ### / #.# #.# #.# / ### ### ###"), {}};
    QCOMPARE(TextoFichero::Componer(Ficha::Escribir(marco)), Marco);
    QCOMPARE(Ficha::Guardar(catalogo, "Marco", marco), Resultado<>());
    QCOMPARE(catalogo.RutaFicha("Marco"), Carpeta() + "Marco.pieza");
    QCOMPARE(Contenido(Carpeta()).value("Marco.pieza"), Marco);
    QCOMPARE(Ficha::Leer(catalogo, "Marco"), marco);
}

// Whatever the piece (one cube, a floating one as the editor lets a teacher build, the whole
// block) and whatever the teacher allows, what is saved is read back the same.
void TstFicha::idaYVuelta_data() {
    QTest::addColumn<QString>("celdas");
    QTest::addColumn<Ficha::Ajustes>("ajustes");
    QTest::addColumn<QString>("cargar"); // the line written
    const EjercicioVistas::OpcionesCarga todas;
    QTest::newRow("un cubo, como uno nuevo")
        << "... ... #.. / ... ... ... / ... ... ..." << Ficha::Ajustes{}
        << "CARGAR: VISTAS ALZADO PLANTA PERFIL PERSPECTIVA";
    QTest::newRow("solo la perspectiva, sin errores, nunca en 3D")
        << "### ### ### / ### ### ### / ### ### ##."
        << Ajustes(SoloPerspectiva(), false, Vista3D::Nunca) << "CARGAR: PERSPECTIVA";
    EjercicioVistas::OpcionesCarga sinPlanta = todas;
    sinPlanta.planta = false;
    QTest::newRow("sin la planta, siempre en 3D")
        << "### ### ### / ### ### ### / ### ### ###" << Ajustes(sinPlanta, true, Vista3D::Siempre)
        << "CARGAR: VISTAS ALZADO PERFIL PERSPECTIVA";
    QTest::newRow("nada que cargar, un cubo en el aire")
        << "... ... ... / ... ... ... / ..# ... ..."
        << Ajustes(Nada(), true, Vista3D::TrasComprobar) << "CARGAR:";
}

void TstFicha::idaYVuelta() {
    QFETCH(QString, celdas);
    QFETCH(Ficha::Ajustes, ajustes);
    QFETCH(QString, cargar);
    const Catalogo catalogo(Carpeta());
    const Ficha ficha{*Bloque::DeCeldas(celdas), ajustes};
    QCOMPARE(Ficha::Escribir(ficha).value(0), "CUBOS: " + celdas);
    QCOMPARE(Ficha::Escribir(ficha).value(1), cargar);
    QCOMPARE(Ficha::Guardar(catalogo, "Marco", ficha), Resultado<>());
    QCOMPARE(Ficha::Leer(catalogo, "Marco"), ficha);
    // Any line end reads alike, as in every file of ours.
    Poner(catalogo.RutaFicha("Marco"),
          TextoFichero::Componer(Ficha::Escribir(ficha)).replace("\r\n", "\n"));
    QCOMPARE(Ficha::Leer(catalogo, "Marco"), ficha);
}

// What a text editor may change without changing the sense reads as the teacher meant it.
void TstFicha::variaciones_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Ficha>("ficha");
    const Ficha marco{DeCeldas("### ### ### / #.# #.# #.# / ### ### ###"), {}};
    QTest::newRow("fin de linea LF") << QByteArray(Marco).replace("\r\n", "\n") << marco;
    QTest::newRow("fin de linea CR") << QByteArray(Marco).replace("\r\n", "\r") << marco;
    QTest::newRow("marca de orden") << "\xEF\xBB\xBF" + Marco << marco;
    QTest::newRow("lineas en blanco al final") << Marco + "\r\n  \r\n" << marco;
    QTest::newRow("espacios alrededor y entre palabras")
        << QByteArray("  CUBOS :### ###  ### / #.# #.# #.# / ### ### ###\t\r\n"
                      "CARGAR:   VISTAS ALZADO PLANTA PERFIL PERSPECTIVA \r\n"
                      "ERRORES: SI \r\n"
                      "VISTA  3D: TRAS   COMPROBAR\r\n")
        << marco;
    QTest::newRow("minusculas, solo la perspectiva sin errores")
        << QByteArray("cubos: ### ### ### / #.# #.# #.# / ### ### ###\r\n"
                      "Cargar: perspectiva \r\n"
                      "errores: no\r\n"
                      "vista 3d: Nunca\r\n")
        << Ficha{marco.bloque, Ajustes(SoloPerspectiva(), false, Vista3D::Nunca)};
    QTest::newRow("sin cubos ni opciones")
        << QByteArray("CUBOS:\r\nCARGAR: \r\nERRORES: SI\r\nVISTA 3D: SIEMPRE\r\n")
        << Ficha{std::nullopt, Ajustes(Nada(), true, Vista3D::Siempre)};
}

void TstFicha::variaciones() {
    QFETCH(QByteArray, bytes);
    QFETCH(Ficha, ficha);
    const Catalogo catalogo(Carpeta());
    Poner(catalogo.RutaFicha("Marco"), bytes);
    QCOMPARE(Ficha::Leer(catalogo, "Marco"), ficha);
    QCOMPARE(Ficha::Rescatar(TextoFichero::PartirLineas(TextoFichero::Decodificar(bytes))), ficha);
}

// Anything but the lines as they are written is refused, at its line, and never half-read.
void TstFicha::rechazada_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("linea");
    const QList<QByteArray> lineas = Marco.split('\n');
    // The companion with line n (from 1) put in place of its own.
    const auto con = [&lineas](int n, const QByteArray& linea) {
        QList<QByteArray> otras = lineas;
        otras[n - 1] = linea + '\r';
        return otras.join('\n');
    };
    QTest::newRow("vacio") << QByteArray() << 0;
    QTest::newRow("solo los cubos") << lineas[0] + '\n' << 0;
    QTest::newRow("sin la ultima") << lineas.mid(0, 3).join('\n') + '\n' << 0;
    QTest::newRow("una linea de mas") << Marco + "OTRA: SI\r\n" << 5;
    QTest::newRow("en otro orden")
        << QList{lineas[1], lineas[0], lineas[2], lineas[3], QByteArray()}.join('\n') << 1;
    QTest::newRow("cubos sin nada")
        << con(1, "CUBOS: ... ... ... / ... ... ... / ... ... ...") << 1;
    QTest::newRow("una celda de menos")
        << con(1, "CUBOS: ### ### ### / #.# #.# #.# / ### ### ##") << 1;
    QTest::newRow("otro signo") << con(1, "CUBOS: ### ### ### / #.# #.# #.# / ### ### ##x") << 1;
    QTest::newRow("celdas sin espacios") << con(1, "CUBOS: ###########.#.#.########") << 1;
    QTest::newRow("sin clave") << con(1, "### ### ### / #.# #.# #.# / ### ### ###") << 1;
    QTest::newRow("opcion desconocida") << con(2, "CARGAR: VISTAS CORTE") << 2;
    QTest::newRow("opcion repetida") << con(2, "CARGAR: PLANTA PLANTA") << 2;
    QTest::newRow("opciones desordenadas") << con(2, "CARGAR: PERSPECTIVA VISTAS") << 2;
    QTest::newRow("opciones con coma") << con(2, "CARGAR: VISTAS, PERSPECTIVA") << 2;
    QTest::newRow("errores sin valor") << con(3, "ERRORES:") << 3;
    QTest::newRow("errores con acento") << con(3, "ERRORES: S\xCD") << 3;
    QTest::newRow("vista desconocida") << con(4, "VISTA 3D: A VECES") << 4;
    QTest::newRow("vista mal escrita") << con(4, "VISTA 3D: SIEMPR") << 4;
    QTest::newRow("cortada") << Marco.left(Marco.size() - 8) << 4;
    QTest::newRow("linea en blanco en medio")
        << QList{lineas[0], lineas[1], QByteArray("\r"), lineas[2], lineas[3], QByteArray()}.join(
               '\n')
        << 3;
    QTest::newRow("marca de orden en otra linea") << con(2, "\xEF\xBB\xBF"
                                                            "CARGAR: VISTAS")
                                                  << 2;
    QTest::newRow("vista sin clave") << con(4, "SIEMPRE") << 4;
    QTest::newRow("byte nulo") << con(3, QByteArray("ERRORES: SI\0", 12)) << 3;
}

void TstFicha::rechazada() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, linea);
    const Catalogo catalogo(Carpeta());
    Poner(catalogo.RutaFicha("Marco"), bytes);
    // The result carries the failure and its line and no companion. Reading through the catalogue
    // and interpreting the decoded lines directly must agree on both.
    QCOMPARE(Ficha::Leer(catalogo, "Marco"), Resultado<Ficha>(Fallo::NoValido, linea));
    QCOMPARE(Ficha::Interpretar(TextoFichero::PartirLineas(TextoFichero::Decodificar(bytes))),
             Resultado<Ficha>(Fallo::NoValido, linea));
}

// A companion that does not read gives what its good lines say and, for each other one, the
// least: a damaged line never lifts a limit.
void TstFicha::rescatada_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Ficha>("ficha");
    const std::optional<Bloque> marco = DeCeldas("### ### ### / #.# #.# #.# / ### ### ###");
    const Ficha::Ajustes minimos = Ficha::Ajustes::Minimos();
    QTest::newRow("vacia") << QByteArray() << Ficha{std::nullopt, minimos};
    QTest::newRow("opcion mal escrita")
        << QByteArray(Marco).replace("PERFIL", "PERFL")
        << Ficha{marco, Ajustes(SoloPerspectiva(), true, Vista3D::TrasComprobar)};
    QTest::newRow("errores mal escritos")
        << QByteArray(Marco).replace("ERRORES: SI", "ERRORES: SII")
        << Ficha{marco, Ajustes(Ficha::Ajustes{}.cargar, false, Vista3D::TrasComprobar)};
    QTest::newRow("cubos rotos, vista mal escrita")
        << QByteArray(Marco).replace("#.# #.#", "#.#").replace("TRAS", "TRA")
        << Ficha{std::nullopt, Ajustes(Ficha::Ajustes{}.cargar, true, Vista3D::Nunca)};
    QTest::newRow("cortada tras los cubos")
        << Marco.left(Marco.indexOf('\n') + 1) << Ficha{marco, minimos};
}

void TstFicha::rescatada() {
    QFETCH(QByteArray, bytes);
    QFETCH(Ficha, ficha);
    QCOMPARE(Ficha::Rescatar(TextoFichero::PartirLineas(TextoFichero::Decodificar(bytes))), ficha);
}

// The dialog's save changes the settings alone, on the companion as it stands under the lock;
// when either file changed since the teacher saw them, nothing is written unless told to.
void TstFicha::fijarAjustes() {
    const Catalogo catalogo(Carpeta());
    const Ficha marco{DeCeldas("### ### ### / #.# #.# #.# / ### ### ###"), {}};
    QVERIFY(Ficha::Guardar(catalogo, "Marco", marco));
    const Resultado<Catalogo::Copia> visto = catalogo.Copiar("Marco");
    QVERIFY(visto);
    const Ficha::Ajustes nuevos = Ajustes(SoloPerspectiva(), false, Vista3D::Siempre);

    // Another teacher saves another piece over the exercise meanwhile.
    const Ficha otra{DeCeldas("... ... #.. / ... ... ... / ... ... ..."), {}};
    QVERIFY(TextoFichero::EscribirLineas(catalogo.RutaEjercicio("Marco"), {"4"}));
    QVERIFY(Ficha::Guardar(catalogo, "Marco", otra));
    const Ficheros antes = Contenido(Carpeta());
    QCOMPARE(Ficha::FijarAjustes(catalogo, "Marco", nuevos, *visto), Resultado<>(Fallo::Cambiado));
    QCOMPARE(Contenido(Carpeta()), antes);

    // Told to, the settings go on the piece that stands now, whose cubes are kept.
    QCOMPARE(Ficha::FijarAjustes(catalogo, "Marco", nuevos, std::nullopt), Resultado<>());
    QCOMPARE(Ficha::Leer(catalogo, "Marco"), (Ficha{otra.bloque, nuevos}));
    QCOMPARE(Ficha::FijarAjustes(catalogo, "Marco", {}, catalogo.Copiar("Marco").value()),
             Resultado<>());
    QCOMPARE(Ficha::Leer(catalogo, "Marco"), otra);

    // A damaged companion is written anew, keeping the cubes that can be read.
    Poner(catalogo.RutaFicha("Marco"), "CUBOS: ... ... #.. / ... ... ... / ... ... ...\r\nCARGAR");
    QCOMPARE(Ficha::FijarAjustes(catalogo, "Marco", nuevos, std::nullopt), Resultado<>());
    QCOMPARE(Ficha::Leer(catalogo, "Marco"), (Ficha{otra.bloque, nuevos}));
    QCOMPARE(Ficha::FijarAjustes(catalogo, "Otro", nuevos, std::nullopt),
             Resultado<>(Fallo::NoExiste));
}

// What "Guardar Fichero" writes beside an exercise: the old settings (the least where they do
// not read), the cubes only when they make the saved exercise.
void TstFicha::alGuardar_data() {
    QTest::addColumn<std::optional<QByteArray>>("antes");
    QTest::addColumn<bool>("conPieza");     // the window knows a piece, "... ... #.."
    QTest::addColumn<QString>("suya");      // the cells of the piece the saved exercise is, or none
    QTest::addColumn<QStringList>("ficha"); // what is written; empty for nothing
    const QByteArray soloPerspectiva =
        QByteArray(Marco).replace("VISTAS ALZADO PLANTA PERFIL PERSPECTIVA", "PERSPECTIVA");
    const QString celdasMarco = "### ### ### / #.# #.# #.# / ### ### ###";
    const QString celdasCubo = "... ... #.. / ... ... ... / ... ... ...";
    const auto lineas = [](const QString& cubos, const char* cargar, const char* errores) {
        return QStringList{"CUBOS:" + (cubos.isEmpty() ? QString() : ' ' + cubos),
                           QString("CARGAR:") + cargar, QString("ERRORES: ") + errores,
                           "VISTA 3D: TRAS COMPROBAR"};
    };
    const char* todas = " VISTAS ALZADO PLANTA PERFIL PERSPECTIVA";
    QTest::newRow("sin ficha ni pieza")
        << std::optional<QByteArray>() << false << celdasMarco << QStringList();
    QTest::newRow("sin ficha, otro dibujo")
        << std::optional<QByteArray>() << true << QString() << QStringList();
    QTest::newRow("sin ficha, la pieza tal cual")
        << std::optional<QByteArray>() << true << celdasCubo << lineas(celdasCubo, todas, "SI");
    QTest::newRow("el mismo ejercicio") << std::optional(soloPerspectiva) << false << celdasMarco
                                        << lineas(celdasMarco, " PERSPECTIVA", "SI");
    QTest::newRow("otro dibujo: los cubos fuera, las opciones quedan")
        << std::optional(soloPerspectiva) << false << QString()
        << lineas(QString(), " PERSPECTIVA", "SI");
    QTest::newRow("una pieza al azar encima: sus cubos, las opciones quedan")
        << std::optional(soloPerspectiva) << true << celdasCubo
        << lineas(celdasCubo, " PERSPECTIVA", "SI");
    QTest::newRow("sobre una ficha danada: lo menos")
        << std::optional<QByteArray>("CUBOS: roto\r\n") << true << QString()
        << QStringList{"CUBOS:", "CARGAR: PERSPECTIVA", "ERRORES: NO", "VISTA 3D: NUNCA"};
}

void TstFicha::alGuardar() {
    QFETCH(std::optional<QByteArray>, antes);
    QFETCH(bool, conPieza);
    QFETCH(QString, suya);
    QFETCH(QStringList, ficha);
    const auto pieza =
        conPieza ? DeCeldas("... ... #.. / ... ... ... / ... ... ...") : std::optional<Bloque>();
    const std::optional<QStringList> escrita =
        Ficha::AlGuardar(antes, pieza, [&](const Bloque& b) { return b.Celdas() == suya; });
    QCOMPARE(escrita.value_or(QStringList()), ficha);
}

// Without its companion an exercise is what it always was: the piece is not known. A path
// that holds anything but a small file of ours is not read at all; a FIFO there would block.
void TstFicha::noSeLee_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("que"); // what stands at the companion's path
    QTest::addColumn<Fallo>("fallo");
    QTest::newRow("sin ficha") << "Marco"
                               << "" << Fallo::NoExiste;
    QTest::newRow("nombre que sale de la carpeta") << "../Marco"
                                                   << "" << Fallo::NombreNoValido;
    // The name is well formed, but the catalogue keeps it for its list.
    QTest::newRow("nombre de la lista") << "Piezas"
                                        << "" << Fallo::NombreNoValido;
    QTest::newRow("demasiado grande") << "Marco"
                                      << "grande" << Fallo::NoLegible;
    QTest::newRow("fifo") << "Marco"
                          << "fifo" << Fallo::NoLegible;
    QTest::newRow("carpeta") << "Marco"
                             << "carpeta" << Fallo::NoLegible;
    // The file behind the link is a good one, so the refusal is due to the link itself.
    QTest::newRow("enlace a una ficha buena") << "Marco"
                                              << "enlace" << Fallo::NoLegible;
}

void TstFicha::noSeLee() {
    QFETCH(QString, nombre);
    QFETCH(QString, que);
    QFETCH(Fallo, fallo);
    const Catalogo catalogo(Carpeta());
    // A good companion outside the folder, which a stray name or a link could reach.
    Poner(Fuera("Marco.pieza"), Marco);
    // Always the path of Marco, whatever name the row reads. In the rows with a refused name
    // nothing is placed here, and the good companion outside makes sure that ../Marco fails for
    // its name and not for want of a file.
    const QString ruta = catalogo.RutaFicha("Marco");
    if (que == u"grande")
        Poner(ruta, Marco + QByteArray(Catalogo::LimiteFicha, ' '));
    else if (que == u"fifo")
        QVERIFY(FallosReales::Fifo(ruta));
    else if (que == u"carpeta")
        QVERIFY(QDir(Carpeta()).mkdir("Marco.pieza"));
    else if (que == u"enlace")
        QVERIFY(QFile::link(Fuera("Marco.pieza"), ruta));
    // Begins only once the files are in place, so that the ten seconds cover the reading alone.
    const FallosReales::Plazo plazo("reading a companion", 10s);
    QCOMPARE(Ficha::Leer(catalogo, nombre), Resultado<Ficha>(fallo));
}

// A companion goes only beside its exercise, under a name the catalogue takes.
void TstFicha::guardarSoloJuntoAlEjercicio_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<Resultado<>>("guardado");
    QTest::newRow("junto a su ejercicio") << "Marco" << Resultado<>();
    // A name the catalogue accepts, but with no Otro.txt in the folder.
    QTest::newRow("sin ejercicio") << "Otro" << Resultado<>(Fallo::NoExiste);
    QTest::newRow("fuera de la carpeta") << "../Marco" << Resultado<>(Fallo::NombreNoValido);
    QTest::newRow("oculto") << ".Marco" << Resultado<>(Fallo::NombreNoValido);
}

void TstFicha::guardarSoloJuntoAlEjercicio() {
    QFETCH(QString, nombre);
    QFETCH(Resultado<>, guardado);
    QVERIFY(TextoFichero::EscribirLineas(Fuera("Marco.txt"), {"3"}));
    const Ficheros antes = Contenido(Carpeta());
    const Ficha ficha{DeCeldas("### ### ### / #.# #.# #.# / ### ### ###"), {}};
    QCOMPARE(Ficha::Guardar(Catalogo(Carpeta()), nombre, ficha), guardado);
    Ficheros esperado = antes;
    if (guardado)
        esperado.insert(nombre + ".pieza", Marco);
    QCOMPARE(Contenido(Carpeta()), esperado);
    QVERIFY(!QFile::exists(Fuera("Marco.pieza")));
}

// No widgets are used, so the test runs without a graphical application or a display.
QTEST_GUILESS_MAIN(TstFicha)
#include "tst_ficha.moc"
