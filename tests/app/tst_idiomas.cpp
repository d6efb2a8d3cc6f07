#include "app/basVistas.h"
#include "app/frmPrincipal.h"
#include "base/Idioma.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/TraductorPrueba.h"
#include "models/views/RegistroSesion.h"
#include "windows/views/PanelPractica.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

class TstIdiomas : public QObject {
    Q_OBJECT
private slots:
    void ventanas_data();
    void ventanas();
    void menuPrincipal();
    void mensajes();
    void eleccionDeIdioma();
    void traduccionesCompiladas();
    void plurales_data();
    void plurales();
};

namespace {

// Each window opens from its entry of the real menu; the translator stands all the while.
std::unique_ptr<QWidget> Abrir(OpcionMenu opcion, Dialogos& dialogos, const QString& datos) {
    std::unique_ptr<QWidget> ventana(basVistas::Entradas(dialogos, true, datos)[opcion].crear());
    ventana->show();
    return ventana;
}

} // namespace

void TstIdiomas::ventanas_data() {
    QTest::addColumn<OpcionMenu>("opcion");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    // One control each, given its text by the window, its shared base or its model.
    QTest::newRow("VISTAS") << OpcionMenu::PerspectivasYVistas << "[VISTAS]"
                            << "btnComprobar"
                            << "[Comprobar]";
    QTest::newRow("VISTAS 2") << OpcionMenu::Pruebas << "[VISTAS 2]"
                              << "Command1"
                              << "[Dibujar]";
    QTest::newRow("DIBUJAR") << OpcionMenu::Dibujar << "[DIBUJAR]"
                             << "btnLimpiar"
                             << "[Borrar todo]";
    QTest::newRow("ESCALAS") << OpcionMenu::Escalas << "[ESCALAS]"
                             << "Command1"
                             << "[Escalar]";
    QTest::newRow("PERSPECTIVAS") << OpcionMenu::DibujarPerspectivas << "[PERSPECTIVAS]"
                                  << "Option1(0)"
                                  << "[FIGURA 1]";
    QTest::newRow("PERSPECTIVAS, su motor") << OpcionMenu::DibujarPerspectivas << "[PERSPECTIVAS]"
                                            << "btnDetener"
                                            << "[DETENER]";
}

// The texts are looked up when each window is made, in the translation in force then.
void TstIdiomas::ventanas() {
    QFETCH(OpcionMenu, opcion);
    QFETCH(QString, titulo);
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QTemporaryDir datos;
    DialogosGuion dialogos;
    {
        const TraductorPrueba traductor;
        const std::unique_ptr<QWidget> ventana = Abrir(opcion, dialogos, datos.path() + u'/');
        QCOMPARE(ventana->windowTitle(), titulo);
        QCOMPARE(Control<QAbstractButton>(*ventana, control).text(), texto);
    }
    // Without the translation, Spanish as written.
    const std::unique_ptr<QWidget> ventana = Abrir(opcion, dialogos, datos.path() + u'/');
    QCOMPARE(u'[' + ventana->windowTitle() + u']', titulo);
    QCOMPARE(u'[' + Control<QAbstractButton>(*ventana, control).text() + u']', texto);
}

void TstIdiomas::menuPrincipal() {
    const TraductorPrueba traductor;
    DialogosGuion dialogos;
    frmPrincipal menu(basVistas::Entradas(dialogos, true, QDir::tempPath()), true);
    QCOMPARE(Control<QAbstractButton>(menu, "Command1(0)").text(),
             QStringLiteral("[PERSPECTIVAS Y VISTAS]"));
    QCOMPARE(Control<QAbstractButton>(menu, "Command1(3)").text(), QStringLiteral("[SALIR]"));
    // The program's name is the same in every language.
    QCOMPARE(menu.windowTitle(), QStringLiteral("KALDOVIA"));
}

// A shared message is looked up when it is shown, titled with the window's caption.
void TstIdiomas::mensajes() {
    QTemporaryDir datos;
    DialogosGuion dialogos;
    const TraductorPrueba traductor;
    const std::unique_ptr<QWidget> ventana =
        Abrir(OpcionMenu::PerspectivasYVistas, dialogos, datos.path() + u'/');
    Control<QComboBox>(*ventana, "cboPieza").setEditText(QStringLiteral("Falta"));
    Control<QAbstractButton>(*ventana, "btnCargar").click();
    QCOMPARE(dialogos.vistos.size(), 1);
    QCOMPARE(dialogos.vistos[0].titulo, QStringLiteral("[VISTAS]"));
    QCOMPARE(dialogos.vistos[0].texto, QStringLiteral("[EL FICHERO NO EXISTE]"));
}

