#include "base/Mensajes.h"
#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/Ficheros.h"
#include "common/VentanaCatalogoPrueba.h"
#include "models/catalogue/Catalogo.h"
#include "models/pieces/Ficha.h"
#include "models/pieces/GeneradorPiezas.h"
#include "windows/views/ColumnaComandos.h"
#include "windows/views/RejillaCubos.h"
#include "windows/views/frmPieza.h"
#include "windows/views/frmVistasIsometrico.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using Vistos = QList<QPair<QString, QString>>; // kind and text of each dialog

namespace {

// Cubes as the list of pieces writes them: layers from the bottom up, each three rows from
// the back to the front, each row from left to right, "#" a cube.
Bloque DeCeldas(const QString& celdas) {
    return Bloque::DeCeldas(celdas).value();
}

// The base, a full bottom layer and a wall on the left: an L seen from the front.
const QString Ele = QStringLiteral("### ### ### / #.. #.. #.. / #.. #.. #..");

// "sRC" a click and "bRC" a right click on cell (R, C) of the planta, "kL:RC" a click and
// "KL:RC" a right click on cell (R, C) of layer L (1 at the bottom).
QStringList Todas(int veces) {
    QStringList pasos;
    for (int v = 0; v < veces; ++v)
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 3; ++c)
                pasos.append(QStringLiteral("s%1%2").arg(f).arg(c));
    return pasos;
}

const QStringList PasosEle = Todas(1) + QStringList{"s00", "s00", "s10", "s10", "s20", "s20"};

void Construir(frmPieza& editor, const QStringList& pasos) {
    for (const QString& paso : pasos) {
        const bool planta = paso[0].toLower() == u's' || paso[0] == u'b';
        const bool derecho = paso[0] == u'b' || paso[0] == u'K';
        RejillaCubos* rejilla = planta ? &Control<RejillaCubos>(editor, "Planta")
                                       : &Control<RejillaCubos>(editor, "Capa");
        if (!planta)
            Control<QRadioButton>(editor,
                                  QStringLiteral("optCapa(%1)").arg(paso.mid(1, 1).toInt() - 1))
                .click();
        const QString celda = paso.right(2);
        QTest::mouseClick(rejilla, derecho ? Qt::RightButton : Qt::LeftButton, {},
                          rejilla->Centro(celda[0].digitValue(), celda[1].digitValue()));
    }
}

QStringList Lista(const QComboBox& cbo) {
    QStringList nombres;
    for (int i = 0; i < cbo.count(); ++i)
        nombres.append(cbo.itemText(i));
    return nombres;
}

Vistos Vio(const DialogosGuion& dialogos) {
    Vistos vistos;
    for (const DialogosGuion::Visto& v : dialogos.vistos)
        vistos.append({v.tipo, v.texto});
    return vistos;
}

} // namespace

class TstPieza : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void botonNuevaPieza_data();
    void botonNuevaPieza();
    void construir_data();
    void construir();
    void eleGuardadaSeResuelveEnVistas();
    void noSeGuarda_data();
    void noSeGuarda();
    void segundoFallaAvisa();
    void huecoOcultoAvisa();

private:
    QString Carpeta(const char* nombre) const { return dir_->filePath(nombre) + u'/'; }
    // VISTAS of the teacher over the base folder, and the editor its "Nueva pieza" opened.
    frmPieza* AbrirEditor();

    std::unique_ptr<QTemporaryDir> dir_;
    DialogosGuion dialogos_;
    std::unique_ptr<frmVistasIsometrico> vistas_;
};

void TstPieza::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir_->path()).mkdir("isometrico") && QDir(dir_->path()).mkdir("isometrico02"));
    QVERIFY(TextoFichero::EscribirLineas(Carpeta("isometrico") + "Piezas.txt", {"Otra"}));
    QVERIFY(TextoFichero::EscribirLineas(Carpeta("isometrico") + "Otra.txt", {"3"}));
    dialogos_ = DialogosGuion();
}

void TstPieza::cleanup() {
    vistas_.reset();
    dir_.reset();
}

frmPieza* TstPieza::AbrirEditor() {
    vistas_ = std::make_unique<frmVistasIsometrico>(dialogos_, true, dir_->path() + u'/');
    vistas_->show();
    if (!QTest::qWaitForWindowExposed(vistas_.get()))
        return nullptr;
    QTest::mouseClick(&Control<QPushButton>(*vistas_, "btnNuevaPieza"), Qt::LeftButton);
    const QList<frmPieza*> editores = vistas_->findChildren<frmPieza*>();
    if (editores.size() != 1 || QApplication::activeModalWidget() != editores.first())
        return nullptr;
    return editores.first();
}

