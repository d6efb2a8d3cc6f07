/*
 * Drives the VISTAS and VISTAS 2 windows through their widgets and checks the labels, the messages
 * and the files that result. A test prepares a temporary folder with Carpeta, opens one window on
 * it with a scripted DialogosGuion, then presses buttons found by object name. Where both windows
 * are covered, a single flag, puntos, picks the window class, the catalogue and the cast used to
 * read the drawing, so it has to be the same throughout a test. Carpeta and the script are
 * declared before the window, so they outlive it.
 */
#include "base/Mensajes.h"
#include "base/TextoFichero.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/FallosReales.h"
#include "pieces/modelo/Ficha.h"
#include "pieces/modelo/GeneradorPiezas.h"
#include "views/VentanaPieza3D.h"
#include "views/frmVistasIsometrico.h"
#include "views/modelo/RegistroSesion.h"
#include "views2/frmVistasIsometrico2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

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

    // Without ajustes only the exercise files are written, which gives exercises with no
    // companion. It stops at the first step that fails and returns false, so the caller has to
    // wrap it in QVERIFY or the test would go on with half a folder.
    bool Preparar(const std::optional<Ficha::Ajustes>& ajustes) {
        // The piece is a single cube at x = 2, y = 0, z = 0; the same block makes the lines of
        // both exercises and the companion, so the three agree.
        const GeneradorPiezas::Bloque cubo(
            [](int x, int y, int z) { return x == 2 && y == 0 && z == 0; });
        if (!QDir(dir.path()).mkdir("isometrico") || !QDir(dir.path()).mkdir("isometrico02"))
            return false;
        // The braced list needs two pairs of one type, which is why the result of LineasPuntos is
        // dereferenced here and not in the loop.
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

QString Veredicto(QWidget& ventana) {
    return Control<QLabel>(ventana, "lblResultado").text();
}

// What the window draws of the views: the solid segments in VISTAS, the strokes of the views
// in VISTAS 2.
int VistasDibujadas(QWidget& ventana, bool puntos) {
    // puntos has to be the flag the window was opened with, because the static_casts below are not
    // checked at run time.
    int n = 0;
    if (puntos) {
        const ListaTrazos& trazos = static_cast<frmVistasIsometrico2&>(ventana).tablero().Trazos();
        // GrupoTrazo gives an optional, and an empty one also differs from Perspectiva, so a
        // stroke of no group would be counted too.
        for (const int slot : trazos.Usadas())
            n += GrupoTrazo(trazos(slot)) != Grupo::Perspectiva;
        return n;
    }
    const Segmentos& segmentos = static_cast<frmVistasIsometrico&>(ventana).segmentos();
    // The sum adds 1 only when both conditions hold: a solid segment of the perspective adds 0,
    // and so does a dashed one of a view.
    for (int i = 0; i < Segmentos::Total; ++i)
        n += Segmentos::Grupo(i) != Grupo::Perspectiva &&
             segmentos.Todos()[i].estilo == EstiloLinea::Continua;
    return n;
}

// topLevelWidgets also lists hidden windows, so a 3D window that was closed but still exists has
// to be left out; otherwise the count of 1 that the tests expect could fail on a later row.
QList<VentanaPieza3D*> Ventanas3D() {
    QList<VentanaPieza3D*> abiertas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<VentanaPieza3D*>(w); v && v->isVisible())
            abiertas.append(v);
    return abiertas;
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name and runs the latter once
// per row; the two slots without such a partner run once.
class TstPractica : public QObject {
    Q_OBJECT
private slots:
    void piezaAlAzar_data();
    void piezaAlAzar();
    void ajustesDelAlumno_data();
    void ajustesDelAlumno();
    void guardarPiezaAlAzar_data();
    void guardarPiezaAlAzar();
    void opcionesDelAlumno();
    void opcionesQueNoSeGuardan();
};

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
    // Only names are compared at the end, over both folders: a file added or removed is noticed, a
    // file rewritten under its own name is not.
    const QStringList antes = QDir(carpeta.Base() + "isometrico").entryList(QDir::Files) +
                              QDir(carpeta.Base() + "isometrico02").entryList(QDir::Files);

    // The levels count from 1 and the entries of the box from 0, so level 3 is entry 2.
    Control<QComboBox>(*ventana, "cboNivel").setCurrentIndex(nivel - 1);
    Pulsar(*ventana, "btnPiezaAlAzar");
    // The number that follows "n.º" is not known beforehand, so only the start of the name is
    // compared. The full text is kept because the record and its message must show the same name.
    const QString nombre = Control<QLabel>(*ventana, "lblFichero").text();
    QVERIFY2(nombre.startsWith(QStringLiteral("Pieza al azar (nivel %1, n.º ").arg(nivel)),
             qPrintable(nombre));
    QVERIFY(Control<QComboBox>(*ventana, "cboPieza").currentText().isEmpty());
    QVERIFY(VistasDibujadas(*ventana, puntos) > 0);
    // Before a check the pupil may not see it in 3D.
    QVERIFY(!Control<QPushButton>(*ventana, "btnVer3D").isEnabled());

    Pulsar(*ventana, "btnComprobar");
    QCOMPARE(Veredicto(*ventana), QStringLiteral("EJERCICIO CORRECTO"));
    // The record is reached through the class, not the window, so entries of earlier rows may
    // still be in it; last() is the one this check has just added.
    QCOMPARE(VentanaVistas::Registro().Entradas().last(), (RegistroSesion::Entrada{nombre, 1, 1}));
    Pulsar(*ventana, "btnRegistro");
    QVERIFY(dialogos.Mensajes().last().contains(nombre + ": 1 comprobaciones; correcto en la 1.ª"));

    // Pulsar demands an enabled button, so this also proves that the check has unlocked the 3D
    // view refused above.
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
    // Only the fifth flag, the perspective, is on. VistasDibujadas leaves that group out, so a
    // pupil's count must be exactly 0 after the load.
    ajustes.cargar = {false, false, false, false, true};
    ajustes.mostrarErrores = false;
    ajustes.vista3D = Ficha::Vista3D::TrasComprobar;
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(ajustes));
    DialogosGuion dialogos;
    const auto ventana = Ventana(puntos, dialogos, profesor, carpeta.Base());
    // Before the load the box is visible in both editions, so its absence further down can only
    // come from the companion.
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

    // The verdict is not looked at: the pupil's board still lacks the views, and one check is
    // enough to open the 3D view whatever it finds.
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
    // Nothing is chosen in the list yet. The whole message list is compared, so opening the window
    // must not have produced a message either.
    Pulsar(*ventana, "btnAjustes");
    QCOMPARE(dialogos.Mensajes(), QStringList{Mensajes::NingunFichero()});

    Control<QComboBox>(*ventana, "cboPieza").setEditText("01 Cubo");
    // The click returns while the dialog is still open, which is what lets the test work its
    // controls; a dialog that blocked here would hang it.
    Pulsar(*ventana, "btnAjustes");
    auto& dialogo = Control<QDialog>(*ventana, "DialogoAjustes");
    QVERIFY(dialogo.isVisible());
    QVERIFY(Control<QCheckBox>(dialogo, "chkAlzado").isChecked());
    Control<QCheckBox>(dialogo, "chkAlzado").setChecked(false);
    Control<QCheckBox>(dialogo, "chkErrores").setChecked(false);
    Control<QComboBox>(dialogo, "cboVista3D").setCurrentIndex(2);
    // The button is found by its standard role, so the test does not depend on the caption, which
    // can change with the language.
    QTest::mouseClick(Control<QDialogButtonBox>(dialogo, "botones").button(QDialogButtonBox::Save),
                      Qt::LeftButton);
    // The first line of the companion is skipped and the rest must be these three. Unticking
    // chkAlzado drops ALZADO from the first, and entry 2 of cboVista3D is written as SIEMPRE. A
    // file that cannot be read becomes an empty list and fails the comparison.
    QCOMPARE(TextoFichero::LeerLineas(carpeta.Vistas().RutaFicha("01 Cubo")).value_or({}).mid(1),
             (QStringList{"CARGAR: VISTAS PLANTA PERFIL PERSPECTIVA", "ERRORES: NO",
                          "VISTA 3D: SIEMPRE"}));

    // Without a companion there is nothing to set.
    QVERIFY(QFile::remove(carpeta.Vistas().RutaFicha("01 Cubo")));
    // The window and the chosen name are the same as before, so the companion is looked for again
    // on this click and not remembered.
    Pulsar(*ventana, "btnAjustes");
    QVERIFY(dialogos.Mensajes().last().startsWith("EL EJERCICIO NO TIENE FICHA DE SU PIEZA"));
}

