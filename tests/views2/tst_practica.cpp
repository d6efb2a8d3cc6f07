#include "base/Mensajes.h"
#include "base/TextoFichero.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/FallosReales.h"
#include "models/classroom/Aula.h"
#include "models/pieces/Ficha.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/pieces/PiezaAlAzar.h"
#include "models/views/RegistroSesion.h"
#include "toolkit/Escala.h"
#include "windows/views/frmPieza3D.h"
#include "windows/views/frmVistasIsometrico.h"
#include "windows/views2/frmVistasIsometrico2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A base folder with both exercise folders, "01 Cubo" in each with its companion as given.
struct Carpeta {
    // Deletes the folder when the Carpeta is destroyed, so a window that works on it has to be
    // declared later and thus die first.
    QTemporaryDir dir;
    // The closing slash matters: the folder names are appended to this string as they are, here
    // and in the tests.
    QString Base() const { return dir.path() + u'/'; }
    Catalogo Vistas() const { return Catalogo(Base() + QStringLiteral("isometrico/")); }
    Catalogo Puntos() const { return Catalogo(Base() + QStringLiteral("isometrico02/")); }

    bool Preparar(const std::optional<Ficha::Ajustes>& ajustes) {
        const Bloque cubo([](int x, int y, int z) { return x == 2 && y == 0 && z == 0; });
        if (!QDir(dir.path()).mkdir("isometrico") || !QDir(dir.path()).mkdir("isometrico02"))
            return false;
        for (const auto& [catalogo, lineas] :
             {std::pair{Vistas(), GeneradorPiezas::LineasVistas(cubo)},
              std::pair{Puntos(), *GeneradorPiezas::LineasPuntos(cubo)}}) {
            if (!catalogo.Guardar("01 Cubo", lineas))
                return false;
            if (ajustes && !Ficha::Guardar(catalogo, "01 Cubo", Ficha{cubo, *ajustes}))
                return false;
        }
        return true;
    }
};

// Shows the window before handing it over: a child of a window never shown is not visible to Qt,
// and Pulsar would refuse every button. The caller owns the window.
template <typename Ventana>
std::unique_ptr<QWidget> Abrir(DialogosGuion& dialogos, bool profesor, const QString& base) {
    auto ventana = std::make_unique<Ventana>(dialogos, profesor, base);
    ventana->show();
    return ventana;
}

// Both branches give a unique_ptr to QWidget, which is what lets one conditional return two window
// classes.
std::unique_ptr<QWidget> Ventana(bool puntos, DialogosGuion& dialogos, bool profesor,
                                 const QString& base) {
    return puntos ? Abrir<frmVistasIsometrico2>(dialogos, profesor, base)
                  : Abrir<frmVistasIsometrico>(dialogos, profesor, base);
}

// Checks the button first, since a click sent to a disabled button does nothing and the failure
// would surface far from its cause. QVERIFY2 returns from this helper only: the failure is
// recorded under the button's name, but the calling test runs on.
void Pulsar(QWidget& ventana, const char* nombre) {
    QPushButton& boton = Control<QPushButton>(ventana, nombre);
    QVERIFY2(boton.isVisible() && boton.isEnabled(), nombre);
    QTest::mouseClick(&boton, Qt::LeftButton);
}

// A click at the middle of the alzado's first segment, which switches it: the pupil begins to
// draw.
void Intentar(QWidget& ventana, bool puntos) {
    const Segmentos& segmentos = puntos ? static_cast<frmVistasIsometrico2&>(ventana).segmentos()
                                        : static_cast<frmVistasIsometrico&>(ventana).segmentos();
    const Segmento& primero = segmentos.Todos().front();
    QTest::mouseClick(&ventana, Qt::LeftButton, {},
                      Escala::Punto(ventana, (primero.desde + primero.hasta) / 2));
}

QString Veredicto(QWidget& ventana) {
    return Control<QLabel>(ventana, "lblResultado").text();
}

// What the window draws of the views (or of the perspective): the solid segments in VISTAS,
// the strokes in VISTAS 2.
int Dibujadas(QWidget& ventana, bool puntos, bool perspectiva = false) {
    int n = 0;
    if (puntos) {
        const ListaTrazos& trazos = static_cast<frmVistasIsometrico2&>(ventana).tablero().Trazos();
        for (const int slot : trazos.Usadas())
            n += (GrupoTrazo(trazos(slot)) == Grupo::Perspectiva) == perspectiva;
        return n;
    }
    const Segmentos& segmentos = static_cast<frmVistasIsometrico&>(ventana).segmentos();
    for (int i = 0; i < Segmentos::Total; ++i)
        n += (Segmentos::Grupo(i) == Grupo::Perspectiva) == perspectiva &&
             segmentos.Todos()[i].estilo == EstiloLinea::Continua;
    return n;
}

int VistasDibujadas(QWidget& ventana, bool puntos) {
    return Dibujadas(ventana, puntos);
}

