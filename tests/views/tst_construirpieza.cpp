/*
 * Builds pieces out of cubes in the construction window, by keys or by clicks, and checks the
 * verdict, the messages and the records that follow. One slot goes the whole way from a saved
 * exercise through the views window and the class to the pupil's record; the others open the
 * window directly on an exercise made in memory. The helpers find controls by object name and work
 * them with simulated input. That input acts on the layer or the cell chosen at that moment, so
 * the order of the steps matters.
 */
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/PiezasPrueba.h"
#include "models/catalogue/Catalogo.h"
#include "models/classroom/Aula.h"
#include "models/pieces/Ficha.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/views/RegistroSesion.h"
#include "windows/views/RejillaCubos.h"
#include "windows/views/SuperficieSegmentos.h"
#include "windows/views/frmConstruirPieza.h"
#include "windows/views/frmVistasIsometrico.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace PiezasPrueba;

namespace {

// The view lines are generated from the same piece that is given as the teacher's, so the two
// cannot disagree.
frmConstruirPieza::Ejercicio Ejercicio(const char* celdas, bool mostrarErrores = true) {
    const Bloque pieza = Pieza(celdas);
    Ficha::Ajustes ajustes;
    ajustes.mostrarErrores = mostrarErrores;
    return {QStringLiteral("09 Puente"), GeneradorPiezas::LineasVistas(pieza), pieza, ajustes};
}

// The construction window is opened by the views window, which hands back no pointer, so it is
// looked for among the visible top-level windows. Null when there is none.
frmConstruirPieza* Abierta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmConstruirPieza*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

void Teclas(QWidget& donde, const QList<Qt::Key>& teclas) {
    for (const Qt::Key tecla : teclas)
        QTest::keyClick(&donde, tecla);
}

// Tab from the control that has the focus until the named one has it.
bool TabHasta(QWidget& ventana, const char* nombre) {
    QWidget& destino = Control<QWidget>(ventana, nombre);
    // The limit of 30 ends the search if the control is never reached by Tab; the caller then gets
    // false, not an endless loop.
    for (int i = 0; i < 30 && QApplication::focusWidget() != &destino; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == &destino;
}

void Pulsar(QWidget& ventana, const char* nombre) {
    QTest::mouseClick(&Control<QPushButton>(ventana, nombre), Qt::LeftButton);
}

QString Veredicto(QWidget& ventana) {
    return Control<QLabel>(ventana, "lblResultado").text();
}

// A click on cell (R, C) of the layer L, 1 at the bottom.
void EnCapa(frmConstruirPieza& ventana, int capa, int fila, int columna) {
    // Layers count from 1 here but the radio buttons from 0: layer 2 is chosen with "optCapa(1)".
    // This comes before the click on the grid, which edits whichever layer is chosen.
    QTest::mouseClick(
        &Control<QRadioButton>(ventana, qPrintable(QString("optCapa(%1)").arg(capa - 1))),
        Qt::LeftButton);
    RejillaCubos& rejilla = Control<RejillaCubos>(ventana, "Capa");
    QTest::mouseClick(&rejilla, Qt::LeftButton, {}, rejilla.Centro(fila, columna));
}

} // namespace

class TstConstruirPieza : public QObject {
    Q_OBJECT
private slots:
    void conLasTeclas();
    void otraPiezaValida();
    void erroresDeshacerYBorrar();
};

// From VISTAS in a class, "09 Puente" built with the keys alone: every column raised on the
// planta, the tunnel taken out of the bottom layer, "Comprobar" pressed; the check goes in the
// session's record and the pupil's.
void TstConstruirPieza::conLasTeclas() {
    QTemporaryDir dir;
    // The slash is needed because the paths below are joined to it directly.
    const QString base = dir.path() + u'/';
    QVERIFY(QDir(base).mkdir("isometrico"));
    const Catalogo catalogo(base + "isometrico/");
    // The views go into the catalogue and the solid piece into its Ficha, under the same name.
    QVERIFY(catalogo.Guardar("09 Puente", GeneradorPiezas::LineasVistas(Pieza(Puente))));
    QVERIFY(Ficha::Guardar(catalogo, "09 Puente", Ficha{Pieza(Puente), Ficha::Ajustes()}));
    DialogosGuion dialogos;
    // A settings file inside the temporary folder keeps the user's own settings out of the test.
    // It is declared before the class that points to it, so it is destroyed after it.
    QSettings ajustes(base + "KALDOVIA.conf", QSettings::IniFormat);
    Aula aula(base, &ajustes);
    const Alumno ana{"Ana Peña", "2.º B"};
    QVERIFY(aula.Recordar(ana));
    frmVistasIsometrico vistas(dialogos, false, base);
    vistas.EnClase(aula);
    vistas.show();
    // There is nothing to build until an exercise is loaded. The click further down would have no
    // effect on a disabled button, and no window would then be found.
    QVERIFY(!Control<QPushButton>(vistas, "btnConstruir").isEnabled());
    Control<QComboBox>(vistas, "cboPieza").setEditText("09 Puente");
    Pulsar(vistas, "btnCargar");
    Pulsar(vistas, "btnConstruir");
    frmConstruirPieza* ventana = Abierta();
    QVERIFY(ventana);
    // Key presses and the reading of the focus below depend on the window being active.
    QVERIFY(QTest::qWaitForWindowActive(ventana));

    RejillaCubos& planta = Control<RejillaCubos>(*ventana, "Planta");
    QCOMPARE(QApplication::focusWidget(), &planta);
    // Each Space adds a cube to the column under the cursor, so three fill it: 9 columns of 3 make
    // the 27 checked below. After a row, Down and two Lefts bring the cursor to the start of the
    // next.
    for (int fila = 0; fila < 3; ++fila) {
        for (int columna = 0; columna < 3; ++columna) {
            Teclas(planta, {Qt::Key_Space, Qt::Key_Space, Qt::Key_Space});
            if (columna < 2)
                Teclas(planta, {Qt::Key_Right});
        }
        Teclas(planta, {Qt::Key_Down, Qt::Key_Left, Qt::Key_Left});
    }
    QCOMPARE(ventana->pieza().Cubos(), 27);
    QVERIFY(TabHasta(*ventana, "Capa"));
    RejillaCubos& capa = Control<RejillaCubos>(*ventana, "Capa");
    // No layer is chosen first, so the keys act on the one shown at the start. Up twice and Right
    // once lead to the middle of the top row; the three Spaces, one row apart, then take out 3
    // cubes and leave 24.
    Teclas(capa, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space,
                  Qt::Key_Down, Qt::Key_Space});
    QVERIFY(TabHasta(*ventana, "btnComprobar"));
    // Space presses the button that has the focus, so the mouse is not used in this window at all.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QCOMPARE(ventana->pieza().Pieza(), Pieza(Puente));
    QCOMPARE(Veredicto(*ventana), QStringLiteral("EJERCICIO CORRECTO"));
    // The session's record is reached through the class and not through this window, so the last
    // entry is read and no total is assumed. The suffix tells a built piece from a check of the
    // views.
    QCOMPARE(VentanaVistas::Registro().Entradas().last(),
             (RegistroSesion::Entrada{"09 Puente (construir la pieza)", 1, 1}));
    const Resultado<RegistroClase::Registro> registro = aula.Registro().Leer(ana);
    QVERIFY(registro);
    // A single press of the button must leave a single check in the pupil's record.
    QCOMPARE(registro->comprobaciones.size(), 1);
    QCOMPARE(registro->comprobaciones[0].ventana, frmConstruirPieza::Carpeta);
    QCOMPARE(registro->comprobaciones[0].ejercicio, QStringLiteral("09 Puente"));
    QVERIFY(registro->comprobaciones[0].correcto);
    QVERIFY(dialogos.Mensajes().isEmpty());
    ventana->close();
}

