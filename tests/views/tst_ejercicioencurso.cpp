#include "common/FallosReales.h"
#include "common/Ficheros.h"
#include "models/exercise/EjercicioEnCurso.h"
#include "models/views/RegistroSesion.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using Permiso3D = EjercicioEnCurso::Permiso3D;
using OpcionesCarga = EjercicioVistas::OpcionesCarga;
Q_DECLARE_METATYPE(Fallo)
Q_DECLARE_METATYPE(Permiso3D)
Q_DECLARE_METATYPE(OpcionesCarga)

namespace {

// One cube at the back left of the bottom layer.
const QByteArray Celdas = "#.. ... ... / ... ... ... / ... ... ...";
const QByteArray Cubos = "CUBOS: " + Celdas + "\n";
// The perspective alone, no "Mostrar errores", the 3D view after a check.
const QByteArray Limitada = Cubos + "CARGAR: PERSPECTIVA\nERRORES: NO\nVISTA 3D: TRAS COMPROBAR\n";

OpcionesCarga SoloPerspectiva() {
    return {false, false, false, false, true};
}

} // namespace

class TstEjercicioEnCurso : public QObject {
    Q_OBJECT
private slots:
    void init();
    void leerFichero_data();
    void leerFichero();
    void opciones_data();
    void opciones();
    void ver3D_data();
    void ver3D();
    void piezaAlAzar();
    void abrirAjustes_data();
    void abrirAjustes();
    void guardarAjustes();
    void fichaAlGuardar();

private:
    // The exercise "E" of the folder with this companion, or none when it is empty.
    void Ejercicio(const QByteArray& ficha);
    EjercicioEnCurso Curso(bool modoProfesor) {
        return EjercicioEnCurso(Catalogo(dir_->path() + u'/'), modoProfesor, registro_);
    }

    std::optional<QTemporaryDir> dir_;
    RegistroSesion registro_;
};

void TstEjercicioEnCurso::init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
    registro_ = RegistroSesion();
}

void TstEjercicioEnCurso::Ejercicio(const QByteArray& ficha) {
    Poner(dir_->filePath(QStringLiteral("E.txt")), QByteArray("1\n").repeated(162));
    if (!ficha.isEmpty())
        Poner(dir_->filePath(QStringLiteral("E.pieza")), ficha);
}

void TstEjercicioEnCurso::leerFichero_data() {
    QTest::addColumn<qint64>("tamano"); // -1: no file
    QTest::addColumn<bool>("lee");
    QTest::newRow("an exercise") << qint64(324) << true;
    QTest::newRow("missing") << qint64(-1) << false;
    // Its first 162 lines are a good exercise; 100 MB follow them, which are not read.
    QTest::newRow("huge") << qint64(100 * 1024 * 1024) << false;
}

// The exercise of a name is read whole, or not at all.
void TstEjercicioEnCurso::leerFichero() {
    QFETCH(qint64, tamano);
    QFETCH(bool, lee);
    if (tamano >= 0) {
        Ejercicio(QByteArray());
        QFile f(dir_->filePath(QStringLiteral("E.txt")));
        QVERIFY(f.resize(tamano));
    }
    const EjercicioEnCurso::Ejercicio leido = Curso(false).Leer(QStringLiteral("E"));
    QCOMPARE(bool(leido.lineas), lee);
    QCOMPARE(leido.nombre, QStringLiteral("E"));
    QVERIFY(!leido.alAzar);
}

// The load options and "Mostrar errores" each edition is given by an exercise's companion.
void TstEjercicioEnCurso::opciones_data() {
    QTest::addColumn<bool>("profesor");
    QTest::addColumn<QByteArray>("ficha");
    QTest::addColumn<OpcionesCarga>("opciones");
    QTest::addColumn<bool>("errores");
    QTest::newRow("pupil, no companion") << false << QByteArray() << OpcionesCarga{} << true;
    QTest::newRow("pupil, limited") << false << Limitada << SoloPerspectiva() << false;
    QTest::newRow("teacher, limited") << true << Limitada << OpcionesCarga{} << true;
    QTest::newRow("pupil, damaged")
        << false << QByteArray("CUBOS: ###\n") << SoloPerspectiva() << false;
}