// Whether the exercise saved under the name is the one the cubes of its companion make.
bool CubosDelEjercicio(const Catalogo& catalogo, const QString& nombre, bool puntos) {
    const Resultado<Ficha> ficha = Ficha::Leer(catalogo, nombre);
    if (!ficha || !ficha->bloque)
        return false;
    const QStringList lineas = puntos ? GeneradorPiezas::LineasPuntos(*ficha->bloque).value_or({})
                                      : GeneradorPiezas::LineasVistas(*ficha->bloque);
    return TextoFichero::LeerLineas(catalogo.RutaEjercicio(nombre)) == lineas;
}

void Guardar(QDialog& dialogo) {
    QTest::mouseClick(Control<QDialogButtonBox>(dialogo, "botones").button(QDialogButtonBox::Save),
                      Qt::LeftButton);
}

// A pupil's window in a class: the views window of the student edition, with its checks kept
// under the pupil's name in the class's folder of `base`.
struct EnClase {
    EnClase(bool puntos, const QString& base, const QString& ajustes)
        : ajustes(ajustes, QSettings::IniFormat), aula(base, &this->ajustes),
          ventana(Ventana(puntos, dialogos, false, base)) {
        static_cast<VentanaVistas&>(*ventana).EnClase(aula);
    }
    QSettings ajustes;
    Aula aula;
    DialogosGuion dialogos;
    std::unique_ptr<QWidget> ventana;
};

const Alumno Ana{QStringLiteral("Ana Peña"), QStringLiteral("2.º B")};

QList<frmPieza3D*> Ventanas3D() {
    QList<frmPieza3D*> abiertas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmPieza3D*>(w); v && v->isVisible())
            abiertas.append(v);
    return abiertas;
}

} // namespace

class TstPractica : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void piezaAlAzar_data();
    void piezaAlAzar();
    void ajustesDelAlumno_data();
    void ajustesDelAlumno();
    void guardarPiezaAlAzar_data();
    void guardarPiezaAlAzar();
    void opcionesDelAlumno();
    void opcionesQueNoSeGuardan();
    void fichaDanada_data();
    void fichaDanada();
    void repararFicha();
    void guardarSobreFicha_data();
    void guardarSobreFicha();
    void dosProfesores_data();
    void dosProfesores();
    void resultadosEnLaClase_data();
    void resultadosEnLaClase();
    void resultadosDeOtrasSesiones();
    void resultadoQueNoSeGuarda();
    void numeroEscrito_data();
    void numeroEscrito();
    void entregar_data();
    void entregar();
};

// The texts of the session's record in Spanish, with the forms of its plurals, as the start-up
// installs them.
void TstPractica::initTestCase() {
    auto* espanol = new QTranslator(this);
    QVERIFY(espanol->load(QStringLiteral("kaldovia_es"), QCoreApplication::applicationDirPath() +
                                                             QStringLiteral("/traducciones")));
    QCoreApplication::installTranslator(espanol);
}

void TstPractica::piezaAlAzar_data() {
    QTest::addColumn<bool>("puntos");
    QTest::addColumn<int>("nivel");
    for (const bool puntos : {false, true})
        for (int nivel = 1; nivel <= 3; ++nivel)
            QTest::addRow("%s, nivel %d", puntos ? "VISTAS 2" : "VISTAS", nivel) << puntos << nivel;
}

// The piece is shown at once, checks correct against itself while the list names no
// exercise, goes in the record under its own name, and nothing is written to the folders.
void TstPractica::piezaAlAzar() {
    QFETCH(bool, puntos);
    QFETCH(int, nivel);
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(std::nullopt));
    DialogosGuion dialogos;
    const auto ventana = Ventana(puntos, dialogos, false, carpeta.Base());
    const QStringList antes = QDir(carpeta.Base() + "isometrico").entryList(QDir::Files) +
                              QDir(carpeta.Base() + "isometrico02").entryList(QDir::Files);

    Control<QComboBox>(*ventana, "cboNivel").setCurrentIndex(nivel - 1);
    Pulsar(*ventana, "btnPiezaAlAzar");
    const QString nombre = Control<QLabel>(*ventana, "lblFichero").text();
    QVERIFY2(nombre.startsWith(QStringLiteral("Pieza al azar (nivel %1, n.º ").arg(nivel)),
             qPrintable(nombre));
    QVERIFY(Control<QComboBox>(*ventana, "cboPieza").currentText().isEmpty());
    QVERIFY(VistasDibujadas(*ventana, puntos) > 0);
    // Before a check the pupil may not see it in 3D.
    QVERIFY(!Control<QPushButton>(*ventana, "btnVer3D").isEnabled());

    Pulsar(*ventana, "btnComprobar");
    QCOMPARE(Veredicto(*ventana), QStringLiteral("EJERCICIO CORRECTO"));
    QCOMPARE(VentanaVistas::Registro().Entradas().last(), (RegistroSesion::Entrada{nombre, 1, 1}));
    Pulsar(*ventana, "btnRegistro");
    QVERIFY(dialogos.Mensajes().last().contains(nombre + ": 1 comprobación; correcto en la 1.ª"));
    // Nothing was drawn: that check shows no piece yet; one of an attempt does.
    QVERIFY(!Control<QPushButton>(*ventana, "btnVer3D").isEnabled());
    Intentar(*ventana, puntos);
    Pulsar(*ventana, "btnComprobar");
    QCOMPARE(VentanaVistas::Registro().Entradas().last(), (RegistroSesion::Entrada{nombre, 2, 1}));

    Pulsar(*ventana, "btnVer3D");
    QCOMPARE(Ventanas3D().size(), 1);
    Ventanas3D().first()->close();
    QCOMPARE(QDir(carpeta.Base() + "isometrico").entryList(QDir::Files) +
                 QDir(carpeta.Base() + "isometrico02").entryList(QDir::Files),
             antes);
}

