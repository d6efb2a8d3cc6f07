#include "app/basVistas.h"
#include "app/frmPrincipal.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "toolkit/Dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TstPrincipal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void botonesVisibles_data();
    void botonesVisibles();
    void modalYNoModal();
    void salirDejaAbiertaLaNoModal();
    void reabrirEmpiezaDeNuevo();
    void dialogosReales();
    void entradasDelMenu_data();
    void entradasDelMenu();
    void carpetaDatos_data();
    void carpetaDatos();

private:
    // Stand-in exercise windows for the first two entries, each one made noted in hechas_.
    std::map<OpcionMenu, EntradaMenu> Entradas();
    // Grows with each factory call and keeps its size when a window dies, since the dead window's
    // QPointer just turns null. The size therefore counts creations, not open windows.
    std::vector<QPointer<QWidget>> hechas_;
};

namespace {

// The index is the number inside the object name, as in "Command1(4)", not the button's place from
// top to bottom.
QAbstractButton& Command1(const frmPrincipal& menu, int indice) {
    return Control<QAbstractButton>(menu, QStringLiteral("Command1(%1)").arg(indice));
}

// The window a user sees open besides the menu, if there is just one.
QWidget* OtraVentana(const QWidget& menu) {
    // Null means either no other window or more than one, so a non-null result also proves that
    // nothing else is open.
    QWidget* otra = nullptr;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        if (ventana == &menu || !ventana->isVisible())
            continue;
        if (otra)
            return nullptr;
        otra = ventana;
    }
    return otra;
}

} // namespace

void TstPrincipal::initTestCase() {
    basVistas::CargarTraducciones(*QCoreApplication::instance());
}

std::map<OpcionMenu, EntradaMenu> TstPrincipal::Entradas() {
    // The widget has no parent and no delete-on-close attribute here, so when a test sees it
    // destroyed after closing, the menu's side arranged that. The lambda keeps `this`, so the map
    // must not outlive the test object.
    auto crear = [this] {
        auto* w = new QWidget;
        w->resize(200, 100);
        hechas_.emplace_back(w);
        return w;
    };
    // The flag is the modality: true makes the first entry block the rest of the application,
    // false leaves the menu usable beside the second.
    return {{OpcionMenu::PerspectivasYVistas, {crear, true}},
            {OpcionMenu::DibujarPerspectivas, {crear, false}}};
}

// The lists follow the screen from top to bottom, but the test only asks whether an index is
// contained, so their order has no effect.
void TstPrincipal::botonesVisibles_data() {
    QTest::addColumn<bool>("profesor");
    QTest::addColumn<QList<int>>("visibles");
    QTest::newRow("alumno") << false << QList<int>{4, 0, 3};
    QTest::newRow("profesor") << true << QList<int>{4, 0, 1, 2, 5, 3};
}