// A companion the system refuses to replace: the teacher is told, the file stays as it was.
void TstPractica::opcionesQueNoSeGuardan() {
    Carpeta carpeta;
    QVERIFY(carpeta.Preparar(Ficha::Ajustes{}));
    const QString ruta = carpeta.Vistas().RutaFicha("01 Cubo");
    const QByteArray antes = TextoFichero::LeerBytes(ruta).value_or({});
    // Declared after carpeta, so it is destroyed before the temporary folder is deleted; a file
    // still immutable then could not be removed.
    const FallosReales::Inmutable fijo(ruta);
    // Where the attribute cannot be set the save would succeed, so the test is skipped instead of
    // failing for a reason outside the program.
    if (!fijo.Hecho())
        QSKIP("chattr +i needs root");
    DialogosGuion dialogos;
    const auto ventana = Ventana(false, dialogos, true, carpeta.Base());
    Control<QComboBox>(*ventana, "cboPieza").setEditText("01 Cubo");
    Pulsar(*ventana, "btnAjustes");
    auto& dialogo = Control<QDialog>(*ventana, "DialogoAjustes");
    Control<QComboBox>(dialogo, "cboVista3D").setCurrentIndex(0);
    QTest::mouseClick(Control<QDialogButtonBox>(dialogo, "botones").button(QDialogButtonBox::Save),
                      Qt::LeftButton);
    // Exactly one message is expected, so no notice of success may come with the refusal.
    QCOMPARE(dialogos.Mensajes(), QStringList{Mensajes::NoSePuedeGuardar()});
    QCOMPARE(TextoFichero::LeerBytes(ruta).value_or({}), antes);
}

// QTEST_MAIN creates the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstPractica)
#include "tst_practica.moc"