// The main menu's context menu, opened by the right button or by Shift+F10, offers the five
// languages, each by its own name, with the one chosen last marked; a choice is handed on to be
// remembered.
void TstIdiomas::eleccionDeIdioma() {
    frmPrincipal menu({}, true);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QSignalSpy elegidos(&menu, &frmPrincipal::IdiomaElegido);
    // What the context menu offered and marked, when the user opened it with the right button or
    // the keys and picked `codigo` in it.
    const auto elegir = [&menu](bool teclas, const QString& codigo) {
        QStringList ofrecidos, marcados;
        // Keys reach the window the user is in; the last menu's closing left none so.
        menu.activateWindow();
        if (teclas && !QTest::qWaitForWindowActive(&menu))
            return std::pair(ofrecidos, marcados);
        QTimer::singleShot(0, &menu, [&] {
            auto* emergente = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!emergente)
                return;
            QAction* elegida = nullptr;
            for (QAction* accion : emergente->actions()) {
                if (!accion->isEnabled())
                    continue;
                ofrecidos << accion->text();
                if (accion->isChecked())
                    marcados << accion->objectName();
                if (accion->objectName() == codigo)
                    elegida = accion;
            }
            if (elegida)
                QTest::mouseClick(emergente, Qt::LeftButton, {},
                                  emergente->actionGeometry(elegida).center());
            else
                emergente->close();
        });
        if (teclas) {
            QTest::keyClick(&menu, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            // As the system asks for it at the right button, between panel and entries.
            const QPoint sitio = Twips::Punto(7030, 2000);
            QContextMenuEvent pedido(QContextMenuEvent::Mouse, sitio, menu.mapToGlobal(sitio));
            QApplication::sendEvent(&menu, &pedido);
        }
        // A menu still open fails the comparison of what it offered.
        const bool cerrado = QTest::qWaitFor([] { return !QApplication::activePopupWidget(); });
        return cerrado ? std::pair(ofrecidos, marcados) : std::pair(QStringList(), QStringList());
    };
    const QStringList nombres = {"Español", "Català", "Galego", "Euskara", "English"};
    QCOMPARE(elegir(false, "ca"), std::pair(nombres, QStringList{"es"}));
    QCOMPARE(elegidos.size(), 1);
    QCOMPARE(elegidos[0][0].toString(), QStringLiteral("ca"));
    QCOMPARE(elegir(true, "eu"), std::pair(nombres, QStringList{"ca"}));
    QCOMPARE(elegidos.size(), 2);
    QCOMPARE(elegidos[1][0].toString(), QStringLiteral("eu"));
}

// The build puts each translation beside the programs, where the start-up loads it from.
void TstIdiomas::traduccionesCompiladas() {
    for (const QString& codigo : Idioma::Codigos.mid(1)) {
        QTranslator traduccion;
        QVERIFY2(
            traduccion.load(QStringLiteral("kaldovia_") + codigo, basVistas::CarpetaTraducciones()),
            qPrintable(codigo));
        QVERIFY(traduccion.language().startsWith(codigo));
    }
}

void TstIdiomas::plurales_data() {
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("registro");
    QTest::newRow("es") << "es"
                        << "A: 1 comprobación; correcto en la 1.ª\n"
                           "B: 2 comprobaciones; todavía no es correcto";
    QTest::newRow("ca") << "ca"
                        << "A: 1 comprovació; correcte a la 1a\n"
                           "B: 2 comprovacions; encara no és correcte";
    QTest::newRow("gl") << "gl"
                        << "A: 1 comprobación; correcto na 1.ª\n"
                           "B: 2 comprobacións; aínda non é correcto";
    QTest::newRow("en") << "en"
                        << "A: 1 check; correct on check 1\n"
                           "B: 2 checks; not correct yet";
}

// The record counts its checks in each language's plural, Spanish too, from the forms of its
// translation files.
void TstIdiomas::plurales() {
    QFETCH(QString, idioma);
    QFETCH(QString, registro);
    basVistas::CargarTraducciones(*QCoreApplication::instance(), idioma);
    RegistroSesion sesion;
    sesion.Anotar("A", true);
    sesion.Anotar("B", false);
    sesion.Anotar("B", false);
    const QString texto = PanelPractica::TextoRegistro(sesion);
    basVistas::CargarTraducciones(*QCoreApplication::instance());
    QCOMPARE(texto, registro);
}

QTEST_MAIN(TstIdiomas)
#include "tst_idiomas.moc"
