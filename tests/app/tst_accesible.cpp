#include "app/basVistas.h"
#include "app/frmPrincipal.h"
#include "base/basBasico.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "toolkit/Accesible.h"
#include "toolkit/Dialogos.h"
#include "windows/drawing/frmDibujo.h"
#include "windows/drawing/frmEscalas.h"
#include "windows/perspectives/frmPerspectivas.h"
#include "windows/views/frmPieza.h"
#include "windows/views/frmPieza3D.h"
#include "windows/views/frmVistasIsoImprimir.h"
#include "windows/views/frmVistasIsometrico.h"
#include "windows/views2/frmVistasIsometrico2.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Every control a pupil reaches has a name a screen reader can say: each window of both
// editions, and the dialogs the windows raise, walked through Qt's accessibility interfaces as
// assistive technology walks them.

using AbrirVentana = std::function<QWidget*(Dialogos&)>;
using AbrirDialogo = std::function<void(Dialogos&)>;
Q_DECLARE_METATYPE(AbrirVentana)
Q_DECLARE_METATYPE(AbrirDialogo)

class TstAccesible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void recorridoHallaLoQueNoTieneNombre();
    void ventanas_data();
    void ventanas();
    void dialogos_data();
    void dialogos();
    void lecturaDiceSuResultado();
};

namespace {

// Roles a pupil acts on or reads as a picture; any other interface counts when it takes the
// focus.
bool Interactivo(const QAccessibleInterface& interfaz) {
    using A = QAccessible;
    static const QList<A::Role> roles = {A::Button,  A::CheckBox, A::RadioButton, A::ComboBox,
                                         A::List,    A::Tree,     A::Table,       A::EditableText,
                                         A::SpinBox, A::Slider,   A::ButtonMenu,  A::ButtonDropDown,
                                         A::Graphic, A::Canvas};
    return roles.contains(interfaz.role()) || interfaz.state().focusable;
}

struct Recorrido {
    QStringList sinNombre; // the interactive controls with an empty name
    QStringList vistos;    // every interactive control reached
};

// Every interface below `raiz`, depth first, each control named by the path of object names
// from the window down to it, a Qt class name for a part that has none. An interface of no
// widget of its own is an item of a list or a table, data rather than a control.
void Recorrer(QAccessibleInterface& raiz, const QString& ruta, Recorrido& recorrido) {
    for (int i = 0; i < raiz.childCount(); ++i) {
        QAccessibleInterface* hijo = raiz.child(i);
        if (!hijo)
            continue;
        const auto* control = qobject_cast<const QWidget*>(hijo->object());
        QString propia = ruta;
        if (control) {
            const QString parte = control->objectName().isEmpty()
                                      ? QString::fromLatin1(control->metaObject()->className())
                                      : control->objectName();
            propia = ruta.isEmpty() ? parte : ruta + u'/' + parte;
            if (Interactivo(*hijo)) {
                recorrido.vistos.append(propia);
                if (hijo->text(QAccessible::Name).trimmed().isEmpty())
                    recorrido.sinNombre.append(propia);
            }
        }
        Recorrer(*hijo, propia, recorrido);
    }
}

Recorrido RecorrerVentana(QWidget& ventana) {
    Recorrido recorrido;
    QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(&ventana);
    if (raiz)
        Recorrer(*raiz, {}, recorrido);
    return recorrido;
}

// The folder the programs of the build run from holds the shipped exercises and pictures.
QString Datos() {
    return basBasico::CarpetaPrograma();
}

// VISTAS of the teacher's edition with its first exercise loaded, as a user loads it.
frmVistasIsometrico* VistasConEjercicio(Dialogos& dialogos) {
    auto* vistas = new frmVistasIsometrico(dialogos, true, Datos());
    vistas->show();
    Control<QComboBox>(*vistas, "cboPieza").setEditText(QStringLiteral("01 Cubo"));
    QTest::mouseClick(&Control<QPushButton>(*vistas, "btnCargar"), Qt::LeftButton);
    return vistas;
}

// The dialog a button of VISTAS opens over it.
template <typename Dialogo> QWidget* AbiertoDesdeVistas(Dialogos& dialogos, const char* boton) {
    frmVistasIsometrico* vistas = VistasConEjercicio(dialogos);
    QTest::mouseClick(&Control<QPushButton>(*vistas, boton), Qt::LeftButton);
    return vistas->findChild<Dialogo*>();
}

} // namespace