void TstPrincipal::botonesVisibles() {
    QFETCH(bool, profesor);
    QFETCH(QList<int>, visibles);
    // An empty map is enough here: texts, places and visibility are expected to be the same with
    // no window behind any entry.
    frmPrincipal menu({}, profesor);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.windowTitle(), QStringLiteral("KALDOVIA"));
    QCOMPARE(menu.size(), Twips::Tamano(11460, 5850));
    const QStringList textos = {"PERSPECTIVAS Y VISTAS", "PRUEBAS", "DIBUJAR", "SALIR",
                                "DIBUJAR PERSPECTIVAS",  "ESCALAS"};
    // Tops in twips, indexed by button number: button 4 is highest at 240, then 0, 1, 2 and 5
    // follow in steps of 840, and 3 closes the column at 4440. Its greater height ends it at 4440
    // + 1095 = 5535, inside the 5850 of the window.
    const std::array<int, 6> arriba = {1080, 1920, 2760, 4440, 240, 3600};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(Command1(menu, i).text(), textos[i]);
        QCOMPARE(Command1(menu, i).isVisible(), visibles.contains(i));
        // Hidden entries leave their place empty: nobody moves up.
        const int alto = i == 3 ? 1095 : 735;
        QCOMPARE(Command1(menu, i).geometry(), Twips::Rect(7200, arriba[i], 4095, alto));
    }
    QVERIFY(!Command1(menu, 3).icon().isNull());
    const QStringList rotulos = {u"DIBUJO TÉCNICO"_qs,
                                 "KALDOVIA",
                                 u"Vistas y perspectivas para Educación Secundaria"_qs,
                                 u"Sistema diédrico, perspectiva isométrica y caballera"_qs,
                                 u"Versión 1.0"_qs,
                                 "Software libre con licencia MIT",
                                 "Proyecto KALDOVIA"};
    for (int i = 0; i < rotulos.size(); ++i)
        QCOMPARE(Control<QLabel>(menu, QStringLiteral("Label1(%1)").arg(i)).text(), rotulos[i]);
    QVERIFY(!Control<QLabel>(menu, QStringLiteral("Image2")).pixmap().isNull());
    const QRect pantalla = menu.screen()->geometry();
    // Centred on the whole screen, within the few pixels of a frame not known before showing.
    QVERIFY((menu.frameGeometry().center() - pantalla.center()).manhattanLength() <= 6);
}

void TstPrincipal::modalYNoModal() {
    frmPrincipal menu(Entradas(), false);
    menu.show();
    hechas_.clear();

    // The second click comes while the window is still open and must not create another, so the
    // count stays at 1.
    Command1(menu, 4).click();
    Command1(menu, 4).click();
    QCOMPARE(hechas_.size(), 1);
    QPointer<QWidget> animacion = hechas_.back();
    QVERIFY(animacion && animacion->isVisible());
    QCOMPARE(OtraVentana(menu), animacion.data());
    QVERIFY(!animacion->isModal());
    QVERIFY(!QApplication::activeModalWidget());

    // The click has to return with the modal window still open; an entry that ran its own blocking
    // loop would never reach the checks below.
    Command1(menu, 0).click();
    QCOMPARE(hechas_.size(), 2);
    QPointer<QWidget> vistas = hechas_.back();
    QVERIFY(vistas && vistas->isVisible());
    QCOMPARE(vistas->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), vistas.data());

    vistas->close();
    // Deletion may wait for the event loop, so this keeps processing events until the QPointer
    // turns null.
    QTRY_VERIFY(!vistas);
    QVERIFY(!QApplication::activeModalWidget());
    animacion->close();
    QTRY_VERIFY(!animacion);

    // The teacher's entries without a window open nothing.
    menu.hide();
    frmPrincipal profesor(Entradas(), true);
    profesor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&profesor));
    for (const int i : {1, 2, 5}) {
        QVERIFY(Command1(profesor, i).isVisible());
        QTest::mouseClick(&Command1(profesor, i), Qt::LeftButton);
    }
    // Still the two windows made through the first menu, so these three clicks called no factory.
    QCOMPARE(hechas_.size(), 2);
    // The first menu had to be hidden for this check, as any visible top-level window other than
    // the argument counts.
    QVERIFY(!OtraVentana(profesor));
}

void TstPrincipal::salirDejaAbiertaLaNoModal() {
    // Allocated with new because closing deletes it; an object on the stack would be destroyed
    // twice.
    auto* menu = new frmPrincipal(Entradas(), false);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    Command1(*menu, 4).click();
    QVERIFY(!hechas_.empty());
    QPointer<QWidget> animacion = hechas_.back();
    QPointer<frmPrincipal> vigilado = menu;
    Command1(*menu, 3).click();
    QTRY_VERIFY(!vigilado);
    QVERIFY(animacion && animacion->isVisible());
    // No menu is left to look after this window, and if it stayed visible OtraVentana would find
    // it in later tests.
    delete animacion.data();
}