void TstEjercicioEnCurso::opciones() {
    QFETCH(bool, profesor);
    QFETCH(QByteArray, ficha);
    Ejercicio(ficha);
    EjercicioEnCurso curso = Curso(profesor);
    EjercicioEnCurso::Ejercicio leido = curso.Leer(QStringLiteral("E"));
    QCOMPARE(leido.lineas.value().size(), 162);
    QVERIFY(leido.fichero.endsWith(QStringLiteral("E.txt")));
    QTEST(curso.Opciones(leido, OpcionesCarga{}), "opciones");
    curso.Empezar(std::move(leido));
    QTEST(curso.Vigentes().mostrarErrores, "errores");
}

// "Ver en 3D" before and after a check of the exercise, empty or not, and of another one.
void TstEjercicioEnCurso::ver3D_data() {
    QTest::addColumn<bool>("profesor");
    QTest::addColumn<QByteArray>("ficha");
    QTest::addColumn<Permiso3D>("antes");
    QTest::addColumn<Permiso3D>("despues");
    const QByteArray nunca = Cubos + "CARGAR: PERSPECTIVA\nERRORES: NO\nVISTA 3D: NUNCA\n";
    QTest::newRow("after a check")
        << false << Limitada << Permiso3D::TrasComprobar << Permiso3D::Permitido;
    QTest::newRow("never") << false << nunca << Permiso3D::NoOfrecido << Permiso3D::NoOfrecido;
    QTest::newRow("teacher") << true << nunca << Permiso3D::Permitido << Permiso3D::Permitido;
    QTest::newRow("piece not known")
        << true << QByteArray() << Permiso3D::SinPieza << Permiso3D::SinPieza;
}

void TstEjercicioEnCurso::ver3D() {
    QFETCH(bool, profesor);
    QFETCH(QByteArray, ficha);
    Ejercicio(ficha);
    EjercicioEnCurso curso = Curso(profesor);
    QCOMPARE(curso.Ver3D(), Permiso3D::SinPieza);
    curso.Empezar(curso.Leer(QStringLiteral("E")));
    QTEST(curso.Ver3D(), "antes");
    curso.Anotar(QStringLiteral("Otro"), true, true);
    QTEST(curso.Ver3D(), "antes");
    // A check of nothing drawn is noted, and opens nothing.
    curso.Anotar(QStringLiteral("E"), false, false);
    QTEST(curso.Ver3D(), "antes");
    curso.Anotar(QStringLiteral("E"), false, true);
    QTEST(curso.Ver3D(), "despues");
    QCOMPARE(registro_.Entradas(), (QList<RegistroSesion::Entrada>{{QStringLiteral("Otro"), 1, 1},
                                                                   {QStringLiteral("E"), 2, 0}}));
}

// A piece at random is checked against while the list names nothing, until a file is loaded.
void TstEjercicioEnCurso::piezaAlAzar() {
    Ejercicio(Limitada);
    EjercicioEnCurso curso = Curso(false);
    QVERIFY(!curso.AlAzarEnCurso());
    const Bloque pieza = Bloque::DeCeldas(QString::fromLatin1(Celdas)).value();
    const QStringList lineas(162, QStringLiteral("2"));
    curso.Empezar(
        EjercicioEnCurso::AlAzar(QStringLiteral("Azar"), QStringLiteral("*1 7"), pieza, lineas));
    const std::optional<EjercicioEnCurso::Ejercicio> azar = curso.AlAzarEnCurso();
    QVERIFY(azar);
    QCOMPARE(azar->lineas.value(), lineas);
    QCOMPARE(azar->fichero, QStringLiteral("Azar"));
    QCOMPARE(curso.Pieza(), pieza);
    // A new exercise's settings, whatever the folder's exercises say.
    QCOMPARE(curso.Opciones(*azar, OpcionesCarga{}), OpcionesCarga{});
    curso.Empezar(curso.Leer(QStringLiteral("E")));
    QVERIFY(!curso.AlAzarEnCurso());
}