void TstPractica::ajustesDelAlumno_data() {
    QTest::addColumn<bool>("puntos");
    QTest::addColumn<bool>("profesor");
    for (const bool puntos : {false, true})
        for (const bool profesor : {false, true})
            QTest::addRow("%s, %s", puntos ? "VISTAS 2" : "VISTAS",
                          profesor ? "profesor" : "alumno")
                << puntos << profesor;
}

// "01 Cubo" whose companion lets pupils load only the perspective, offers no "Mostrar errores"
// and the 3D view only after a check: so the student edition loads it, every box ticked; the
// teacher edition as ever.
void TstPractica::ajustesDelAlumno() {
    QFETCH(bool, puntos);
    QFETCH(bool, profesor);
    Ficha::Ajustes ajustes;
    ajustes.cargar = {false, false, false, false, true};
    ajustes.mostrarErrores = false;
    ajustes.vista3D = Ficha::Vista3D::TrasComprobar;
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(ajustes));
    DialogosGuion dialogos;
    const auto ventana = Ventana(puntos, dialogos, profesor, carpeta.Base());
    QVERIFY(Control<QCheckBox>(*ventana, "chkMostrarErrores").isVisible());
    QVERIFY(!Control<QPushButton>(*ventana, "btnVer3D").isEnabled());

    Control<QComboBox>(*ventana, "cboPieza").setEditText("01 Cubo");
    Pulsar(*ventana, "btnCargar");
    QCOMPARE(VistasDibujadas(*ventana, puntos) > 0, profesor);
    QCOMPARE(Control<QCheckBox>(*ventana, "chkMostrarErrores").isVisible(), profesor);
    QPushButton& ver3D = Control<QPushButton>(*ventana, "btnVer3D");
    QCOMPARE(ver3D.isEnabled(), profesor);
    if (!profesor)
        QCOMPARE(ver3D.toolTip(),
                 QStringLiteral("La pieza en 3D se podrá ver después de comprobar"));

    // A check of nothing drawn opens nothing; a check of an attempt does.
    Pulsar(*ventana, "btnComprobar");
    QCOMPARE(ver3D.isEnabled(), profesor);
    Intentar(*ventana, puntos);
    Pulsar(*ventana, "btnComprobar");
    QVERIFY(ver3D.isEnabled());
    Pulsar(*ventana, "btnVer3D");
    QCOMPARE(Ventanas3D().size(), 1);
    Ventanas3D().first()->close();
}

void TstPractica::guardarPiezaAlAzar_data() {
    QTest::addColumn<bool>("puntos");
    QTest::addColumn<bool>("cambiada");
    for (const bool puntos : {false, true})
        for (const bool cambiada : {false, true})
            QTest::addRow("%s, %s", puntos ? "VISTAS 2" : "VISTAS",
                          cambiada ? "dibujo cambiado" : "tal cual")
                << puntos << cambiada;
}

// A piece at random the teacher saves as it was made keeps its cubes in a companion, so its 3D
// view is offered when it is loaded again; once the drawing has changed, the cubes would not be
// its piece, and none is written.
void TstPractica::guardarPiezaAlAzar() {
    QFETCH(bool, puntos);
    QFETCH(bool, cambiada);
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(std::nullopt));
    DialogosGuion dialogos;
    const auto ventana = Ventana(puntos, dialogos, true, carpeta.Base());
    Pulsar(*ventana, "btnPiezaAlAzar");
    // One press of btnBorrar is all it takes for the drawing to count as changed.
    if (cambiada)
        Pulsar(*ventana, "btnBorrar");
    // The answer has to be queued before the click, because the name is asked for while the click
    // is being handled.
    dialogos.entradas.enqueue("Mia");
    Pulsar(*ventana, "btnGuardar");
    QCOMPARE(dialogos.Mensajes().last(), Mensajes::FicheroCreado());
    // Binding the temporary Catalogo to a const reference keeps it alive until the end of the
    // test.
    const Catalogo& catalogo = puntos ? carpeta.Puntos() : carpeta.Vistas();
    const Resultado<Ficha> ficha = Ficha::Leer(catalogo, "Mia");
    QCOMPARE(bool(ficha), !cambiada);

    // Loading the piece by name makes the 3D button depend on what was stored on disk and no
    // longer on the piece just generated.
    Control<QComboBox>(*ventana, "cboPieza").setEditText("Mia");
    Pulsar(*ventana, "btnCargar");
    QCOMPARE(Control<QPushButton>(*ventana, "btnVer3D").isEnabled(), !cambiada);
}