void TstPrincipal::reabrirEmpiezaDeNuevo() {
    frmPrincipal menu(Entradas(), false);
    menu.show();
    Command1(menu, 4).click();
    QPointer<QWidget> primera = OtraVentana(menu);
    QVERIFY(primera);
    // Marks this instance: a window that was merely hidden and shown again would still carry the
    // title, while a new one has none.
    primera->setWindowTitle("cambiada");
    primera->close();
    QTRY_VERIFY(!primera);
    Command1(menu, 4).click();
    QWidget* segunda = OtraVentana(menu);
    QVERIFY(segunda);
    QVERIFY(segunda->windowTitle().isEmpty());
    segunda->close();
}

// The dialog that is up: the modal one, or else any dialog shown at all, so that one that
// came up without modality can still be closed.
QDialog* CajaAbierta() {
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        return modal;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (auto* caja = qobject_cast<QDialog*>(ventana); caja && caja->isVisible())
            return caja;
    return nullptr;
}

void TstPrincipal::dialogosReales() {
    DialogosQt dialogos;
    QStringList vistos;
    // Answers the next dialog with the button whose text is given, noting what it showed. A
    // dialog that is not modal or lacks the button is noted as such and closed all the same, so
    // the comparison below fails instead of the test waiting for ever.
    const auto responder = [&](const QString& boton) {
        // The timer fires inside the dialog's own event loop, so each call must come just before
        // the dialog it answers. The text is captured by value because this function has returned
        // by then.
        QTimer::singleShot(0, [&vistos, boton] {
            QDialog* caja = CajaAbierta();
            if (!caja) {
                vistos.append(QStringLiteral("no dialog"));
                return;
            }
            QStringList textos;
            for (QAbstractButton* b : caja->findChildren<QAbstractButton*>())
                textos.append(b->text().remove(u'&'));
            // Sorting makes the note independent of the platform's button order, so a yes/no box
            // reads "VISTAS|No,Sí" everywhere.
            textos.sort();
            const bool modal = caja == QApplication::activeModalWidget();
            vistos.append((modal ? QString() : QStringLiteral("not modal: ")) +
                          caja->windowTitle() + u'|' + textos.join(u','));
            for (QAbstractButton* b : caja->findChildren<QAbstractButton*>())
                if (b->text().remove(u'&') == boton) {
                    // The text is typed before either button is pressed, so the cancelled entry
                    // also shows that typed text is discarded.
                    if (auto* linea = caja->findChild<QLineEdit*>())
                        linea->setText("P7");
                    b->click();
                    return;
                }
            vistos.append(QStringLiteral("no button ") + boton);
            caja->reject();
        });
    };
    responder("Aceptar");
    dialogos.Mensaje("VISTAS", "EL FICHERO NO EXISTE");
    responder(u"Sí"_qs);
    QVERIFY(dialogos.Pregunta("VISTAS", "¿ESTA SEGURO DE QUERER ELIMINAR EL FICHERO?"));
    responder("No");
    QVERIFY(!dialogos.Pregunta("VISTAS", "¿ESTA SEGURO DE QUERER ELIMINAR EL FICHERO?"));
    // Enter and Escape answer "No", so a reflex key press overwrites or deletes nothing. A box
    // that a key leaves open is answered "Sí", so that fails too instead of waiting.
    const std::pair<Qt::Key, const char*> teclas[] = {
        {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Escape, "Escape"}};
    for (const auto& [tecla, nombre] : teclas) {
        QTimer::singleShot(0, [tecla] {
            // The key may close and destroy the box, so the pointer has to be tested again before
            // it is used.
            QPointer<QDialog> caja = CajaAbierta();
            QTest::keyClick(caja, tecla);
            if (caja && caja->isVisible())
                for (QAbstractButton* b : caja->findChildren<QAbstractButton*>())
                    if (b->text().remove(u'&') == u"Sí"_qs)
                        b->click();
        });
        QVERIFY2(
            !dialogos.Pregunta("VISTAS", "EL FICHERO YA EXISTE. ¿DESEA SOBREESCRIBIR EL FICHERO?"),
            nombre);
    }
    responder("Aceptar");
    QCOMPARE(dialogos.Entrada("VISTAS", "Introduzca el nombre del fichero", ""), "P7");
    responder("Cancelar");
    QCOMPARE(dialogos.Entrada("VISTAS", "Introduzca el nombre del fichero", ""), QString());
    // Five notes for the five calls to responder; the three boxes answered by keys add none.
    QCOMPARE(vistos, QStringList({"VISTAS|Aceptar", u"VISTAS|No,Sí"_qs, u"VISTAS|No,Sí"_qs,
                                  "VISTAS|Aceptar,Cancelar", "VISTAS|Aceptar,Cancelar"}));
}

