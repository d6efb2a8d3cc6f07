/*
 * Drives the column of command buttons with clicks and keys and compares what it asks of its
 * window with what is expected. Before each row a small catalogue is written in a temporary
 * folder; Abrir then builds a window for the edition wanted and turns the column's signals into
 * lines of text in pedidos_. The slots read those lines, together with the dialogs noted by the
 * scripted ones, so a request that stops early leaves a message and no line. Window, catalogue and
 * folder are taken down after each row, in that order.
 */
#include "base/Mensajes.h"
#include "base/TextoFichero.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/VentanaCatalogoPrueba.h"
#include "toolkit/Controles.h"
#include "windows/views/ColumnaComandos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The command column on a bare window, with what it asked noted from its signals. The second
// window of the views exercise gives no print step, the first one does.
class TstColumnaComandos : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row as well as every slot, so no row sees the requests
    // or dialogs of another.
    void init();
    void cleanup();
    void imprimir_data();
    void imprimir();
    void cargarYComprobar_data();
    void cargarYComprobar();
    void salirCierraLaVentana();
    void tabulacion_data();
    void tabulacion();

private:
    // With `editor`, the window opens a piece editor from "Nueva pieza".
    void Abrir(bool profesor, bool imprime, bool editor = false);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Catalogo> catalogo_;
    VentanaCatalogoPrueba respuestas_;
    DialogosGuion dialogos_;
    std::unique_ptr<QWidget> ventana_;
    ColumnaComandos* columna_ = nullptr;
    // "cargar <name>", "comprobar <name>", "imprimir", "borrar", "nueva pieza"
    QStringList pedidos_;
};

void TstColumnaComandos::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("isometrico02")));
    const QString carpeta = dir_->filePath(QStringLiteral("isometrico02/"));
    // The index names two pieces but only Hay.txt is written after it, which leaves "Perdida"
    // listed with no file behind it.
    QVERIFY(TextoFichero::EscribirLineas(carpeta + QStringLiteral("Piezas.txt"),
                                         {QStringLiteral("Hay"), QStringLiteral("Perdida")}));
    QVERIFY(TextoFichero::EscribirLineas(carpeta + QStringLiteral("Hay.txt"), {"3"}));
    catalogo_ = std::make_unique<Catalogo>(carpeta);
    dialogos_ = DialogosGuion();
    pedidos_.clear();
}

// The window goes first because its column was given the catalogue, and the folder last because
// the catalogue was made over it. From here columna_ must not be used until Abrir sets it again.
void TstColumnaComandos::cleanup() {
    ventana_.reset();
    catalogo_.reset();
    dir_.reset();
}

void TstColumnaComandos::Abrir(bool profesor, bool imprime, bool editor) {
    ventana_ = std::make_unique<QWidget>();
    columna_ = new ColumnaComandos(*ventana_, respuestas_, dialogos_, *catalogo_,
                                   QStringLiteral("VISTAS 2"), {profesor, imprime, editor});
    // Makes one recorder for each kind of request. The name is joined with a blank and the result
    // trimmed, so "cargar" with "Hay" gives "cargar Hay", and "comprobar" with an empty name gives
    // just "comprobar". The text is kept as a pointer, so only literals may be passed.
    const auto anotar = [this](const char* pedido) {
        return [this, pedido](const QString& nombre = QString()) {
            pedidos_.append((QString::fromLatin1(pedido) + u' ' + nombre).trimmed());
        };
    };
    connect(columna_, &ColumnaComandos::CargarPedido, this, anotar("cargar"));
    connect(columna_, &ColumnaComandos::ComprobarPedido, this, anotar("comprobar"));
    // The lambda takes no arguments and calls the recorder without a name, so the entry is the
    // bare word.
    connect(columna_, &ColumnaComandos::BorrarPedido, this, [anotar] { anotar("borrar")(); });
    connect(columna_, &ColumnaComandos::ImprimirPedido, this, [anotar] { anotar("imprimir")(); });
    connect(columna_, &ColumnaComandos::NuevaPiezaPedida, this,
            [anotar] { anotar("nueva pieza")(); });
    // Called after the signals are connected, so that a request made while the list is filled
    // would be noted too.
    columna_->CargarLista();
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
}

void TstColumnaComandos::imprimir_data() {
    QTest::addColumn<bool>("profesor");
    QTest::addColumn<bool>("imprime");
    QTest::newRow("teacher, a window that prints") << true << true;
    QTest::newRow("teacher, a window that does not") << true << false;
    // Here the window does print, so the button is hidden and yet enabled.
    QTest::newRow("student") << false << true;
}

// "Imprimir" runs the window's print step; without one it is there but disabled. The student
// edition hides it with saving, deleting and their separator, and nothing moves.
void TstColumnaComandos::imprimir() {
    QFETCH(bool, profesor);
    QFETCH(bool, imprime);
    Abrir(profesor, imprime);
    // The element type is spelled out because the controls are of different classes and no common
    // type would be deduced.
    for (QWidget* control :
         std::initializer_list<QWidget*>{&Control<QPushButton>(*columna_, "btnGuardar"),
                                         &Control<QPushButton>(*columna_, "btnEliminar"),
                                         &Control<LineaControl>(*columna_, "Line2"),
                                         &Control<QPushButton>(*columna_, "btnImprimir")})
        QCOMPARE(control->isVisible(), profesor);
    for (QWidget* control : std::initializer_list<QWidget*>{
             &Control<LineaControl>(*columna_, "Line1"), &Control<LineaControl>(*columna_, "Line3"),
             &Control<QPushButton>(*columna_, "btnSalir")})
        QVERIFY(control->isVisible());
    QCOMPARE(Control<QPushButton>(*columna_, "btnImprimir").isEnabled(), imprime);
    // click() works on a hidden button but does nothing on a disabled one. The student row
    // therefore still notes "imprimir", and the row without a print step notes nothing.
    Control<QPushButton>(*columna_, "btnImprimir").click();
    QCOMPARE(pedidos_, imprime ? QStringList{"imprimir"} : QStringList{});
}