void TstAccesible::initTestCase() {
    basVistas::CargarTraducciones(*QCoreApplication::instance());
}

// The walk itself: a button with only a picture, an editable list and a picture label, each
// without a name, are found wherever they stand; a named one is not.
void TstAccesible::recorridoHallaLoQueNoTieneNombre() {
    QWidget ventana;
    auto* marco = new QGroupBox(&ventana);
    marco->setObjectName(QStringLiteral("marco"));
    auto* icono = new QPushButton(marco);
    icono->setObjectName(QStringLiteral("icono"));
    icono->setIcon(QIcon(QPixmap(8, 8)));
    icono->setToolTip(QStringLiteral("Cargar"));
    auto* lista = new QComboBox(&ventana);
    lista->setObjectName(QStringLiteral("lista"));
    lista->setEditable(true);
    auto* imagen = new QLabel(&ventana);
    imagen->setObjectName(QStringLiteral("imagen"));
    imagen->setPixmap(QPixmap(8, 8));
    auto* nombrado = new QPushButton(&ventana);
    nombrado->setObjectName(QStringLiteral("nombrado"));
    nombrado->setAccessibleName(QStringLiteral("Salir"));

    const Recorrido recorrido = RecorrerVentana(ventana);
    for (const char* sinNombre :
         {"marco/icono", "lista", "lista/QComboBoxListView", "lista/QLineEdit", "imagen"})
        QVERIFY2(recorrido.sinNombre.contains(QString::fromLatin1(sinNombre)), sinNombre);
    QVERIFY(recorrido.vistos.contains(QStringLiteral("nombrado")));
    QVERIFY(!recorrido.sinNombre.contains(QStringLiteral("nombrado")));
}

void TstAccesible::ventanas_data() {
    QTest::addColumn<AbrirVentana>("abrir");
    // A control the walk must reach, so that a walk that finds nothing cannot pass.
    QTest::addColumn<QString>("muestra");
    for (const bool profesor : {true, false}) {
        const char* edicion = profesor ? "profesor" : "alumno";
        QTest::addRow("menú, %s", edicion) << AbrirVentana([profesor](
                                                               Dialogos& dialogos) -> QWidget* {
            return new frmPrincipal(basVistas::Entradas(dialogos, profesor, Datos()), profesor);
        }) << QStringLiteral("Command1(3)");
        QTest::addRow("VISTAS, %s", edicion)
            << AbrirVentana([profesor](Dialogos& dialogos) -> QWidget* {
                   return new frmVistasIsometrico(dialogos, profesor, Datos());
               })
            << QStringLiteral("Frame1/cboPieza");
        QTest::addRow("VISTAS 2, %s", edicion)
            << AbrirVentana([profesor](Dialogos& dialogos) -> QWidget* {
                   return new frmVistasIsometrico2(dialogos, profesor, Datos());
               })
            << QStringLiteral("Frame1/btnMover(1)");
    }
    QTest::newRow("VISTAS (IMPRIMIR)") << AbrirVentana([](Dialogos& dialogos) {
        return AbiertoDesdeVistas<frmVistasIsoImprimir>(dialogos, "btnImprimir");
    }) << QStringLiteral("Command1");
    QTest::newRow("NUEVA PIEZA") << AbrirVentana([](Dialogos& dialogos) {
        return AbiertoDesdeVistas<frmPieza>(dialogos, "btnNuevaPieza");
    }) << QStringLiteral("Frame1/optCapa(2)");
    QTest::newRow("PIEZA EN 3D") << AbrirVentana([](Dialogos&) -> QWidget* {
        return new frmPieza3D(Bloque([](int, int, int) { return true; }));
    }) << QStringLiteral("imgPieza");
    // The drawing windows and the animations are alike in both editions.
    QTest::newRow("DIBUJAR") << AbrirVentana([](Dialogos& dialogos) -> QWidget* {
        return new frmDibujo(dialogos, Datos());
    }) << QStringLiteral("Frame1/btnDibujar");
    QTest::newRow("ESCALAS") << AbrirVentana([](Dialogos& dialogos) -> QWidget* {
        return new frmEscalas(dialogos, Datos());
    }) << QStringLiteral("frameEscalas/txtEscala");
    QTest::newRow("PERSPECTIVAS") << AbrirVentana([](Dialogos& dialogos) -> QWidget* {
        return new frmPerspectivas(dialogos, Datos());
    }) << QStringLiteral("Image1");
}