// Index 3 has no row because it is the exit button and opens no window.
void TstPrincipal::entradasDelMenu_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("modal");
    QTest::newRow("PERSPECTIVAS Y VISTAS") << 0 << "VISTAS" << true;
    QTest::newRow("PRUEBAS") << 1 << "VISTAS 2" << true;
    QTest::newRow("DIBUJAR") << 2 << "DIBUJAR" << false;
    QTest::newRow("DIBUJAR PERSPECTIVAS") << 4 << "PERSPECTIVAS" << false;
    QTest::newRow("ESCALAS") << 5 << "ESCALAS" << true;
}

// Each entry of the real menu opens its own window, modal or not.
void TstPrincipal::entradasDelMenu() {
    QFETCH(int, indice);
    QFETCH(QString, titulo);
    QFETCH(bool, modal);
    // Both locals come before the menu so that they outlive it, as its entries are built from
    // them.
    QTemporaryDir datos;
    DialogosGuion dialogos;
    frmPrincipal menu(basVistas::Entradas(dialogos, true, datos.path() + u'/'), true);
    menu.show();
    Command1(menu, indice).click();
    QPointer<QWidget> ventana = OtraVentana(menu);
    QVERIFY(ventana);
    QCOMPARE(ventana->windowTitle(), titulo);
    QCOMPARE(ventana->windowModality() == Qt::ApplicationModal, modal);
    ventana->close();
    QTRY_VERIFY(!ventana);
    QVERIFY(dialogos.vistos.isEmpty());
}

void TstPrincipal::carpetaDatos_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QByteArray>("entorno");
    QTest::addColumn<QString>("carpeta");
    // applicationDirPath gives no final slash, and the expected folder always ends in one.
    const QString programa = QCoreApplication::applicationDirPath() + u'/';
    QTest::newRow("junto al programa") << QStringList{"kaldovia"} << QByteArray() << programa;
    QTest::newRow("opcion") << QStringList{"kaldovia", "--datos", "/srv/clase"} << QByteArray()
                            << "/srv/clase/";
    // A slash already present is not doubled, whereas the row above gains one.
    QTest::newRow("opcion con igual")
        << QStringList{"kaldovia", "--datos=/srv/clase/"} << QByteArray() << "/srv/clase/";
    QTest::newRow("variable") << QStringList{"kaldovia"} << QByteArray("/srv/red") << "/srv/red/";
    // With both given, the option wins over the environment variable.
    QTest::newRow("la opcion manda") << QStringList{"kaldovia", "--datos", "/srv/clase"}
                                     << QByteArray("/srv/red") << "/srv/clase/";
    QTest::newRow("opcion sin carpeta")
        << QStringList{"kaldovia", "--datos"} << QByteArray() << programa;
}

void TstPrincipal::carpetaDatos() {
    QFETCH(QStringList, argumentos);
    QFETCH(QByteArray, entorno);
    QFETCH(QString, carpeta);
    // Rows without a variable pass an empty value, which must count the same as none and fall back
    // to the program's folder.
    qputenv("KALDOVIA_DATOS", entorno);
    QCOMPARE(basVistas::CarpetaDatos(argumentos), carpeta);
    qunsetenv("KALDOVIA_DATOS");
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(TstPrincipal)
#include "tst_principal.moc"