// The teacher sets the settings of the exercise in the list; they are kept in its companion
// and hold for the student edition from its next load.
void TstPractica::opcionesDelAlumno() {
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(Ficha::Ajustes{}));
    DialogosGuion dialogos;
    const auto ventana = Ventana(false, dialogos, true, carpeta.Base());
    Pulsar(*ventana, "btnAjustes");
    QCOMPARE(dialogos.Mensajes(), QStringList{Mensajes::NingunFichero()});

    Control<QComboBox>(*ventana, "cboPieza").setEditText("01 Cubo");
    Pulsar(*ventana, "btnAjustes");
    auto& dialogo = Control<QDialog>(*ventana, "frmAjustes");
    QVERIFY(dialogo.isVisible());
    QVERIFY(Control<QCheckBox>(dialogo, "chkAlzado").isChecked());
    Control<QCheckBox>(dialogo, "chkAlzado").setChecked(false);
    Control<QCheckBox>(dialogo, "chkErrores").setChecked(false);
    Control<QComboBox>(dialogo, "cboVista3D").setCurrentIndex(2);
    Guardar(dialogo);
    QCOMPARE(TextoFichero::LeerLineas(carpeta.Vistas().RutaFicha("01 Cubo")).value_or({}).mid(1),
             (QStringList{"CARGAR: VISTAS PLANTA PERFIL PERSPECTIVA", "ERRORES: NO",
                          "VISTA 3D: SIEMPRE"}));

    // Without a companion there is nothing to set.
    QVERIFY(QFile::remove(carpeta.Vistas().RutaFicha("01 Cubo")));
    Pulsar(*ventana, "btnAjustes");
    QVERIFY(dialogos.Mensajes().last().startsWith("EL EJERCICIO NO TIENE FICHA DE SU PIEZA"));
}

// A companion the system refuses to replace: the teacher is told, the file stays as it was.
void TstPractica::opcionesQueNoSeGuardan() {
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(Ficha::Ajustes{}));
    const QString ruta = carpeta.Vistas().RutaFicha("01 Cubo");
    const QByteArray antes = TextoFichero::LeerBytes(ruta).value_or({});
    const FallosReales::Inmutable fijo(ruta);
    if (!fijo.Hecho())
        QSKIP("chattr +i needs root");
    DialogosGuion dialogos;
    const auto ventana = Ventana(false, dialogos, true, carpeta.Base());
    Control<QComboBox>(*ventana, "cboPieza").setEditText("01 Cubo");
    Pulsar(*ventana, "btnAjustes");
    auto& dialogo = Control<QDialog>(*ventana, "frmAjustes");
    Control<QComboBox>(dialogo, "cboVista3D").setCurrentIndex(0);
    Guardar(dialogo);
    QCOMPARE(dialogos.Mensajes(), QStringList{Mensajes::NoSePuedeGuardar()});
    QCOMPARE(TextoFichero::LeerBytes(ruta).value_or({}), antes);
}

void TstPractica::fichaDanada_data() {
    QTest::addColumn<bool>("puntos");
    QTest::addColumn<QString>("que"); // what stands at the companion's path
    const QStringList faltas = {"palabra mal escrita",
                                "opcion desconocida",
                                "falta una linea",
                                "cortada",
                                "fifo",
                                "carpeta",
                                "enlace"};
    for (const bool puntos : {false, true})
        for (const QString& falta : faltas)
            QTest::addRow("%s, %s", puntos ? "VISTAS 2" : "VISTAS", qPrintable(falta))
                << puntos << falta;
}

// A companion that is there but does not read gives the pupil the least: the perspective alone,
// no "Mostrar errores", no 3D view even after a check, and says so; never what an exercise
// without a companion gives.
void TstPractica::fichaDanada() {
    QFETCH(bool, puntos);
    QFETCH(QString, que);
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(Ficha::Ajustes{}));
    const Catalogo catalogo = puntos ? carpeta.Puntos() : carpeta.Vistas();
    const QString ruta = catalogo.RutaFicha("01 Cubo");
    const QByteArray buena = TextoFichero::LeerBytes(ruta).value_or({});
    QVERIFY(QFile::remove(ruta));
    const auto poner = [&](const QByteArray& bytes) {
        QVERIFY(TextoFichero::EscribirBytes(ruta, bytes));
    };
    if (que == u"palabra mal escrita")
        poner(QByteArray(buena).replace("TRAS COMPROBAR", "SIEMPR"));
    else if (que == u"opcion desconocida")
        poner(QByteArray(buena).replace("CARGAR: VISTAS", "CARGAR: TODO"));
    else if (que == u"falta una linea")
        poner(QByteArray(buena).replace("ERRORES: SI\r\n", ""));
    else if (que == u"cortada")
        poner(buena.left(buena.size() / 2));
    else if (que == u"fifo")
        QVERIFY(FallosReales::Fifo(ruta));
    else if (que == u"carpeta")
        QVERIFY(QDir().mkdir(ruta));
    else if (que == u"enlace") {
        QVERIFY(TextoFichero::EscribirBytes(carpeta.Base() + "buena.pieza", buena));
        QVERIFY(QFile::link(carpeta.Base() + "buena.pieza", ruta));
    }
    DialogosGuion dialogos;
    const auto ventana = Ventana(puntos, dialogos, false, carpeta.Base());
    const FallosReales::Plazo plazo("loading beside a damaged companion", 20s);
    Control<QComboBox>(*ventana, "cboPieza").setEditText("01 Cubo");
    Pulsar(*ventana, "btnCargar");
    QCOMPARE(dialogos.Mensajes(),
             QStringList{"LAS OPCIONES DEL ALUMNO DE ESTE EJERCICIO ESTÁN DAÑADAS: SOLO SE CARGA "
                         "LA PERSPECTIVA. EL PROFESOR DEBE GUARDARLAS DE NUEVO"});
    QCOMPARE(VistasDibujadas(*ventana, puntos), 0);
    QVERIFY(Dibujadas(*ventana, puntos, true) > 0);
    QVERIFY(!Control<QCheckBox>(*ventana, "chkMostrarErrores").isVisible());
    Pulsar(*ventana, "btnComprobar");
    QVERIFY(!Control<QPushButton>(*ventana, "btnVer3D").isEnabled());
    QVERIFY(!Control<QCheckBox>(*ventana, "chkMostrarErrores").isVisible());
}

