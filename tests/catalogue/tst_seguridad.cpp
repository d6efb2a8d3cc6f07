/*
 * Runs saves and deletes against real obstacles: a full disk, immutable or linked files, things
 * that are not locks or companions, an oversized list, and other windows or programs working on
 * the same folder. A typical test writes Inicial to a folder, sets up the obstacle, opens a
 * Ventana, which loads the list at once, and gives it one command. It then compares the messages
 * and the folder's contents, since a refused change must leave the files as they were. Tests that
 * need root are skipped when the obstacle cannot be made.
 */
#include "base/Mensajes.h"
#include "base/TextoFichero.h"
#include "common/DialogosGuion.h"
#include "common/FallosReales.h"
#include "common/Ficheros.h"
#include "common/VentanaCatalogoPrueba.h"
#include "windows/catalogue/OperacionesCatalogo.h"

#include <QComboBox>
#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Keeps the order shown and any repeats, so a comparison notices both.
QStringList Lista(const QComboBox& cbo) {
    QStringList nombres;
    for (int i = 0; i < cbo.count(); ++i)
        nombres.append(cbo.itemText(i));
    return nombres;
}

// A class's folder: two listed exercises, the second with its companion.
const Ficheros Inicial = {{"Piezas.txt", "Pieza 1\r\nPieza 2\r\n"},
                          {"Pieza 1.txt", "1\r\n2\r\n"},
                          {"Pieza 2.txt", "2\r\n1\r\n"},
                          {"Pieza 2.pieza", "CUBOS: ### ### ### / ... ... ... / ... ... ...\r\n"}};

// One window's list and commands on a folder.
struct Ventana {
    // Loads the list at once, so obstacles that should affect loading must be in place before the
    // object is built, and a message from the load is already first in dialogos.
    explicit Ventana(const QString& carpeta)
        : catalogo(carpeta), ops(catalogo, cbo, dialogos, respuestas, "VISTAS", false) {
        cbo.setEditable(true);
        ops.CargarLista();
    }
    // Queues the Yes or No even when the name is new. Nothing here takes back an answer that no
    // question used, so with several commands on one window it remains ahead of later ones.
    void Guardar(const QString& nombre, bool si = true) {
        dialogos.entradas.enqueue(nombre);
        dialogos.respuestas.enqueue(si);
        ops.GuardarEjercicio();
    }
    // The name travels through the edit text of the combo box, which is why the constructor makes
    // it editable.
    void Eliminar(const QString& nombre) {
        cbo.setEditText(nombre);
        dialogos.respuestas.enqueue(true);
        ops.EliminarEjercicio();
    }
    // ops is built from the four members above it. Members are built in the order they are
    // declared and destroyed in reverse, so ops has to stay last.
    const Catalogo catalogo;
    QComboBox cbo;
    DialogosGuion dialogos;
    VentanaCatalogoPrueba respuestas{QStringList(162, "3")};
    OperacionesCatalogo ops;
};

// The names are appended to carpeta as they are, so it must end in a slash.
void Poner(const QString& carpeta, const Ficheros& ficheros) {
    for (auto it = ficheros.begin(); it != ficheros.end(); ++it) {
        QFile f(carpeta + it.key());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(it.value()), it.value().size());
    }
}

// A lock left a minute ago by a program that stopped, holding the bytes.
void PonerCerrojoAbandonado(const QString& carpeta, const QByteArray& bytes) {
    Poner(carpeta, {{"Piezas.lock", bytes}});
    QFile cerrojo(carpeta + "Piezas.lock");
    QVERIFY(cerrojo.open(QIODevice::ReadWrite));
    // QLockFile judges the age of a lock by its modification time. It is set back 60 seconds after
    // the bytes are written and that file closed, since a later write would make the lock look new
    // again. Qt needs the file open to change its time.
    QVERIFY(cerrojo.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                QFileDevice::FileModificationTime));
}

// The lock of a program on another machine, as QLockFile writes it.
const QByteArray CerrojoAjeno = "4321\nkaldovia-profesor\notra-maquina\n";

} // namespace