void TstAccesible::ventanas() {
    QFETCH(AbrirVentana, abrir);
    QFETCH(QString, muestra);
    DialogosGuion dialogos;
    QWidget* ventana = abrir(dialogos);
    QVERIFY(ventana);
    // A dialog goes with the window that opened it.
    const std::unique_ptr<QWidget> propia(
        ventana->parentWidget() ? ventana->parentWidget()->window() : ventana);
    ventana->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana));

    const Recorrido recorrido = RecorrerVentana(*ventana);
    QVERIFY2(recorrido.vistos.contains(muestra), qPrintable(recorrido.vistos.join(u", ")));
    QVERIFY2(recorrido.sinNombre.isEmpty(),
             qPrintable(u"Sin nombre: "_qs + recorrido.sinNombre.join(u", ")));
}

void TstAccesible::dialogos_data() {
    QTest::addColumn<AbrirDialogo>("abrir");
    QTest::addColumn<int>("controles"); // how many the walk reaches at least
    QTest::newRow("mensaje") << AbrirDialogo([](Dialogos& d) {
        d.Mensaje(QStringLiteral("VISTAS"), QStringLiteral("EL FICHERO NO EXISTE"));
    }) << 1;
    QTest::newRow("pregunta") << AbrirDialogo([](Dialogos& d) {
        d.Pregunta(QStringLiteral("VISTAS"),
                   QStringLiteral("¿ESTA SEGURO DE QUERER ELIMINAR EL FICHERO?"));
    }) << 3;
    QTest::newRow("entrada") << AbrirDialogo([](Dialogos& d) {
        d.Entrada(QStringLiteral("VISTAS"), QStringLiteral("Introduzca el nombre del fichero"),
                  QString());
    }) << 3;
    QTest::newRow("guardar como") << AbrirDialogo([](Dialogos& d) {
        d.GuardarComo(QStringLiteral("Guardar PDF"), QDir::temp().filePath(u"pieza.pdf"_qs),
                      QStringLiteral("PDF (*.pdf)"));
    }) << 6;
}

// The real dialogs, walked while they are open and then closed as their close box would.
void TstAccesible::dialogos() {
    QFETCH(AbrirDialogo, abrir);
    QFETCH(int, controles);
    std::optional<Recorrido> recorrido;
    QTimer::singleShot(0, this, [&recorrido] {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo)
            return;
        recorrido = RecorrerVentana(*dialogo);
        dialogo->close();
    });
    DialogosQt dialogos;
    abrir(dialogos);
    QVERIFY(recorrido);
    QVERIFY2(recorrido->vistos.size() >= controles, qPrintable(recorrido->vistos.join(u", ")));
    QVERIFY2(recorrido->sinNombre.isEmpty(),
             qPrintable(u"Sin nombre: "_qs + recorrido->sinNombre.join(u", ")));
}

// A result label says what it shows and, while it shows something, the result itself.
void TstAccesible::lecturaDiceSuResultado() {
    QWidget ventana;
    auto* rotulo = new QLabel(&ventana);
    Accesible::NombrarLectura(*rotulo, QStringLiteral("Resultado de la comprobación"));
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(rotulo);
    QCOMPARE(interfaz->role(), QAccessible::StaticText);
    QCOMPARE(interfaz->text(QAccessible::Name), u"Resultado de la comprobación"_qs);
    rotulo->setText(QStringLiteral("EJERCICIO CORRECTO"));
    QCOMPARE(interfaz->text(QAccessible::Name),
             u"Resultado de la comprobación: EJERCICIO CORRECTO"_qs);
    rotulo->clear();
    QCOMPARE(interfaz->text(QAccessible::Name), u"Resultado de la comprobación"_qs);
}

QTEST_MAIN(TstAccesible)
#include "tst_accesible.moc"