// The teacher is told what is wrong and where, and writes the settings anew, the cubes kept;
// a companion that is no file at all is not replaced.
void TstPractica::repararFicha() {
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(Ficha::Ajustes{}));
    const Catalogo catalogo = carpeta.Vistas();
    const QString ruta = catalogo.RutaFicha("01 Cubo");
    const QByteArray buena = TextoFichero::LeerBytes(ruta).value_or({});
    const QByteArray danada = QByteArray(buena).replace("CARGAR: VISTAS", "CARGAR: VISTA");
    QVERIFY(TextoFichero::EscribirBytes(ruta, danada));
    DialogosGuion dialogos;
    const auto ventana = Ventana(false, dialogos, true, carpeta.Base());
    Control<QComboBox>(*ventana, "cboPieza").setEditText("01 Cubo");
    const QString queFalla = "LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SU LÍNEA 2 NO "
                             "ES UNA LÍNEA «CARGAR» VÁLIDA.";
    Pulsar(*ventana, "btnCargar");
    QVERIFY(VistasDibujadas(*ventana, false) > 0);
    QVERIFY2(dialogos.Mensajes().value(0).startsWith(queFalla),
             qPrintable(dialogos.Mensajes().value(0)));

    // Asked whether to write it anew: "No" leaves it as it is.
    Pulsar(*ventana, "btnAjustes");
    QCOMPARE(dialogos.vistos.last().tipo, "pregunta");
    QVERIFY(dialogos.vistos.last().texto.startsWith(queFalla));
    QVERIFY(!ventana->findChild<QDialog*>("frmAjustes"));
    QCOMPARE(TextoFichero::LeerBytes(ruta).value_or({}), danada);

    // "Yes": the dialog starts from what reads, the least for the rest.
    dialogos.respuestas.enqueue(true);
    Pulsar(*ventana, "btnAjustes");
    auto& dialogo = Control<QDialog>(*ventana, "frmAjustes");
    QVERIFY(!Control<QCheckBox>(dialogo, "chkAlzado").isChecked());
    QVERIFY(Control<QCheckBox>(dialogo, "chkPerspectiva").isChecked());
    QVERIFY(Control<QCheckBox>(dialogo, "chkErrores").isChecked());
    Control<QCheckBox>(dialogo, "chkAlzado").setChecked(true);
    Guardar(dialogo);
    QVERIFY(CubosDelEjercicio(catalogo, "01 Cubo", false));
    QCOMPARE(Ficha::Leer(catalogo, "01 Cubo")->ajustes.cargar,
             (EjercicioVistas::OpcionesCarga{false, true, false, false, true}));

    QVERIFY(QFile::remove(ruta) && QDir().mkdir(ruta));
    const qsizetype antes = dialogos.vistos.size();
    Pulsar(*ventana, "btnAjustes");
    QCOMPARE(dialogos.vistos.size(), antes + 1);
    QVERIFY(dialogos.Mensajes().last().startsWith(
        "LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER NI SUSTITUIR"));
    QVERIFY(QFileInfo(ruta).isDir());
}

void TstPractica::guardarSobreFicha_data() {
    QTest::addColumn<bool>("puntos");
    QTest::addColumn<QString>("como"); // what the teacher saves over "01 Cubo"
    QTest::addColumn<bool>("cubos");   // whether the companion keeps cubes, the saved piece's
    for (const bool puntos : {false, true}) {
        const char* ventana = puntos ? "VISTAS 2" : "VISTAS";
        QTest::addRow("%s, el mismo", ventana) << puntos << "mismo" << true;
        QTest::addRow("%s, otro dibujo", ventana) << puntos << "borrado" << false;
        QTest::addRow("%s, una pieza al azar", ventana) << puntos << "azar" << true;
    }
}