class TstSeguridad : public QObject {
    Q_OBJECT
private slots:
    void discoLleno_data();
    void discoLleno();
    void ficheroInmutable_data();
    void ficheroInmutable();
    void ficheroEnlazado_data();
    void ficheroEnlazado();
    void dosProfesores();
    void dosProgramasALaVez();
    void cerrojoAbandonado();
    void cerrojoQueNoLoEs_data();
    void cerrojoQueNoLoEs();
    void fichaQueNoLoEs_data();
    void fichaQueNoLoEs();
    void listaDemasiadoGrande();

private:
    // Not a slot, so Qt Test does not run it as a test. The data slots that use it call it first,
    // because a row's values are matched to the columns in the order they were added: these three,
    // then the test's own.
    void Operacion_data();
};

// Which operation a row performs, what it is told and which file it touches.
void TstSeguridad::Operacion_data() {
    QTest::addColumn<bool>("guardar");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("mensaje");
}

void TstSeguridad::discoLleno_data() {
    Operacion_data();
    QTest::newRow("guardar nueva") << true << "Nueva" << Mensajes::NoSePuedeGuardar();
    QTest::newRow("sobrescribir") << true << "Pieza 1" << Mensajes::NoSePuedeGuardar();
    // Deleting fails on a full disk as well, because the shortened list has to be written. The
    // exercise and its companion must then still be there.
    QTest::newRow("eliminar") << false << "Pieza 2" << Mensajes::NoSePuedeEliminar();
}

void TstSeguridad::discoLleno() {
    QFETCH(bool, guardar);
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    const FallosReales::DiscoPequeno disco;
    if (!disco.Montado())
        QSKIP("mounting a small tmpfs needs root");
    Poner(disco.Ruta(), Inicial);
    Ventana ventana(disco.Ruta());
    // Filled only after the exercises are written and the window is open. The snapshot comes later
    // still, so whatever takes up the space is part of both sides of the comparison.
    QVERIFY(disco.Llenar());
    Ficheros antes = Contenido(disco.Ruta());

    guardar ? ventana.Guardar(nombre) : ventana.Eliminar(nombre);

    QCOMPARE(ventana.dialogos.Mensajes(), QStringList{mensaje});
    QCOMPARE(Contenido(disco.Ruta()), antes);
    QCOMPARE(Lista(ventana.cbo), QStringList({"Pieza 1", "Pieza 2"}));
}

void TstSeguridad::ficheroInmutable_data() {
    Operacion_data();
    QTest::addColumn<QString>("fichero");
    QTest::newRow("guardar, lista fija")
        << true << "Nueva" << Mensajes::NoSePuedeGuardar() << "Piezas.txt";
    // The exercise itself could be removed here, but its name could not be taken off the list, so
    // neither may go.
    QTest::newRow("eliminar, lista fija")
        << false << "Pieza 2" << Mensajes::NoSePuedeEliminar() << "Piezas.txt";
    // The companion goes first, and comes back when the exercise cannot follow.
    QTest::newRow("eliminar, ejercicio fijo")
        << false << "Pieza 2" << Mensajes::NoSePuedeEliminar() << "Pieza 2.txt";
    QTest::newRow("eliminar, ficha fija")
        << false << "Pieza 2" << Mensajes::NoSePuedeEliminar() << "Pieza 2.pieza";
    // The dot makes the path mean the folder itself. While that is immutable, no file in it can be
    // created, renamed or removed.
    QTest::newRow("eliminar, carpeta fija")
        << false << "Pieza 2" << Mensajes::NoSePuedeEliminar() << ".";
    QTest::newRow("sobrescribir, ejercicio fijo")
        << true << "Pieza 1" << Mensajes::NoSePuedeGuardar() << "Pieza 1.txt";
}

void TstSeguridad::ficheroInmutable() {
    QFETCH(bool, guardar);
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    QFETCH(QString, fichero);
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    Poner(carpeta, Inicial);
    // An immutable file resists even root, which ordinary permissions do not stop. Declared after
    // dir, so it is destroyed first, while the folder still exists.
    const FallosReales::Inmutable fijo(carpeta + fichero);
    if (!fijo.Hecho())
        QSKIP("making a file immutable needs root and chattr");
    Ventana ventana(carpeta);

    guardar ? ventana.Guardar(nombre) : ventana.Eliminar(nombre);

    QCOMPARE(ventana.dialogos.Mensajes(), QStringList{mensaje});
    // Equal to Inicial as a whole, so a half-made Nueva.txt or a lock left behind would fail here
    // too.
    QCOMPARE(Contenido(carpeta), Inicial);
}