void TstEjercicioEnCurso::abrirAjustes_data() {
    QTest::addColumn<QString>("ejercicio");
    QTest::addColumn<QString>("ficha"); // "fifo" for a FIFO in its place
    QTest::addColumn<int>("fallo");     // -1: it opens; then the companion's own failure
    QTest::addColumn<bool>("errores");  // the settings offered
    const auto fallo = [](Fallo f) { return static_cast<int>(f); };
    QTest::newRow("no exercise") << QString() << QString() << fallo(Fallo::NoExiste) << false;
    QTest::newRow("no companion") << QStringLiteral("1") << QString() << fallo(Fallo::Vacio)
                                  << false;
    QTest::newRow("a FIFO") << QStringLiteral("1") << QStringLiteral("fifo")
                            << fallo(Fallo::NoLegible) << false;
    QTest::newRow("reads") << QStringLiteral("1") << QString::fromLatin1(Limitada) << -1 << false;
    // The lines that read keep their values: "ERRORES: SI" stays.
    QTest::newRow("damaged") << QStringLiteral("1")
                             << QStringLiteral("CUBOS:\nCARGAR: X\nERRORES: SI\n") << -1 << true;
}

void TstEjercicioEnCurso::abrirAjustes() {
    QFETCH(QString, ejercicio);
    QFETCH(QString, ficha);
    QFETCH(int, fallo);
    const QString companera = dir_->filePath(QStringLiteral("E.pieza"));
    if (!ejercicio.isEmpty())
        Poner(dir_->filePath(QStringLiteral("E.txt")), ejercicio.toLatin1());
    if (ficha == QLatin1String("fifo"))
        QVERIFY(FallosReales::Fifo(companera));
    else if (!ficha.isEmpty())
        Poner(companera, ficha.toLatin1());
    const FallosReales::Plazo plazo("opening a FIFO companion", 10s);
    const auto vistos = Curso(true).AbrirAjustes(QStringLiteral("E"));
    if (fallo >= 0) {
        QCOMPARE(vistos.fallo(), static_cast<Fallo>(fallo));
        return;
    }
    QVERIFY(vistos);
    QCOMPARE(vistos->visto.ficha, ficha.toLatin1());
    QCOMPARE(bool(vistos->ficha), !ficha.contains(QLatin1String("X")));
    QTEST(vistos->ajustes.mostrarErrores, "errores");
}

// The dialog's save reaches the exercise in course, and refuses what another program changed.
void TstEjercicioEnCurso::guardarAjustes() {
    Ejercicio(Limitada);
    EjercicioEnCurso curso = Curso(false);
    curso.Empezar(curso.Leer(QStringLiteral("E")));
    const auto vistos = curso.AbrirAjustes(QStringLiteral("E"));
    QVERIFY(vistos);
    Ficha::Ajustes todo;
    QCOMPARE(curso.Vigentes().mostrarErrores, false);

    Poner(dir_->filePath(QStringLiteral("E.txt")), QByteArray("2\n").repeated(162));
    QCOMPARE(curso.GuardarAjustes(QStringLiteral("E"), todo, vistos->visto).fallo(),
             Fallo::Cambiado);
    QCOMPARE(curso.Vigentes().mostrarErrores, false);

    QVERIFY(curso.GuardarAjustes(QStringLiteral("E"), todo, std::nullopt));
    QCOMPARE(curso.Vigentes(), todo);
    QCOMPARE(curso.Ver3D(), Permiso3D::TrasComprobar);
    QCOMPARE(Ficha::Leer(curso.catalogo(), QStringLiteral("E"))->ajustes, todo);
}

// "Guardar Fichero" keeps the cubes of the piece in course only when they make what is saved.
void TstEjercicioEnCurso::fichaAlGuardar() {
    EjercicioEnCurso curso = Curso(true);
    const Bloque pieza = Bloque::DeCeldas(QString::fromLatin1(Celdas)).value();
    QCOMPARE(curso.FichaAlGuardar(std::nullopt, [](const Bloque&) { return true; }), std::nullopt);
    curso.Empezar(
        EjercicioEnCurso::AlAzar(QStringLiteral("Azar"), QStringLiteral("*1 7"), pieza, {}));
    const std::optional<QStringList> suya =
        curso.FichaAlGuardar(std::nullopt, [&](const Bloque& b) { return b == pieza; });
    QVERIFY(suya);
    QCOMPARE(Ficha::Interpretar(*suya)->bloque, pieza);
    QCOMPARE(curso.FichaAlGuardar(std::nullopt, [](const Bloque&) { return false; }), std::nullopt);
}

QTEST_GUILESS_MAIN(TstEjercicioEnCurso)
#include "tst_ejercicioencurso.moc"