// Another piece with the same three views is right, and said to be another than the teacher's.
void TstConstruirPieza::otraPiezaValida() {
    DialogosGuion dialogos;
    frmConstruirPieza ventana(dialogos, Ejercicio(Cruzada));
    ventana.show();
    // Four cubes, two on one diagonal of the bottom layer and two on the other diagonal of the
    // layer above. From above they cover all four cells of a 2 by 2 square, and from the front and
    // the side as well, since each layer has a cube in both columns and both rows.
    EnCapa(ventana, 1, 0, 1);
    EnCapa(ventana, 1, 1, 0);
    EnCapa(ventana, 2, 0, 0);
    EnCapa(ventana, 2, 1, 1);
    QCOMPARE(ventana.pieza().Pieza(), Pieza(Cruzada2));
    int comprobadas = 0;
    // A wrong check would add 0, so the count of 1 means that exactly one check was reported as
    // right.
    connect(&ventana, &frmConstruirPieza::Comprobada, this,
            [&](bool correcto) { comprobadas += correcto; });
    Pulsar(ventana, "btnComprobar");
    QCOMPARE(Veredicto(ventana), QStringLiteral("EJERCICIO CORRECTO"));
    QCOMPARE(comprobadas, 1);
    QCOMPARE(dialogos.Mensajes(), QStringList{"TU PIEZA NO ES LA DEL PROFESOR, PERO TIENE LAS "
                                              "MISMAS TRES VISTAS: TAMBIÉN ES CORRECTA"});
}