// "Guardar Fichero" over an exercise with a companion keeps the teacher's settings, and cubes
// only when they are the saved exercise's piece: otherwise the pupil's 3D view is off.
void TstPractica::guardarSobreFicha() {
    QFETCH(bool, puntos);
    QFETCH(QString, como);
    QFETCH(bool, cubos);
    Ficha::Ajustes ajustes;
    ajustes.cargar = {false, false, false, false, true};
    ajustes.mostrarErrores = false;
    ajustes.vista3D = Ficha::Vista3D::Siempre;
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(ajustes));
    const Catalogo catalogo = puntos ? carpeta.Puntos() : carpeta.Vistas();
    DialogosGuion dialogos;
    {
        const auto profesor = Ventana(puntos, dialogos, true, carpeta.Base());
        Control<QComboBox>(*profesor, "cboPieza").setEditText("01 Cubo");
        Pulsar(*profesor, "btnCargar");
        if (como == u"borrado")
            Pulsar(*profesor, "btnBorrar");
        else if (como == u"azar")
            Pulsar(*profesor, "btnPiezaAlAzar");
        dialogos.entradas.enqueue("01 Cubo");
        dialogos.respuestas.enqueue(true);
        Pulsar(*profesor, "btnGuardar");
        QCOMPARE(dialogos.Mensajes().last(), Mensajes::FicheroCreado());
    }
    const Resultado<Ficha> ficha = Ficha::Leer(catalogo, "01 Cubo");
    QVERIFY(ficha);
    QCOMPARE(ficha->ajustes, ajustes);
    QCOMPARE(ficha->bloque.has_value(), cubos);
    QCOMPARE(CubosDelEjercicio(catalogo, "01 Cubo", puntos), cubos);

    const auto alumno = Ventana(puntos, dialogos, false, carpeta.Base());
    Control<QComboBox>(*alumno, "cboPieza").setEditText("01 Cubo");
    Pulsar(*alumno, "btnCargar");
    QPushButton& ver3D = Control<QPushButton>(*alumno, "btnVer3D");
    QCOMPARE(ver3D.isEnabled(), cubos);
    if (!cubos)
        QCOMPARE(ver3D.toolTip(), QStringLiteral("No se conoce la pieza de este ejercicio"));
}

void TstPractica::dosProfesores_data() {
    QTest::addColumn<bool>("puntos");
    QTest::addColumn<bool>("guardar"); // teacher A's answer to the question
    for (const bool puntos : {false, true})
        for (const bool guardar : {false, true})
            QTest::addRow("%s, %s", puntos ? "VISTAS 2" : "VISTAS", guardar ? "guarda" : "no")
                << puntos << guardar;
}

// Teacher A has the settings of "01 Cubo" open while teacher B, at another program, saves a
// piece at random over it: A's save asks before anything is written, and never puts the old
// piece's cubes beside B's exercise.
void TstPractica::dosProfesores() {
    QFETCH(bool, puntos);
    QFETCH(bool, guardar);
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(Ficha::Ajustes{}));
    const Catalogo catalogo = puntos ? carpeta.Puntos() : carpeta.Vistas();
    DialogosGuion dialogos;
    const auto ventana = Ventana(puntos, dialogos, true, carpeta.Base());
    Control<QComboBox>(*ventana, "cboPieza").setEditText("01 Cubo");
    Pulsar(*ventana, "btnAjustes");
    auto& dialogo = Control<QDialog>(*ventana, "frmAjustes");
    Control<QCheckBox>(dialogo, "chkErrores").setChecked(false);

    QProcess otro;
    otro.start(QCoreApplication::applicationDirPath() + "/segundo_profesor",
               {carpeta.Base(), "01 Cubo", puntos ? "puntos" : "vistas"});
    QVERIFY(otro.waitForFinished(30000));
    QVERIFY2(otro.exitStatus() == QProcess::NormalExit && otro.exitCode() == 0,
             otro.readAllStandardError().constData());
    QVERIFY(CubosDelEjercicio(catalogo, "01 Cubo", puntos));
    const QByteArray deB = TextoFichero::LeerBytes(catalogo.RutaFicha("01 Cubo")).value_or({});

    dialogos.respuestas.enqueue(guardar);
    Guardar(dialogo);
    QCOMPARE(dialogos.vistos.last().tipo, "pregunta");
    QVERIFY(dialogos.vistos.last().texto.startsWith("OTRO PROGRAMA HA CAMBIADO ESTE EJERCICIO"));
    QVERIFY(CubosDelEjercicio(catalogo, "01 Cubo", puntos));
    QCOMPARE(Ficha::Leer(catalogo, "01 Cubo")->ajustes.mostrarErrores, !guardar);
    if (!guardar)
        QCOMPARE(TextoFichero::LeerBytes(catalogo.RutaFicha("01 Cubo")).value_or({}), deB);
}

void TstPractica::resultadosEnLaClase_data() {
    QTest::addColumn<bool>("puntos");
    QTest::newRow("VISTAS") << false;
    QTest::newRow("VISTAS 2") << true;
}