// The button stands in the band between Line3 and "Salir", over no other control, only in
// the teacher's window that gives an editor; VISTAS 2 gives none and has no such button.
void TstPieza::botonNuevaPieza_data() {
    QTest::addColumn<bool>("profesor");
    QTest::addColumn<bool>("editor");
    QTest::newRow("profesor") << true << true;
    QTest::newRow("alumno") << false << true;
    QTest::newRow("sin editor") << true << false;
}

void TstPieza::botonNuevaPieza() {
    QFETCH(bool, profesor);
    QFETCH(bool, editor);
    QWidget ventana;
    VentanaCatalogoPrueba respuestas;
    const Catalogo catalogo(Carpeta("isometrico"));
    auto* columna = new ColumnaComandos(ventana, respuestas, dialogos_, catalogo, "VISTAS",
                                        {profesor, false, editor});
    int abierto = 0;
    connect(columna, &ColumnaComandos::NuevaPiezaPedida, this, [&abierto] { ++abierto; });
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    // Absent, not hidden, when it has nothing to open or the edition is the pupils'.
    auto* boton = columna->findChild<QPushButton*>(QStringLiteral("btnNuevaPieza"));
    QCOMPARE(boton != nullptr, profesor && editor);
    if (!boton)
        return;
    QCOMPARE(boton->text(), QStringLiteral("Nueva pieza"));
    QCOMPARE(boton->geometry(), Twips::Rect(120, 7260, 2175, 375));
    QVERIFY(boton->isVisible());
    for (QWidget* otro : columna->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (otro != boton)
            QVERIFY2(!otro->geometry().intersects(boton->geometry()),
                     qPrintable(otro->metaObject()->className()));
    QTest::mouseClick(boton, Qt::LeftButton);
    QCOMPARE(abierto, 1);
}

void TstPieza::construir_data() {
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<QString>("cubos");
    QTest::newRow("ele") << PasosEle << Ele;
    QTest::newRow("tunel: la capa de abajo sin su fila del medio")
        << Todas(3) + QStringList{"k1:01", "k1:11", "k1:21"}
        << "#.# #.# #.# / ### ### ### / ### ### ###";
    QTest::newRow("voladizo: un cubo sin nada debajo")
        << QStringList{"s00", "s00", "k1:00"} << "... ... ... / #.. ... ... / ... ... ...";
    QTest::newRow("clic derecho baja la columna")
        << Todas(2) + QStringList{"b11", "b11", "b00", "b11"}
        << "### #.# ### / .## #.# ### / ... ... ...";
    QTest::newRow("un cubo suelto arriba; el clic derecho en la capa no cambia nada")
        << QStringList{"k3:22", "K3:22", "K3:00"} << "... ... ... / ... ... ... / ... ... ..#";
}

// What the teacher clicks is the piece, and the grids show its exercise as the generator
// works it out: the perspective and the three views with their hidden edges.
void TstPieza::construir() {
    QFETCH(QStringList, pasos);
    QFETCH(QString, cubos);
    frmPieza editor(dialogos_, dir_->path() + u'/');
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.windowTitle(), QStringLiteral("NUEVA PIEZA"));
    QCOMPARE(editor.size(), Twips::Tamano(12870, 8805));
    Construir(editor, pasos);
    const Bloque esperado = DeCeldas(cubos);
    int n = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 3; ++z) {
                QCOMPARE(editor.pieza().Lleno(x, y, z), esperado.Lleno(x, y, z));
                n += esperado.Lleno(x, y, z);
            }
    QCOMPARE(editor.segmentos().EstilosActuales(), GeneradorPiezas::Estilos(esperado));
    QVERIFY(Control<QLabel>(editor, "lblTrazos")
                .text()
                .startsWith(QStringLiteral("Cubos: %1.").arg(n)));
    // Drawn on the window: a solid segment of the drawing has ink at its middle.
    const QImage imagen = editor.grab().toImage();
    const QColor tinta = editor.palette().color(QPalette::WindowText);
    for (const Segmento& s : editor.segmentos().Todos())
        if (s.estilo == EstiloLinea::Continua) {
            const QPointF medio = (s.desde + s.hasta) / 2;
            QCOMPARE(imagen.pixelColor(Twips::Punto(medio.x(), medio.y())), tinta);
        }
    QVERIFY(dialogos_.vistos.isEmpty());

    QTest::mouseClick(&Control<QPushButton>(editor, "btnBorrar"), Qt::LeftButton);
    QCOMPARE(editor.pieza().Cubos(), 0);
    for (const Segmento& s : editor.segmentos().Todos())
        QCOMPARE(s.estilo, EstiloLinea::Punteada);
}

