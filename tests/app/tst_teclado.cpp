#include "app/frmPrincipal.h"
#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/PantallaVistas.h"
#include "models/drawing/FicheroDibujo.h"
#include "models/views/EjercicioVistas.h"
#include "models/views2/Puntos.h"
#include "toolkit/Lienzo.h"
#include "toolkit/Teclado.h"
#include "windows/drawing/frmDibujo.h"
#include "windows/drawing/frmEscalas.h"
#include "windows/perspectives/frmPerspectivas.h"
#include "windows/views/CursorRejilla.h"
#include "windows/views/RejillaCubos.h"
#include "windows/views/frmPieza.h"
#include "windows/views/frmVistasIsoImprimir.h"
#include "windows/views/frmVistasIsometrico.h"
#include "windows/views2/frmVistasIsometrico2.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>

using Abridor = std::function<QWidget*(Dialogos&, const QString&)>;
using Teclas = QList<int>;
Q_DECLARE_METATYPE(Abridor)

namespace {

// The exercise of the keyboard test: a perspective, and one drawn segment in each view.
const std::pair<Matriz, EstiloLinea> Trazados[] = {{Matriz::IV, EstiloLinea::Continua},
                                                   {Matriz::AH, EstiloLinea::Continua},
                                                   {Matriz::PH, EstiloLinea::Discontinua},
                                                   {Matriz::LV, EstiloLinea::Continua}};

// Notes the close of the window it watches.
struct Cierre : QObject {
    bool visto = false;
    bool eventFilter(QObject*, QEvent* suceso) override {
        visto = visto || suceso->type() == QEvent::Close;
        return false;
    }
};

} // namespace

// The windows worked by the keys alone, as a pupil who uses no mouse works them: each key goes
// to the control that has the focus.
class TstTeclado : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void escapeCierra_data();
    void escapeCierra();
    void ejercicioDeVistasSinRaton();
    void erroresNoSoloEnRojo();
    void unirPuntosComoConClics_data();
    void unirPuntosComoConClics();
    void tableroComoConClics_data();
    void tableroComoConClics();
    void cubosPorTeclado();
    void f1DiceLasTeclas_data();
    void f1DiceLasTeclas();
    void intro();
    void ayudaSobreLasRejillas();
    void cursorSeVeYSeLee_data();
    void cursorSeVeYSeLee();

private:
    template <typename V> V& Abrir(V* ventana) {
        ventana_.reset(ventana);
        ventana->show();
        ventana->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(ventana)); }();
        return *ventana;
    }
    // A key as the user presses it: to whatever has the focus.
    static void Tecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QWidget* foco = QApplication::focusWidget();
        QVERIFY(foco);
        QTest::keyClick(foco, static_cast<Qt::Key>(tecla), modificadores);
    }
    static void Teclear(const Teclas& teclas) {
        for (const int tecla : teclas)
            Tecla(tecla);
    }
    static QString Foco() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Tab until the control of that name has the focus; a control that Tab never reaches fails.
    static void TabHasta(const QString& nombre) {
        for (int i = 0; i < 60 && Foco() != nombre; ++i)
            Tecla(Qt::Key_Tab);
        QCOMPARE(Foco(), nombre);
    }
    QString Base() const { return dir_->path() + u'/'; }

    std::unique_ptr<QTemporaryDir> dir_;
    DialogosGuion dialogos_;
    std::unique_ptr<QWidget> ventana_;
};

void TstTeclado::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    for (const char* carpeta : {"isometrico", "isometrico02", "dibujo"})
        QVERIFY(QDir(dir_->path()).mkdir(QString::fromLatin1(carpeta)));
    dialogos_ = DialogosGuion();
}

void TstTeclado::cleanup() {
    ventana_.reset();
    dir_.reset();
}