// The pupil's first check asks who they are, once, until the name is valid; every check then
// goes to their record in the class's folder, "Mis resultados" reads it back, and the name is
// remembered for the next session.
void TstPractica::resultadosEnLaClase() {
    QFETCH(bool, puntos);
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(Ficha::Ajustes::SinLimites()));
    const QString ajustes = carpeta.Base() + "KALDOVIA.conf";
    EnClase clase(puntos, carpeta.Base(), ajustes);
    QWidget& ventana = *clase.ventana;
    QCOMPARE(Control<QPushButton>(ventana, "btnAlumno").text(), QStringLiteral("¿Quién eres?"));
    clase.dialogos.formularios.enqueue({"Ana/..", "2.º B"});
    clase.dialogos.formularios.enqueue({" Ana Peña ", "2.º B"});

    Control<QComboBox>(ventana, "cboPieza").setEditText("01 Cubo");
    Pulsar(ventana, "btnCargar");
    Intentar(ventana, puntos);
    Pulsar(ventana, "btnComprobar");
    Pulsar(ventana, "btnComprobar");

    QCOMPARE(clase.dialogos.propuestas.size(), 2);
    QCOMPARE(clase.dialogos.propuestas[0], (QStringList{Aula::NombreCuenta(), QString()}));
    QCOMPARE(clase.dialogos.propuestas[1], (QStringList{"Ana/..", "2.º B"}));
    QCOMPARE(clase.dialogos.Mensajes().filter("EL NOMBRE Y EL GRUPO DEBEN TENER").size(), 1);
    QCOMPARE(Control<QPushButton>(ventana, "btnAlumno").text(), QStringLiteral("Ana Peña, 2.º B"));
    const Resultado<RegistroClase::Registro> registro =
        RegistroClase(carpeta.Base() + "Resultados/").Leer(Ana);
    QVERIFY(registro);
    QCOMPARE(registro->comprobaciones.size(), 2);
    for (const Comprobacion& c : registro->comprobaciones) {
        QCOMPARE(c.ventana, puntos ? QStringLiteral("isometrico02") : QStringLiteral("isometrico"));
        QCOMPARE(c.ejercicio, QStringLiteral("01 Cubo"));
        QVERIFY(!c.correcto);
        QVERIFY(c.mal + c.faltan > 0);
        QVERIFY(qAbs(QDateTime(c.dia, c.hora).secsTo(QDateTime::currentDateTime())) < 60);
    }

    Pulsar(ventana, "btnRegistro");
    QVERIFY2(clase.dialogos.Mensajes().last().contains(
                 "01 Cubo: 2 comprobaciones; todavía no es correcto"),
             qPrintable(clase.dialogos.Mensajes().last()));
    QSettings leidos(ajustes, QSettings::IniFormat);
    QCOMPARE(Aula(carpeta.Base(), &leidos).Quien(), Ana);
}

// "Mis resultados" reads the record of every session of the window's exercises, random pieces
// by their names, and skips the other window's checks and a damaged line.
void TstPractica::resultadosDeOtrasSesiones() {
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(Ficha::Ajustes::SinLimites()));
    QVERIFY(QDir(carpeta.Base()).mkpath("Resultados/" + Ana.Carpeta()));
    QFile registro(RegistroClase(carpeta.Base() + "Resultados/").RutaRegistro(Ana));
    QVERIFY(registro.open(QIODevice::WriteOnly));
    registro.write(TextoFichero::Componer(
        {"2026-12-01 09:00:00\tisometrico\t05 Ele\tINCORRECTO\t1\t0",
         "2026-12-01 09:05:00\tisometrico\t05 Ele\tCORRECTO\t0\t0",
         "2026-12-01 09:06:00\tisometrico02\t05 Ele\tINCORRECTO\t0\t3", "roto",
         "2026-12-02 10:00:00\tisometrico\t*2 4963\tCORRECTO\t0\t0"}));
    registro.close();
    EnClase clase(false, carpeta.Base(), carpeta.Base() + "KALDOVIA.conf");
    QVERIFY(clase.aula.Recordar(Ana));

    Pulsar(*clase.ventana, "btnRegistro");

    QCOMPARE(clase.dialogos.Mensajes(),
             QStringList{"05 Ele: 2 comprobaciones; correcto en la 2.ª\n"
                         "Pieza al azar (nivel 2, n.º 4963): 1 comprobación; correcto en la 1.ª"});
}

// A check that cannot be kept shows its verdict and says so; a pupil who will not give a name
// is asked once, and nothing is written.
void TstPractica::resultadoQueNoSeGuarda() {
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(Ficha::Ajustes::SinLimites()));
    {
        EnClase clase(false, carpeta.Base(), carpeta.Base() + "KALDOVIA.conf");
        Pulsar(*clase.ventana, "btnComprobar");
        Control<QComboBox>(*clase.ventana, "cboPieza").setEditText("01 Cubo");
        Pulsar(*clase.ventana, "btnComprobar");
        Pulsar(*clase.ventana, "btnComprobar");
        QCOMPARE(clase.dialogos.propuestas.size(), 1);
        QVERIFY(!QFileInfo::exists(carpeta.Base() + "Resultados"));
    }
    QVERIFY(QDir(carpeta.Base()).mkpath("Resultados/" + Ana.Carpeta() + "/Comprobaciones.txt"));
    EnClase clase(false, carpeta.Base(), carpeta.Base() + "KALDOVIA.conf");
    QVERIFY(clase.aula.Recordar(Ana));
    Control<QComboBox>(*clase.ventana, "cboPieza").setEditText("01 Cubo");
    Pulsar(*clase.ventana, "btnComprobar");
    QCOMPARE(Veredicto(*clase.ventana), QStringLiteral("EJERCICIO INCORRECTO"));
    QVERIFY2(clase.dialogos.Mensajes().value(0).startsWith(
                 "ESTA COMPROBACIÓN NO SE HA GUARDADO EN TUS RESULTADOS"),
             qPrintable(clase.dialogos.Mensajes().value(0)));
}