// "Nueva pieza", an L, "Guardar": both lists name it, VISTAS lists it at once, and a pupil
// who loads its perspective and draws its three views gets "EJERCICIO CORRECTO".
void TstPieza::eleGuardadaSeResuelveEnVistas() {
    const QPointer<frmPieza> editor = AbrirEditor();
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    Construir(*editor, PasosEle);
    dialogos_.entradas.enqueue("Mi ele");
    QTest::mouseClick(&Control<QPushButton>(*editor, "btnGuardar"), Qt::LeftButton);
    QCOMPARE(Vio(dialogos_), (Vistos{{"entrada", Mensajes::IntroduzcaNombre()},
                                     {"mensaje", Mensajes::FicheroCreado()}}));
    for (const DialogosGuion::Visto& v : dialogos_.vistos)
        QCOMPARE(v.titulo, QStringLiteral("NUEVA PIEZA"));
    QCOMPARE(Catalogo(Carpeta("isometrico")).LeerLista(), QStringList({"Otra", "Mi ele"}));
    QCOMPARE(Catalogo(Carpeta("isometrico02")).LeerLista(), QStringList{"Mi ele"});
    QCOMPARE(TextoFichero::LeerLineas(Carpeta("isometrico02") + "Mi ele.txt"),
             GeneradorPiezas::LineasPuntos(DeCeldas(Ele)));
    // Both exercises know their piece, with the settings of a new exercise.
    for (const char* carpeta : {"isometrico", "isometrico02"})
        QCOMPARE(Ficha::Leer(Catalogo(Carpeta(carpeta)), "Mi ele"), (Ficha{DeCeldas(Ele), {}}));
    QCOMPARE(Lista(Control<QComboBox>(*vistas_, "cboPieza")), QStringList({"Otra", "Mi ele"}));
    QCOMPARE(Control<QComboBox>(*vistas_, "cboPieza").currentText(), QStringLiteral("Mi ele"));

    QTest::mouseClick(&Control<QPushButton>(*editor, "btnSalir"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!editor);
    QVERIFY(!QApplication::activeModalWidget());

    Control<QCheckBox>(*vistas_, "chkVistas").click();
    QTest::mouseClick(&Control<QPushButton>(*vistas_, "btnCargar"), Qt::LeftButton);
    const Segmentos::Estilos solucion = GeneradorPiezas::Estilos(DeCeldas(Ele));
    const Segmentos& dibujo = vistas_->segmentos();
    for (int i = 0; i < Segmentos::Total; ++i) {
        const bool perspectiva = Segmentos::Grupo(i) == Grupo::Perspectiva;
        QCOMPARE(dibujo.Todos()[i].estilo, perspectiva ? solucion[i] : EstiloLinea::Punteada);
        const int clics = perspectiva                               ? 0
                          : solucion[i] == EstiloLinea::Continua    ? 1
                          : solucion[i] == EstiloLinea::Discontinua ? 2
                                                                    : 0;
        const QPointF medio = (dibujo.Todos()[i].desde + dibujo.Todos()[i].hasta) / 2;
        for (int c = 0; c < clics; ++c)
            QTest::mouseClick(vistas_->windowHandle(), Qt::LeftButton, {},
                              Twips::Punto(medio.x(), medio.y()));
    }
    QTest::mouseClick(&Control<QPushButton>(*vistas_, "btnComprobar"), Qt::LeftButton);
    QCOMPARE(Control<QLabel>(*vistas_, "lblResultado").text(),
             QStringLiteral("EJERCICIO CORRECTO"));
    QCOMPARE(dialogos_.vistos.size(), 2);
}

// Asked before any name or after it, as "Guardar Fichero" asks.
void TstPieza::noSeGuarda_data() {
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("sobrescribir");
    QTest::addColumn<Vistos>("vistos");
    QTest::addColumn<QStringList>("lista"); // of isometrico afterwards
    const QString ya = Mensajes::YaExiste();
    QTest::newRow("sin cubos") << QStringList{} << "P" << false
                               << Vistos{{"mensaje", "LA PIEZA NO TIENE NINGUN CUBO"}}
                               << QStringList{"Otra"};
    QTest::newRow("cancelada") << QStringList{"s00"} << "" << false
                               << Vistos{{"entrada", Mensajes::IntroduzcaNombre()},
                                         {"mensaje", Mensajes::OperacionCancelada()}}
                               << QStringList{"Otra"};
    QTest::newRow("nombre no valido") << QStringList{"s00"} << "a:b" << false
                                      << Vistos{{"entrada", Mensajes::IntroduzcaNombre()},
                                                {"mensaje", Mensajes::NombreNoValido()}}
                                      << QStringList{"Otra"};
    QTest::newRow("ya existe, no")
        << QStringList{"s00"} << "Otra" << false
        << Vistos{{"entrada", Mensajes::IntroduzcaNombre()}, {"pregunta", ya}}
        << QStringList{"Otra"};
    // The views exercise of the name is overwritten and listed once.
    QTest::newRow("ya existe, si") << QStringList{"s00"} << "Otra" << true
                                   << Vistos{{"entrada", Mensajes::IntroduzcaNombre()},
                                             {"pregunta", ya},
                                             {"mensaje", Mensajes::FicheroCreado()}}
                                   << QStringList{"Otra"};
}

void TstPieza::noSeGuarda() {
    QFETCH(QStringList, pasos);
    QFETCH(QString, nombre);
    QFETCH(bool, sobrescribir);
    QFETCH(Vistos, vistos);
    QFETCH(QStringList, lista);
    frmPieza* editor = AbrirEditor();
    QVERIFY(editor);
    Construir(*editor, pasos);
    const Ficheros antes = Contenido(Carpeta("isometrico"));
    dialogos_.entradas.enqueue(nombre);
    dialogos_.respuestas.enqueue(sobrescribir);
    QTest::mouseClick(&Control<QPushButton>(*editor, "btnGuardar"), Qt::LeftButton);
    QCOMPARE(Vio(dialogos_), vistos);
    QCOMPARE(Catalogo(Carpeta("isometrico")).LeerLista(), lista);
    QCOMPARE(Lista(Control<QComboBox>(*vistas_, "cboPieza")), lista);
    const bool guardada = vistos.last().second == Mensajes::FicheroCreado();
    QCOMPARE(Contenido(Carpeta("isometrico")) == antes, !guardada);
    QCOMPARE(Contenido(Carpeta("isometrico02")).isEmpty(), !guardada);
}

// When the point-joining exercise cannot be saved, the views one is taken back and the teacher
// is told that the piece was not saved; VISTAS lists nothing new.
void TstPieza::segundoFallaAvisa() {
    QVERIFY(QDir(Carpeta("isometrico02")).removeRecursively());
    frmPieza* editor = AbrirEditor();
    QVERIFY(editor);
    Construir(*editor, PasosEle);
    const Ficheros antes = Contenido(Carpeta("isometrico"));
    dialogos_.entradas.enqueue("Mi ele");
    QTest::mouseClick(&Control<QPushButton>(*editor, "btnGuardar"), Qt::LeftButton);
    QCOMPARE(dialogos_.vistos.size(), 2);
    QCOMPARE(dialogos_.vistos.last().titulo, QStringLiteral("NUEVA PIEZA"));
    QCOMPARE(dialogos_.vistos.last().texto,
             QStringLiteral("NO SE HA PODIDO GUARDAR EL EJERCICIO DE VISTAS 2, ASI QUE TAMPOCO SE "
                            "HA GUARDADO EL DE VISTAS: LA PIEZA NO SE HA GUARDADO"));
    QCOMPARE(Contenido(Carpeta("isometrico")), antes);
    QCOMPARE(Lista(Control<QComboBox>(*vistas_, "cboPieza")), QStringList{"Otra"});
    QVERIFY(Control<QComboBox>(*vistas_, "cboPieza").currentText().isEmpty());
}

// A cube with a closed cavity at its centre: the teacher is told that only the 3D view shows it,
// and the piece is saved all the same, its companion with it.
void TstPieza::huecoOcultoAvisa() {
    frmPieza* editor = AbrirEditor();
    QVERIFY(editor);
    Construir(*editor, Todas(3) + QStringList{"k2:11"});
    dialogos_.entradas.enqueue("Hueco");
    QTest::mouseClick(&Control<QPushButton>(*editor, "btnGuardar"), Qt::LeftButton);
    QCOMPARE(Vio(dialogos_),
             (Vistos{{"mensaje", "LA PIEZA TIENE UN HUECO QUE NO SE VE EN NINGUN DIBUJO DEL "
                                 "EJERCICIO: EL ALUMNO SOLO PODRA VERLO EN LA VISTA 3D"},
                     {"entrada", Mensajes::IntroduzcaNombre()},
                     {"mensaje", Mensajes::FicheroCreado()}}));
    QCOMPARE(dialogos_.vistos.first().titulo, QStringLiteral("NUEVA PIEZA"));
    const Bloque hueco = DeCeldas("### ### ### / ### #.# ### / ### ### ###");
    for (const char* carpeta : {"isometrico", "isometrico02"})
        QCOMPARE(Ficha::Leer(Catalogo(Carpeta(carpeta)), "Hueco"), (Ficha{hueco, {}}));
}

QTEST_MAIN(TstPieza)
#include "tst_pieza.moc"