// A wrong piece: the views that differ are named; the changes are taken back and made again;
// "Borrar" asks first and "No" keeps the cubes; the true piece is offered after a check.
void TstConstruirPieza::erroresDeshacerYBorrar() {
    DialogosGuion dialogos;
    frmConstruirPieza ventana(dialogos, Ejercicio(Puente));
    ventana.show();
    // The teacher's piece is not to be seen before a first attempt has been checked.
    QVERIFY(!Control<QPushButton>(ventana, "btnVerPieza").isEnabled());
    RejillaCubos& planta = Control<RejillaCubos>(ventana, "Planta");
    // Two clicks on the same cell pile up two cubes, which gives the undo steps below a 2 to go
    // back from and a 1 to go back to.
    QTest::mouseClick(&planta, Qt::LeftButton, {}, planta.Centro(2, 0));
    QTest::mouseClick(&planta, Qt::LeftButton, {}, planta.Centro(2, 0));
    Pulsar(ventana, "btnComprobar");
    QCOMPARE(Veredicto(ventana), QStringLiteral("EJERCICIO INCORRECTO"));
    QCOMPARE(dialogos.Mensajes().last(),
             QStringLiteral("LAS VISTAS DE TU PIEZA NO SON LAS DEL EJERCICIO: NO COINCIDEN ALZADO, "
                            "PLANTA, PERFIL"));
    QVERIFY(Control<QPushButton>(ventana, "btnVerPieza").isEnabled());
    // Where the teacher offers it, the views' segments that differ are marked, and no other.
    const auto enRojo = [&] {
        QList<Grupo> grupos;
        for (int p = 0; p < Segmentos::Total; ++p)
            if (Control<SuperficieSegmentos>(ventana, "superficie").EnRojo(p))
                grupos.append(Segmentos::Grupo(p));
        return grupos;
    };
    // The check alone marks nothing: the segments turn red only once the box is ticked.
    QVERIFY(enRojo().isEmpty());
    Control<QCheckBox>(ventana, "chkMostrarErrores").click();
    QVERIFY(!enRojo().isEmpty());
    QVERIFY(!enRojo().contains(Grupo::Perspectiva));

    // The marks and the verdict were about the piece as checked, so changing it by undoing clears
    // both.
    Pulsar(ventana, "btnDeshacer");
    QVERIFY(enRojo().isEmpty());
    QCOMPARE(ventana.pieza().Cubos(), 1);
    QVERIFY(Veredicto(ventana).isEmpty());
    Pulsar(ventana, "btnRehacer");
    QCOMPARE(ventana.pieza().Cubos(), 2);
    // One step was undone and one made again, so nothing is left to redo.
    QVERIFY(!Control<QPushButton>(ventana, "btnRehacer").isEnabled());

    // No answer has been queued, and the scripted question then counts as "No": it is asked and
    // noted, but both cubes stay.
    Pulsar(ventana, "btnBorrar");
    QCOMPARE(dialogos.vistos.last().tipo, QStringLiteral("pregunta"));
    QCOMPARE(ventana.pieza().Cubos(), 2);
    dialogos.respuestas.enqueue(true);
    Pulsar(ventana, "btnBorrar");
    QCOMPARE(ventana.pieza().Cubos(), 0);
    // Clearing is one step in the history, so a single undo goes from 0 back to 2 cubes.
    Pulsar(ventana, "btnDeshacer");
    QCOMPARE(ventana.pieza().Cubos(), 2);
}

QTEST_MAIN(TstConstruirPieza)
#include "tst_construirpieza.moc"