void TstColumnaComandos::cargarYComprobar_data() {
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("pedido"); // what the column asks of the window
    QTest::addColumn<QStringList>("mensajes");
    // The same three cases for both buttons, since they share the rules for the name and differ
    // only in what they ask for.
    for (const QString& boton : {QStringLiteral("cargar"), QStringLiteral("comprobar")}) {
        QTest::addRow("%s, listed", qPrintable(boton))
            << boton << "Hay" << boton + QStringLiteral(" Hay") << QStringList{};
        QTest::addRow("%s, file missing", qPrintable(boton))
            << boton << "Perdida" << QString() << QStringList{Mensajes::FicheroNoExiste()};
        // The file ../Hay would lie outside the catalogue's folder. The name is turned down as
        // such, with its own message, and not reported as a missing file.
        QTest::addRow("%s, not a name", qPrintable(boton))
            << boton << "../Hay" << QString() << QStringList{Mensajes::NombreNoValido()};
    }
    // No name: nothing to load, and a check of the window's exercise made on the spot.
    QTest::newRow("cargar, no name") << "cargar" << QString() << QString() << QStringList{};
    QTest::newRow("comprobar, no name") << "comprobar" << QString() << "comprobar" << QStringList{};
}

// Both buttons take the name in the list and ask the window for that exercise, or stop.
void TstColumnaComandos::cargarYComprobar() {
    QFETCH(QString, boton);
    QFETCH(QString, nombre);
    QFETCH(QString, pedido);
    QFETCH(QStringList, mensajes);
    Abrir(false, false);
    // Both names are offered, so the list comes from the index and not from the files present. A
    // missing file is found out only when its exercise is asked for.
    QCOMPARE(Control<QComboBox>(*columna_, "cboPieza").count(), 2);
    // The list is editable, so a name that is not in it can be entered, as "../Hay" is.
    Control<QComboBox>(*columna_, "cboPieza").setEditText(nombre);
    QTest::mouseClick(boton == u"cargar" ? &Control<QPushButton>(*columna_, "btnCargar")
                                         : &Control<QPushButton>(*columna_, "btnComprobar"),
                      Qt::LeftButton);
    // An empty request in the table means that the column asked for nothing, not that it asked
    // with an empty text.
    QCOMPARE(pedidos_, pedido.isEmpty() ? QStringList{} : QStringList{pedido});
    QCOMPARE(dialogos_.Mensajes(), mensajes);
    // Messages must carry the title handed to the column when it was built.
    for (const DialogosGuion::Visto& visto : dialogos_.vistos)
        QCOMPARE(visto.titulo, QStringLiteral("VISTAS 2"));
}

void TstColumnaComandos::salirCierraLaVentana() {
    Abrir(true, false);
    QTest::mouseClick(&Control<QPushButton>(*columna_, "btnSalir"), Qt::LeftButton);
    QVERIFY(!ventana_->isVisible());
}

void TstColumnaComandos::tabulacion_data() {
    QTest::addColumn<bool>("profesor");
    QTest::addColumn<bool>("imprime");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QStringList>("orden");
    // The eleven controls found in both editions, in tab order. The rows add the buttons that can
    // take the focus in each case.
    const QStringList carga = {"cboPieza",  "btnMover(0)",  "btnMover(1)", "chkVistas",
                               "chkAlzado", "chkPlanta",    "chkPerfil",   "chkPerspectiva",
                               "btnCargar", "btnComprobar", "btnBorrar"};
    QTest::newRow("profesor que imprime")
        << true << true << false
        << carga + QStringList{"btnGuardar", "btnEliminar", "btnImprimir", "btnSalir"};
    QTest::newRow("profesor con editor")
        << true << true << true
        << carga +
               QStringList{"btnGuardar", "btnEliminar", "btnImprimir", "btnNuevaPieza", "btnSalir"};
    // A disabled or hidden button takes no focus.
    QTest::newRow("profesor sin impresion")
        << true << false << false << carga + QStringList{"btnGuardar", "btnEliminar", "btnSalir"};
    // The window offers both printing and the editor, but the student edition leaves only
    // "btnSalir" after the shared controls.
    QTest::newRow("alumno con editor") << false << true << true << carga + QStringList{"btnSalir"};
}

// Tab walks the column from top to bottom and comes back to the list.
void TstColumnaComandos::tabulacion() {
    QFETCH(bool, profesor);
    QFETCH(bool, imprime);
    QFETCH(bool, editor);
    QFETCH(QStringList, orden);
    Abrir(profesor, imprime, editor);
    // Being exposed is not enough here: QApplication::focusWidget is null while no window of the
    // application is active.
    ventana_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
    Control<QComboBox>(*columna_, "cboPieza").setFocus();
    QStringList visto;
    // One step more than there are controls. The student row has 12, so 13 names are read, and the
    // last must be "cboPieza" again, which shows that Tab wraps round.
    for (qsizetype i = 0; i <= orden.size(); ++i) {
        QWidget* foco = QApplication::focusWidget();
        QVERIFY(foco);
        visto.append(foco->objectName());
        // The key goes to whatever has the focus now, so a control that swallowed Tab would appear
        // twice in the list.
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    QCOMPARE(visto, orden + QStringList{orden.first()});
}

QTEST_MAIN(TstColumnaComandos)
#include "tst_columnacomandos.moc"