void TstSeguridad::ficheroEnlazado_data() {
    Operacion_data();
    QTest::addColumn<QString>("fichero");
    QTest::addColumn<Ficheros>("despues");
    // Saving through the link would overwrite the file it points to, so the save is refused.
    QTest::newRow("sobrescribir, ejercicio enlazado")
        << true << "Pieza 1" << Mensajes::NoSePuedeGuardar() << "Pieza 1.txt" << Inicial;
    QTest::newRow("guardar, lista enlazada")
        << true << "Nueva" << Mensajes::NoSePuedeGuardar() << "Piezas.txt" << Inicial;
    QTest::newRow("eliminar, lista enlazada")
        << false << "Pieza 2" << Mensajes::NoSePuedeEliminar() << "Piezas.txt" << Inicial;
    // Deleting takes the link itself away, never what it points to.
    QTest::newRow("eliminar, ejercicio enlazado")
        << false << "Pieza 2" << QString() << "Pieza 2.txt"
        << Ficheros{{"Piezas.txt", "Pieza 1\r\n"}, {"Pieza 1.txt", Inicial["Pieza 1.txt"]}};
    // A companion that is a link could not be put back if the exercise stayed: nothing goes.
    QTest::newRow("eliminar, ficha enlazada")
        << false << "Pieza 2" << Mensajes::NoSePuedeEliminar() << "Pieza 2.pieza" << Inicial;
}