void TstPractica::numeroEscrito_data() {
    QTest::addColumn<bool>("puntos");
    QTest::newRow("VISTAS") << false;
    QTest::newRow("VISTAS 2") << true;
}

// The number typed beside "Pieza al azar" gives every window the same piece; letters are not
// taken, and an empty field a new piece.
void TstPractica::numeroEscrito() {
    QFETCH(bool, puntos);
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(std::nullopt));
    DialogosGuion dialogos;
    const auto una = Ventana(puntos, dialogos, false, carpeta.Base());
    const auto otra = Ventana(puntos, dialogos, true, carpeta.Base());
    for (QWidget* ventana : {una.get(), otra.get()}) {
        Control<QComboBox>(*ventana, "cboNivel").setCurrentIndex(1);
        QTest::keyClicks(&Control<QLineEdit>(*ventana, "txtNumero"), "49x63");
        QCOMPARE(Control<QLineEdit>(*ventana, "txtNumero").text(), QStringLiteral("4963"));
        Pulsar(*ventana, "btnPiezaAlAzar");
        QCOMPARE(Control<QLabel>(*ventana, "lblFichero").text(),
                 QStringLiteral("Pieza al azar (nivel 2, n.º 4963)"));
    }
    const Bloque pieza = PiezaAlAzar::Generar(PiezaAlAzar::Nivel::Medio, 4963);
    if (puntos) {
        for (QWidget* ventana : {una.get(), otra.get()})
            QCOMPARE(static_cast<frmVistasIsometrico2&>(*ventana).tablero().EscribirContenido(),
                     *GeneradorPiezas::LineasPuntos(pieza));
    } else {
        for (QWidget* ventana : {una.get(), otra.get()})
            QCOMPARE(
                EjercicioVistas::Escribir(static_cast<frmVistasIsometrico&>(*ventana).segmentos()),
                GeneradorPiezas::LineasVistas(pieza));
    }
}

void TstPractica::entregar_data() {
    QTest::addColumn<bool>("puntos");
    QTest::newRow("VISTAS") << false;
    QTest::newRow("VISTAS 2") << true;
}

// The pupil hands in the drawing as it stands, in the file the teacher edition saves of it;
// handing in again asks first, and "No" keeps the earlier hand-in.
void TstPractica::entregar() {
    QFETCH(bool, puntos);
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(Ficha::Ajustes::SinLimites()));
    EnClase clase(puntos, carpeta.Base(), carpeta.Base() + "KALDOVIA.conf");
    QWidget& ventana = *clase.ventana;
    const RegistroClase registro(carpeta.Base() + "Resultados/");
    const QString ventanaDeClase = puntos ? "isometrico02" : "isometrico";
    Pulsar(ventana, "btnEntregar");
    QVERIFY(clase.dialogos.Mensajes().value(0).startsWith("ELIGE EN LA LISTA"));

    Control<QComboBox>(ventana, "cboPieza").setEditText("01 Cubo");
    Pulsar(ventana, "btnCargar");
    Intentar(ventana, puntos);
    Pulsar(ventana, "btnEntregar");
    QCOMPARE(clase.dialogos.Mensajes().last(),
             QStringLiteral("PARA ENTREGAR UN EJERCICIO HAY QUE DECIR QUIÉN ERES"));
    clase.dialogos.formularios.enqueue({Ana.nombre, Ana.grupo});
    Pulsar(ventana, "btnEntregar");
    QCOMPARE(clase.dialogos.Mensajes().last(), QStringLiteral("«01 Cubo» ENTREGADO"));
    const Resultado<QStringList> entregado = registro.Entrega(Ana, ventanaDeClase, "01 Cubo");
    QVERIFY(entregado);

    // The teacher edition saves the same drawing as the same file.
    DialogosGuion profesor;
    const auto deProfesor = Ventana(puntos, profesor, true, carpeta.Base());
    Control<QComboBox>(*deProfesor, "cboPieza").setEditText("01 Cubo");
    Pulsar(*deProfesor, "btnCargar");
    Intentar(*deProfesor, puntos);
    profesor.entradas.enqueue("Igual");
    Pulsar(*deProfesor, "btnGuardar");
    const Catalogo catalogo = puntos ? carpeta.Puntos() : carpeta.Vistas();
    QCOMPARE(TextoFichero::LeerLineas(catalogo.RutaEjercicio("Igual")), *entregado);

    Pulsar(ventana, "btnBorrar");
    Pulsar(ventana, "btnEntregar");
    QCOMPARE(clase.dialogos.vistos.last().tipo, QStringLiteral("pregunta"));
    QCOMPARE(registro.Entrega(Ana, ventanaDeClase, "01 Cubo"), *entregado);
    clase.dialogos.respuestas.enqueue(true);
    Pulsar(ventana, "btnEntregar");
    QCOMPARE(clase.dialogos.Mensajes().last(), QStringLiteral("«01 Cubo» ENTREGADO"));
    QVERIFY(registro.Entrega(Ana, ventanaDeClase, "01 Cubo") != *entregado);
}

// QTEST_MAIN creates the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstPractica)
#include "tst_practica.moc"