void TstTeclado::escapeCierra_data() {
    QTest::addColumn<Abridor>("abrir");
    QTest::newRow("VISTAS") << Abridor(
        [](Dialogos& d, const QString& base) { return new frmVistasIsometrico(d, true, base); });
    QTest::newRow("VISTAS 2") << Abridor(
        [](Dialogos& d, const QString& base) { return new frmVistasIsometrico2(d, true, base); });
    QTest::newRow("DIBUJAR") << Abridor(
        [](Dialogos& d, const QString& base) { return new frmDibujo(d, base); });
    QTest::newRow("ESCALAS") << Abridor(
        [](Dialogos& d, const QString& base) { return new frmEscalas(d, base); });
    QTest::newRow("PERSPECTIVAS") << Abridor(
        [](Dialogos& d, const QString& base) { return new frmPerspectivas(d, base); });
    QTest::newRow("NUEVA PIEZA") << Abridor(
        [](Dialogos& d, const QString& base) { return new frmPieza(d, base); });
    QTest::newRow("vista de impresión") << Abridor([](Dialogos& d, const QString&) {
        return new frmVistasIsoImprimir(d, frmVistasIsometrico::ImpresoraDelSistema());
    });
}

// Escape closes the window as its close box would: a window hears its close, a dialog is
// rejected, which is what its close box does; either way it is gone and nothing was asked.
void TstTeclado::escapeCierra() {
    QFETCH(Abridor, abrir);
    QWidget& ventana = Abrir(abrir(dialogos_, Base()));
    Cierre cierre;
    if (auto* dialogo = qobject_cast<QDialog*>(&ventana))
        connect(dialogo, &QDialog::rejected, this, [&cierre] { cierre.visto = true; });
    else
        ventana.installEventFilter(&cierre);
    Tecla(Qt::Key_Escape);
    QVERIFY(cierre.visto);
    QVERIFY(!ventana.isVisible());
    QVERIFY(dialogos_.vistos.isEmpty());
    ventana.removeEventFilter(&cierre);
}