// Anyone who may write in a class's folder could put there a link to a file of the teacher's,
// elsewhere: the file it points to stays byte for byte whatever the teacher does.
void TstSeguridad::ficheroEnlazado() {
    QFETCH(bool, guardar);
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    QFETCH(QString, fichero);
    QFETCH(Ficheros, despues);
    QTemporaryDir dir;
    QTemporaryDir fuera;
    const QString carpeta = dir.path() + u'/';
    Poner(carpeta, Inicial);
    const QString objetivo = fuera.filePath(fichero);
    // The real file moves to the other folder and a link takes its place, so the catalogue sees
    // the same name and bytes as before.
    QVERIFY(QFile::rename(carpeta + fichero, objetivo));
    QVERIFY(QFile::link(objetivo, carpeta + fichero));
    Ventana ventana(carpeta);

    guardar ? ventana.Guardar(nombre) : ventana.Eliminar(nombre);

    // An empty mensaje stands for no message at all, as a delete that succeeds says nothing.
    QCOMPARE(ventana.dialogos.Mensajes(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    QCOMPARE(Contenido(carpeta), despues);
    QCOMPARE(Contenido(fuera.path()), (Ficheros{{fichero, Inicial[fichero]}}));
    // The link must remain exactly when its name is among the expected files. Pieza 2.txt is
    // missing from despues when the linked exercise is deleted, so there the link has to be gone.
    QCOMPARE(QFileInfo(carpeta + fichero).isSymLink(), despues.contains(fichero));
}

void TstSeguridad::dosProfesores() {
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    Poner(carpeta, Inicial);
    Ventana a(carpeta);
    Ventana b(carpeta);
    // Window a loaded its list before this save and does not know of Nuevo. Its delete must start
    // from the list on disk: writing back the one it shows would lose the new name.
    b.Guardar("Nuevo");
    a.Eliminar("Pieza 2");
    a.Guardar("Otro");

    const QByteArray lista = "Pieza 1\r\nNuevo\r\nOtro\r\n";
    QCOMPARE(Contenido(carpeta).value("Piezas.txt"), lista);
    QCOMPARE(Lista(a.cbo), QStringList({"Pieza 1", "Nuevo", "Otro"}));
    QVERIFY(!QFile::exists(carpeta + "Pieza 2.txt"));
    QVERIFY(!QFile::exists(carpeta + "Pieza 2.pieza"));
    // Just the message of the save: the delete before it succeeded in silence.
    QCOMPARE(a.dialogos.Mensajes(), QStringList{Mensajes::FicheroCreado()});
}

void TstSeguridad::dosProgramasALaVez() {
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    Poner(carpeta, Inicial);
    const QString cliente = QCoreApplication::applicationDirPath() + "/cliente_catalogo";
    // Has to be even, so that the last number, 199, is odd and deletes 198. Each program then
    // leaves its 100 odd exercises.
    constexpr int veces = 200;
    std::array<QProcess, 2> programas;
    const std::array<QString, 2> prefijos = {"A", "B"};
    // Both are started before either is waited for, so that their changes overlap.
    for (std::size_t i = 0; i < programas.size(); ++i)
        programas[i].start(cliente, {carpeta, prefijos[i], QString::number(veces)});
    for (QProcess& p : programas) {
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // A client stops with 1 at its first failure and writes the number it was on to its error
        // output, which is shown here.
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    }

    // Every save and every delete of both programs is accounted for, each name listed once,
    // each companion with its exercise.
    Ficheros esperado = Inicial;
    QStringList nombres = {"Pieza 1", "Pieza 2"};
    for (const QString& prefijo : prefijos)
        for (int i = 1; i < veces; i += 2) {
            const QString nombre = prefijo + QString::number(i);
            esperado.insert(nombre + ".txt", QByteArray::number(i) + "\r\n");
            // The client gives a companion to the numbers whose remainder by 4 is 2 or 3. Number 2
            // is deleted along with its companion, 3 stays with "ficha 3", and 1 never had one.
            if (i % 4 == 3)
                esperado.insert(nombre + ".pieza", "ficha " + QByteArray::number(i) + "\r\n");
            nombres.append(nombre);
        }
    const Ficheros real = Contenido(carpeta);
    QStringList listados =
        TextoFichero::PartirLineas(TextoFichero::Decodificar(real["Piezas.txt"]));
    // The list is compared apart from the other files, because the order of its names depends on
    // how the two programs interleaved. Sorting both sides removes that order, yet a lost or
    // repeated name still shows.
    esperado.remove("Piezas.txt");
    Ficheros ejercicios = real;
    ejercicios.remove("Piezas.txt");
    QCOMPARE(ejercicios, esperado);
    std::sort(listados.begin(), listados.end());
    std::sort(nombres.begin(), nombres.end());
    QCOMPARE(listados, nombres);
}

void TstSeguridad::cerrojoAbandonado() {
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    Poner(carpeta, Inicial);
    // The lock names another machine, so its process number cannot be checked from here and its
    // age is what marks it as abandoned.
    PonerCerrojoAbandonado(carpeta, CerrojoAjeno);
    Ventana ventana(carpeta);
    ventana.Guardar("Nueva");
    QCOMPARE(ventana.dialogos.Mensajes(), QStringList{Mensajes::FicheroCreado()});
    QCOMPARE(Contenido(carpeta).value("Piezas.txt"), QByteArray("Pieza 1\r\nPieza 2\r\nNueva\r\n"));
    QVERIFY(!QFile::exists(carpeta + "Piezas.lock"));
}

void TstSeguridad::cerrojoQueNoLoEs_data() {
    Operacion_data();
    QTest::addColumn<QByteArray>("abandonado"); // an abandoned lock's bytes; null: none
    QTest::addColumn<QString>("fifo");          // where a FIFO is made, if anywhere
    QTest::addColumn<QString>("enlace");        // where a link to /dev/zero is made, if anywhere
    // The four obstacles are crossed with the three operations below, giving 12 rows. The third
    // needs an abandoned lock as well as the FIFO: QLockFile takes a second lock, ending in
    // .rmlock, while it removes a stale one.
    const struct {
        const char* fila;
        QByteArray abandonado;
        QString fifo;
        QString enlace;
    } cerrojos[] = {
        {"fifo", {}, "Piezas.lock", {}},
        {"enlace a /dev/zero", {}, {}, "Piezas.lock"},
        {"fifo al tomar uno abandonado", CerrojoAjeno, "Piezas.lock.rmlock", {}},
        {"abandonado de 1 MB", QByteArray(1024 * 1024, 'x'), {}, {}},
    };
    const struct {
        const char* fila;
        bool guardar;
        QString nombre;
        QString mensaje;
    } operaciones[] = {
        {"guardar nueva", true, "Nueva", Mensajes::NoSePuedeGuardar()},
        {"sobrescribir", true, "Pieza 1", Mensajes::NoSePuedeGuardar()},
        {"eliminar", false, "Pieza 2", Mensajes::NoSePuedeEliminar()},
    };
    for (const auto& c : cerrojos)
        for (const auto& o : operaciones)
            QTest::addRow("%s, %s", o.fila, c.fila)
                << o.guardar << o.nombre << o.mensaje << c.abandonado << c.fifo << c.enlace;
}

// Anyone who may write in the folder could put there, instead of a lock, something that
// QLockFile would wait on or read for good: the change is refused at once and nothing moves.
void TstSeguridad::cerrojoQueNoLoEs() {
    QFETCH(bool, guardar);
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    QFETCH(QByteArray, abandonado);
    QFETCH(QString, fifo);
    QFETCH(QString, enlace);
    // Opening a FIFO that has no writer can block for ever and /dev/zero never ends, so a wrong
    // step would hang instead of failing. Declared first, to cover the setup and the operation.
    const FallosReales::Plazo plazo("an operation on a folder whose lock is not one", 10s);
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    Poner(carpeta, Inicial);
    if (!abandonado.isNull())
        PonerCerrojoAbandonado(carpeta, abandonado);
    if (!fifo.isEmpty())
        QVERIFY(FallosReales::Fifo(carpeta + fifo));
    if (!enlace.isEmpty())
        QVERIFY(QFile::link("/dev/zero", carpeta + enlace));
    const Ficheros antes = Contenido(carpeta);
    Ventana ventana(carpeta);

    guardar ? ventana.Guardar(nombre) : ventana.Eliminar(nombre);

    QCOMPARE(ventana.dialogos.Mensajes(), QStringList{mensaje});
    QCOMPARE(Contenido(carpeta), antes);
    // The obstacle must still be there and must not have become a regular file, as it would if a
    // real lock had taken its place.
    for (const QString& raro : {fifo, enlace})
        QVERIFY(raro.isEmpty() ||
                (QFileInfo::exists(carpeta + raro) && !QFileInfo(carpeta + raro).isFile()));
}

void TstSeguridad::fichaQueNoLoEs_data() {
    QTest::addColumn<QString>("que");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("carpeta") << "carpeta";
    QTest::newRow("enlace a /dev/zero") << "enlace";
    // One byte more than LimiteFicha, so the row tests the limit itself.
    QTest::newRow("demasiado grande") << "grande";
}

// Where an exercise's companion should be, something that could not be read back and put in
// place again if the exercise stayed: deleting refuses at once and nothing moves.
void TstSeguridad::fichaQueNoLoEs() {
    QFETCH(QString, que);
    const FallosReales::Plazo plazo("deleting beside a companion that is not one", 10s);
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    Poner(carpeta, Inicial);
    const QString ficha = carpeta + "Pieza 2.pieza";
    // The real companion has to go first, since neither a FIFO, a folder nor a link can be made
    // under a name in use.
    QVERIFY(QFile::remove(ficha));
    if (que == u"fifo")
        QVERIFY(FallosReales::Fifo(ficha));
    else if (que == u"carpeta")
        QVERIFY(QDir(carpeta).mkdir("Pieza 2.pieza"));
    else if (que == u"enlace")
        QVERIFY(QFile::link("/dev/zero", ficha));
    else
        Poner(carpeta, {{"Pieza 2.pieza", QByteArray(Catalogo::LimiteFicha + 1, '#')}});
    const Ficheros antes = Contenido(carpeta);
    Ventana ventana(carpeta);

    ventana.Eliminar("Pieza 2");

    QCOMPARE(ventana.dialogos.Mensajes(), QStringList{Mensajes::NoSePuedeEliminar()});
    QCOMPARE(Contenido(carpeta), antes);
    QVERIFY(QFileInfo::exists(ficha) || QFileInfo(ficha).isSymLink());
}

void TstSeguridad::listaDemasiadoGrande() {
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    Poner(carpeta, Inicial);
    QFile lista(carpeta + "Piezas.txt");
    // Growing the file keeps its first bytes, so both names are still at the start; even so, the
    // list must come out empty and not in part.
    QVERIFY(lista.resize(100 * 1024 * 1024));
    Ventana ventana(carpeta);
    QCOMPARE(ventana.dialogos.Mensajes(), QStringList{Mensajes::FicheroNoValido()});
    QVERIFY(Lista(ventana.cbo).isEmpty());

    // The messages add up in one window: the first came from the load, and each command adds its
    // own refusal. Neither command may rewrite a list that could not be read, as that would drop
    // the names in it.
    ventana.Guardar("Nueva");
    ventana.Eliminar("Pieza 2");
    QCOMPARE(ventana.dialogos.Mensajes(),
             QStringList({Mensajes::FicheroNoValido(), Mensajes::NoSePuedeGuardar(),
                          Mensajes::NoSePuedeEliminar()}));
    QCOMPARE(QFileInfo(lista).size(), 100 * 1024 * 1024);
    QVERIFY(!QFile::exists(carpeta + "Nueva.txt"));
    QVERIFY(QFile::exists(carpeta + "Pieza 2.txt"));
}

QTEST_MAIN(TstSeguridad)
#include "tst_seguridad.moc"