// A pupil's whole views exercise without the mouse: the list, the load boxes and "Cargar", the
// three views drawn with the arrows and Space, and "Comprobar". Assistive technology reads the
// cursor's view, place and style.
void TstTeclado::ejercicioDeVistasSinRaton() {
    Segmentos solucion;
    for (const auto& [matriz, estilo] : Trazados)
        solucion.FijarEstilo(Segmentos::Posicion(matriz, matriz == Matriz::IV   ? 1
                                                         : matriz == Matriz::AH ? 2
                                                         : matriz == Matriz::PH ? 4
                                                                                : 1),
                             estilo);
    const QString carpeta = Base() + QStringLiteral("isometrico/");
    QVERIFY(TextoFichero::EscribirLineas(carpeta + QStringLiteral("Teclado.txt"),
                                         EjercicioVistas::Escribir(solucion)));
    QVERIFY(TextoFichero::EscribirLineas(carpeta + QStringLiteral("Piezas.txt"),
                                         {QStringLiteral("Teclado")}));
    auto& w = Abrir(new frmVistasIsometrico(dialogos_, false, Base()));

    TabHasta(QStringLiteral("cboPieza"));
    Tecla(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Teclado"));
    TabHasta(QStringLiteral("chkVistas"));
    Tecla(Qt::Key_Space);
    QVERIFY(!Control<QCheckBox>(w, "chkVistas").isChecked());
    TabHasta(QStringLiteral("btnCargar"));
    Tecla(Qt::Key_Space);
    QCOMPARE(w.segmentos().Elemento(Matriz::IV, 1).estilo, EstiloLinea::Continua);
    QCOMPARE(w.segmentos().Elemento(Matriz::AH, 2).estilo, EstiloLinea::Punteada);

    // The grids come right after "Cargar", the alzado first.
    Tecla(Qt::Key_Tab);
    QCOMPARE(Foco(), QStringLiteral("cursorSegmentos"));
    auto& cursor = Control<CursorRejilla>(w, "cursorSegmentos");
    QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(&cursor);
    QVERIFY(accesible);
    QCOMPARE(accesible->text(QAccessible::Name), QStringLiteral("Alzado"));
    QCOMPARE(accesible->text(QAccessible::Value),
             QStringLiteral("Segmento 1 de 24: auxiliar de puntos. segmentos dibujados: 0"));
    Teclear({Qt::Key_Right, Qt::Key_Space});
    QCOMPARE(w.segmentos().Elemento(Matriz::AH, 2).estilo, EstiloLinea::Continua);
    QCOMPARE(accesible->text(QAccessible::Value),
             QStringLiteral("Segmento 2 de 24: continua. segmentos dibujados: 1"));

    Tecla(Qt::Key_Tab);
    QCOMPARE(Foco(), QStringLiteral("cursorSegmentos"));
    QCOMPARE(accesible->text(QAccessible::Name), QStringLiteral("Planta"));
    Teclear({Qt::Key_Down, Qt::Key_Space, Qt::Key_Space});
    QCOMPARE(accesible->text(QAccessible::Value),
             QStringLiteral("Segmento 4 de 24: discontinua. segmentos dibujados: 1"));
    Tecla(Qt::Key_Tab);
    QCOMPARE(accesible->text(QAccessible::Name), QStringLiteral("Perfil"));
    Teclear({Qt::Key_Left, Qt::Key_Space});
    Tecla(Qt::Key_Tab);
    QCOMPARE(accesible->text(QAccessible::Name), QStringLiteral("Perspectiva"));
    QCOMPARE(w.segmentos().EstilosActuales(), solucion.EstilosActuales());

    Tecla(Qt::Key_Tab);
    QCOMPARE(Foco(), QStringLiteral("btnComprobar"));
    Tecla(Qt::Key_Space);
    QCOMPARE(Control<QLabel>(w, "lblResultado").text(), QStringLiteral("EJERCICIO CORRECTO"));
    QVERIFY(dialogos_.vistos.isEmpty());
}

// A segment marked wrong is red and wider than its style, so that it shows without colour too:
// a solid one 4 rows high where a right one is 2.
void TstTeclado::erroresNoSoloEnRojo() {
    const QString carpeta = Base() + QStringLiteral("isometrico/");
    QVERIFY(TextoFichero::EscribirLineas(carpeta + QStringLiteral("Vacia.txt"),
                                         EjercicioVistas::Escribir(Segmentos())));
    QVERIFY(TextoFichero::EscribirLineas(carpeta + QStringLiteral("Piezas.txt"),
                                         {QStringLiteral("Vacia")}));
    auto& w = Abrir(new frmVistasIsometrico(dialogos_, false, Base()));
    Control<QComboBox>(w, "cboPieza").setEditText(QStringLiteral("Vacia"));
    const auto filas = [&w](const QColor& color) {
        const QImage pantalla = PantallaVistas::Pantalla(w);
        const QPoint a = Twips::Punto(940, 840), b = Twips::Punto(1340, 840);
        int llenas = 0;
        for (int y = a.y() - 4; y <= a.y() + 4; ++y) {
            int enFila = 0;
            for (int x = a.x(); x <= b.x(); ++x)
                enFila += pantalla.pixelColor(x, y) == color;
            llenas += enFila == b.x() - a.x() + 1;
        }
        return llenas;
    };
    TabHasta(QStringLiteral("chkMostrarErrores"));
    Tecla(Qt::Key_Space);
    TabHasta(QStringLiteral("cursorSegmentos"));
    Tecla(Qt::Key_Space);
    QCOMPARE(filas(w.palette().color(QPalette::WindowText)), 2);
    TabHasta(QStringLiteral("btnComprobar"));
    Tecla(Qt::Key_Space);
    QCOMPARE(Control<QLabel>(w, "lblResultado").text(), QStringLiteral("EJERCICIO INCORRECTO"));
    QCOMPARE(filas(PantallaVistas::Rojo), 4);
}

void TstTeclado::unirPuntosComoConClics_data() {
    QTest::addColumn<Teclas>("teclas");
    QTest::newRow("alzado, a la derecha") << Teclas{Qt::Key_Right};
    QTest::newRow("alzado, en diagonal") << Teclas{Qt::Key_Down, Qt::Key_Right, Qt::Key_Down};
    QTest::newRow("perspectiva") << Teclas{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down,
                                           Qt::Key_Right};
}

// In VISTAS 2, "Dibujar" and two marks joined by the keys draw what the same clicks draw, with
// the marks hidden or not; the cursor's view and mark are read out.
void TstTeclado::unirPuntosComoConClics() {
    QFETCH(Teclas, teclas);
    auto& w = Abrir(new frmVistasIsometrico2(dialogos_, false, Base()));
    TabHasta(QStringLiteral("Command1"));
    Tecla(Qt::Key_Space);
    TabHasta(QStringLiteral("cursorPuntos"));
    auto& cursor = Control<CursorRejilla>(w, "cursorPuntos");
    QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(&cursor);
    QCOMPARE(accesible->text(QAccessible::Value), QStringLiteral("Punto 1 de 16. trazos: 0"));
    const int desde = cursor.cursor().Actual();
    Tecla(Qt::Key_Space);
    QCOMPARE(accesible->text(QAccessible::Value),
             QStringLiteral("Punto 1 de 16: empieza aquí el trazo. trazos: 0"));
    Teclear(teclas);
    const int hasta = cursor.cursor().Actual();
    QVERIFY(hasta != desde);
    Tecla(Qt::Key_Space);
    QCOMPARE(w.tablero().NumTrazos(), 1);
    const QStringList porTeclado = w.tablero().EscribirContenido();
    const QList<TableroVistas2::Linea> dibujo = w.tablero().Dibujo();

    auto& otra = Abrir(new frmVistasIsometrico2(dialogos_, false, Base()));
    QTest::mouseClick(&Control<QPushButton>(otra, "Command1"), Qt::LeftButton);
    for (const int k : {desde, hasta}) {
        const QPointF centro = Puntos::CentroPunto(k);
        QTest::mouseClick(otra.windowHandle(), Qt::LeftButton, {},
                          Twips::Punto(centro.x(), centro.y()));
    }
    QCOMPARE(otra.tablero().EscribirContenido(), porTeclado);
    QCOMPARE(otra.tablero().Dibujo(), dibujo);
    QVERIFY(dialogos_.vistos.isEmpty());
}

void TstTeclado::tableroComoConClics_data() {
    QTest::addColumn<Abridor>("abrir");
    QTest::newRow("DIBUJAR") << Abridor(
        [](Dialogos& d, const QString& base) { return new frmDibujo(d, base); });
    QTest::newRow("ESCALAS") << Abridor(
        [](Dialogos& d, const QString& base) { return new frmEscalas(d, base); });
}

// On the drawing board the arrows step the cursor from grid point to grid point, showing where
// it stands as the mouse does, and Enter at two points draws the line two clicks there draw.
void TstTeclado::tableroComoConClics() {
    QFETCH(Abridor, abrir);
    auto* w = static_cast<VentanaDibujo*>(&Abrir(abrir(dialogos_, Base())));
    TabHasta(QStringLiteral("btnDibujar"));
    Tecla(Qt::Key_Space);
    TabHasta(QStringLiteral("Picture1"));
    auto& tablero = Control<Lienzo>(*w, "Picture1");
    QVERIFY(tablero.Cursor());
    const QPointF desde = *tablero.Cursor();
    Tecla(Qt::Key_Enter);
    Teclear({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up});
    const QPointF hasta = *tablero.Cursor();
    QCOMPARE(hasta - desde, QPointF(6, -2));
    QCOMPARE(Control<QLabel>(*w, "lblCoordenadaX").text().toDouble(), hasta.x());
    Tecla(Qt::Key_Return);
    QCOMPARE(w->tablero().Lineas().Usados(), 1);
    const QStringList porTeclado = FicheroDibujo::Escribir(w->tablero().Contenido());

    auto* otra = static_cast<VentanaDibujo*>(&Abrir(abrir(dialogos_, Base())));
    QTest::mouseClick(&Control<QPushButton>(*otra, "btnDibujar"), Qt::LeftButton);
    auto& otroTablero = Control<Lienzo>(*otra, "Picture1");
    for (const QPointF p : {desde, hasta})
        QTest::mouseClick(&otroTablero, Qt::LeftButton, {}, otroTablero.APixeles(p).toPoint());
    QCOMPARE(FicheroDibujo::Escribir(otra->tablero().Contenido()), porTeclado);
}

// In NUEVA PIEZA the planta's cursor raises a column with Space and lowers it with Delete, as a
// click and a right click do, and the layer's puts and takes a cube; both are read out.
void TstTeclado::cubosPorTeclado() {
    auto& w = Abrir(new frmPieza(dialogos_, Base()));
    TabHasta(QStringLiteral("Planta"));
    auto& planta = Control<RejillaCubos>(w, "Planta");
    QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(&planta);
    QCOMPARE(accesible->text(QAccessible::Name), QStringLiteral("Planta"));
    Teclear({Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Space, Qt::Key_Delete});
    QCOMPARE(w.pieza().Altura(1, 1), 1);
    QCOMPARE(w.pieza().Cubos(), 1);
    QCOMPARE(accesible->text(QAccessible::Value), QStringLiteral("Fila 2, columna 2: altura 1"));
    TabHasta(QStringLiteral("Capa"));
    Teclear({Qt::Key_Down, Qt::Key_Down, Qt::Key_Space});
    QVERIFY(w.pieza().Lleno(2, 0, 0));
    QCOMPARE(QAccessible::queryAccessibleInterface(&Control<RejillaCubos>(w, "Capa"))
                 ->text(QAccessible::Value),
             QStringLiteral("Fila 3, columna 1: capa 1, con cubo"));
}

void TstTeclado::f1DiceLasTeclas_data() {
    escapeCierra_data();
}

// F1 tells every window's keys, its own first, in a message titled as the window.
void TstTeclado::f1DiceLasTeclas() {
    QFETCH(Abridor, abrir);
    QWidget& ventana = Abrir(abrir(dialogos_, Base()));
    Tecla(Qt::Key_F1);
    auto* ayuda = ventana.findChild<QMessageBox*>("AyudaTeclas");
    QVERIFY(ayuda && ayuda->isVisible());
    QCOMPARE(ayuda->windowTitle(), ventana.windowTitle());
    for (const char* linea :
         {"Tab, Mayús+Tab: el control siguiente o el anterior",
          "Intro: pulsa el botón que tiene el foco", "Escape: cierra la ventana", "F1: esta ayuda"})
        QVERIFY2(ayuda->text().contains(QString::fromUtf8(linea)), qPrintable(ayuda->text()));
    QCOMPARE(ayuda->text().contains("Flechas"), !qobject_cast<frmPerspectivas*>(&ventana) &&
                                                    !qobject_cast<frmVistasIsoImprimir*>(&ventana));
    ayuda->close();
}

// Return and the keypad's Enter press the focused button, as Space does, in the menu and the
// command columns; on a box they tick nothing.
void TstTeclado::intro() {
    Teclado::EnterPulsaBotones(*QCoreApplication::instance());
    auto& w = Abrir(new frmVistasIsometrico(dialogos_, false, Base()));
    TabHasta(QStringLiteral("btnRegistro"));
    Tecla(Qt::Key_Return);
    QCOMPARE(dialogos_.vistos.size(), 1);
    Tecla(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(dialogos_.vistos.size(), 2);
    TabHasta(QStringLiteral("chkMostrarErrores"));
    Tecla(Qt::Key_Return);
    QVERIFY(!Control<QCheckBox>(w, "chkMostrarErrores").isChecked());

    QPointer<QWidget> abierta;
    std::map<OpcionMenu, EntradaMenu> entradas;
    entradas[OpcionMenu::Dibujar] = {.crear = [&abierta] { return abierta = new QWidget; }};
    Abrir(new frmPrincipal(std::move(entradas), true));
    TabHasta(QStringLiteral("Command1(%1)").arg(static_cast<int>(OpcionMenu::Dibujar)));
    Tecla(Qt::Key_Return);
    QVERIFY(abierta && abierta->isVisible());
    delete abierta;
}

// Over the grids the tooltip tells how to reach them by the keys.
void TstTeclado::ayudaSobreLasRejillas() {
    auto& w = Abrir(new frmVistasIsometrico(dialogos_, false, Base()));
    const QPoint sobreLaPlanta = Twips::Punto(600, 5000);
    QHelpEvent ayuda(QEvent::ToolTip, sobreLaPlanta, w.mapToGlobal(sobreLaPlanta));
    QApplication::sendEvent(&w, &ayuda);
    QVERIFY2(QToolTip::text().startsWith("Con el teclado: Tab tras «Cargar» entra en las rejillas"),
             qPrintable(QToolTip::text()));
    QToolTip::hideText();
}

void TstTeclado::cursorSeVeYSeLee_data() {
    QTest::addColumn<bool>("puntos");
    QTest::addColumn<QString>("rejilla");
    QTest::addColumn<QString>("nombre"); // what the grid is read as at its first place
    QTest::newRow("VISTAS") << false << "cursorSegmentos"
                            << "Alzado";
    QTest::newRow("VISTAS 2, puntos") << true << "cursorPuntos"
                                      << "Alzado, puntos";
    QTest::newRow("VISTAS 2, segmentos") << true << "cursorSegmentos"
                                         << "Alzado, segmentos";
}

// The cursor of each grid shows where Space will act, points too, and only while its grid has
// the focus; assistive technology finds the place under it as the grid's focused item, named
// by its view and number, and each grid by a name of its own.
void TstTeclado::cursorSeVeYSeLee() {
    QFETCH(bool, puntos);
    QFETCH(QString, rejilla);
    QFETCH(QString, nombre);
    QWidget& w =
        puntos ? static_cast<QWidget&>(Abrir(new frmVistasIsometrico2(dialogos_, false, Base())))
               : Abrir(new frmVistasIsometrico(dialogos_, false, Base()));
    auto& cursor = Control<CursorRejilla>(w, rejilla);
    const auto marcados = [&] {
        const QRect lugar = cursor.RectanguloLugar(cursor.cursor().Actual());
        const QImage imagen = w.grab(lugar.translated(cursor.pos())).toImage();
        const QColor marca = cursor.palette().color(QPalette::Active, QPalette::Highlight);
        int n = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                n += imagen.pixelColor(x, y) == marca;
        return n;
    };
    TabHasta(rejilla);
    Tecla(Qt::Key_Right);
    QVERIFY2(marcados() > 20, qPrintable(QString::number(marcados())));
    QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(&cursor);
    QCOMPARE(accesible->role(), QAccessible::List);
    QCOMPARE(accesible->text(QAccessible::Name), nombre);
    QCOMPARE(accesible->childCount(), cursor.cursor().Cantidad());
    QAccessibleInterface* lugar = accesible->focusChild();
    QVERIFY(lugar);
    QCOMPARE(lugar, accesible->child(cursor.cursor().Actual()));
    QCOMPARE(accesible->indexOfChild(lugar), cursor.cursor().Actual());
    QCOMPARE(lugar->role(), QAccessible::ListItem);
    QVERIFY(lugar->state().focused);
    QVERIFY2(lugar->text(QAccessible::Name)
                 .startsWith(QStringLiteral("Alzado, %1 2 de ")
                                 .arg(puntos && rejilla == u"cursorPuntos" ? "Punto" : "Segmento")),
             qPrintable(lugar->text(QAccessible::Name)));
    QVERIFY(accesible->child(0) && !accesible->child(0)->state().focused);
    QVERIFY(cursor.rect().contains(lugar->rect().translated(-cursor.mapToGlobal(QPoint()))));

    TabHasta(QStringLiteral("btnComprobar"));
    QCOMPARE(marcados(), 0);
    QVERIFY(!lugar->state().focused);
    QVERIFY(!accesible->focusChild());
}

QTEST_MAIN(TstTeclado)
#include "tst_teclado.moc"
