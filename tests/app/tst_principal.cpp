#include "app/basVistas.h"
#include "app/frmPrincipal.h"
#include "base/Idioma.h"
#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/FallosReales.h"
#include "toolkit/Dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

using namespace std::chrono_literals;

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
    void avisoDatos();
    void ajustesUsuario_data();
    void ajustesUsuario();
    void recordarIdioma();
    void lineaDeOrdenes_data();
    void lineaDeOrdenes();

private:
    // Stand-in exercise windows for the first two entries, each one made noted in hechas_.
    std::map<OpcionMenu, EntradaMenu> Entradas();
    std::vector<QPointer<QWidget>> hechas_;
    DialogosGuion sinUso_; // the real entries' windows are never made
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
    auto crear = [this] {
        auto* w = new QWidget;
        w->resize(200, 100);
        hechas_.emplace_back(w);
        return w;
    };
    std::map<OpcionMenu, EntradaMenu> entradas =
        basVistas::Entradas(sinUso_, true, QDir::tempPath());
    for (auto& [opcion, entrada] : entradas)
        entrada.crear =
            opcion == OpcionMenu::PerspectivasYVistas || opcion == OpcionMenu::DibujarPerspectivas
                ? std::function<QWidget*()>(crear)
                : nullptr;
    return entradas;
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
    frmPrincipal menu(Entradas(), profesor);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.windowTitle(), QStringLiteral("KALDOVIA"));
    QCOMPARE(menu.size(), Twips::Tamano(11460, 5850));
    const QStringList textos = {"PERSPECTIVAS Y VISTAS", "PRUEBAS", "DIBUJAR", "SALIR",
                                "DIBUJAR PERSPECTIVAS",  "ESCALAS"};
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
    QTest::addColumn<QString>("pedida"); // with "--datos"; empty for none
    QTest::addColumn<QByteArray>("entorno");
    QTest::addColumn<QString>("carpeta");
    const QString programa = QCoreApplication::applicationDirPath() + u'/';
    QTest::newRow("junto al programa") << "" << QByteArray() << programa;
    QTest::newRow("opcion") << "/srv/clase" << QByteArray() << "/srv/clase/";
    QTest::newRow("opcion acabada en barra") << "/srv/clase/" << QByteArray() << "/srv/clase/";
    QTest::newRow("variable") << "" << QByteArray("/srv/red") << "/srv/red/";
    QTest::newRow("la opcion manda") << "/srv/clase" << QByteArray("/srv/red") << "/srv/clase/";
}

void TstPrincipal::carpetaDatos() {
    QFETCH(QString, pedida);
    QFETCH(QByteArray, entorno);
    QFETCH(QString, carpeta);
    qputenv("KALDOVIA_DATOS", entorno);
    QCOMPARE(basVistas::CarpetaDatos(pedida.isEmpty() ? std::nullopt : std::optional(pedida)),
             carpeta);
    qunsetenv("KALDOVIA_DATOS");
}

namespace {

// While it stands, the test acts as the user "nobody", for whom a folder only root may read is
// closed; as another user it changes nothing, as such a folder is closed to it already.
class ComoOtroUsuario {
public:
    ComoOtroUsuario() : raiz_(::geteuid() == 0) {
        if (raiz_ && (::setegid(65534) != 0 || ::seteuid(65534) != 0))
            qFatal("cannot act as another user");
    }
    ~ComoOtroUsuario() {
        if (raiz_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot act as root again");
    }
    ComoOtroUsuario(const ComoOtroUsuario&) = delete;
    ComoOtroUsuario& operator=(const ComoOtroUsuario&) = delete;

private:
    const bool raiz_;
};

} // namespace

// A data folder that is missing, or is no folder, is reported as missing; one that is there
// but cannot be read says so, rather than opening with empty lists.
void TstPrincipal::avisoDatos() {
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    const QString base = dir.path() + u'/';
    QVERIFY(QDir(base).mkdir("clase"));
    QVERIFY(QFile(base + "fichero").open(QIODevice::WriteOnly));
    QVERIFY(QDir(base).mkdir("cerrada"));
    const QString cerrada = base + "cerrada/";
    QVERIFY(QFile::setPermissions(cerrada, {}));
    QCOMPARE(basVistas::AvisoDatos(base + "clase/"), std::nullopt);
    QCOMPARE(basVistas::AvisoDatos(base + "otra/"), Mensajes::SinCarpetaDatos() + base + "otra/");
    QCOMPARE(basVistas::AvisoDatos(base + "fichero"),
             Mensajes::SinCarpetaDatos() + base + "fichero");
    std::optional<QString> aviso;
    {
        const ComoOtroUsuario otro;
        aviso = basVistas::AvisoDatos(cerrada);
    }
    QVERIFY(QFile::setPermissions(cerrada, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(aviso, Mensajes::CarpetaDatosIlegible() + cerrada);
}

// The user's settings are read only from a regular file: a FIFO or a folder in their place is
// passed over at once, and the program starts with its defaults.
void TstPrincipal::ajustesUsuario_data() {
    QTest::addColumn<QString>("que");
    QTest::newRow("fichero") << "fichero";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("carpeta") << "carpeta";
    QTest::newRow("fifo en lugar de su carpeta") << "fifo arriba";
}

void TstPrincipal::ajustesUsuario() {
    QFETCH(QString, que);
    QTemporaryDir configuracion;
    const QByteArray antes = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuracion.path()));
    const QString ruta = basVistas::RutaAjustes();
    QCOMPARE(ruta, configuracion.path() + "/KALDOVIA/KALDOVIA.conf");
    if (que == u"fifo arriba") {
        QVERIFY(FallosReales::Fifo(configuracion.path() + "/KALDOVIA"));
    } else {
        QVERIFY(QDir(configuracion.path()).mkdir("KALDOVIA"));
        if (que == u"fichero")
            QVERIFY(TextoFichero::EscribirLineas(ruta, {"[General]", "idioma=eu"}));
        else if (que == u"fifo")
            QVERIFY(FallosReales::Fifo(ruta));
        else
            QVERIFY(QDir().mkdir(ruta));
    }
    {
        const FallosReales::Plazo plazo("reading the user's settings", 10s);
        const std::unique_ptr<QSettings> ajustes = basVistas::AjustesUsuario();
        QCOMPARE(ajustes != nullptr, que == u"fichero");
        QCOMPARE(Idioma::Elegido(std::nullopt, ajustes.get(), "es_ES"),
                 que == u"fichero" ? QStringLiteral("eu") : QStringLiteral("es"));
        // The real program starts past it too.
        QProcess programa;
        programa.start(QCoreApplication::applicationDirPath() + "/kaldovia", {"--version"});
        QVERIFY(programa.waitForFinished(30000));
        QCOMPARE(programa.exitCode(), 0);
        QCOMPARE(programa.readAllStandardOutput(), QByteArray("KALDOVIA 1.0\n"));
    }
    qputenv("XDG_CONFIG_HOME", antes);
}

// A language chosen that cannot be kept is reported, as the user would otherwise find it gone.
void TstPrincipal::recordarIdioma() {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("KALDOVIA.conf");
    QVERIFY(TextoFichero::EscribirLineas(ruta, {"[General]", "idioma=gl"}));
    DialogosGuion dialogos;
    {
        QSettings ajustes(ruta, QSettings::IniFormat);
        basVistas::RecordarIdioma(dialogos, &ajustes, "eu");
        QVERIFY(dialogos.vistos.isEmpty());
    }
    basVistas::RecordarIdioma(dialogos, nullptr, "ca");
    QCOMPARE(dialogos.vistos.size(), 1);
    QCOMPARE(dialogos.vistos.last().titulo, Nombres::Programa);
    QVERIFY(dialogos.vistos.last().texto.startsWith("EL IDIOMA ELEGIDO NO SE PODRÁ RECORDAR"));
    const FallosReales::Inmutable fijo(ruta);
    if (!fijo.Hecho())
        QSKIP("chattr +i needs root");
    QSettings ajustes(ruta, QSettings::IniFormat);
    basVistas::RecordarIdioma(dialogos, &ajustes, "en");
    QCOMPARE(dialogos.vistos.size(), 2);
    // Read from the file itself: QSettings keeps what it was given for the whole program.
    QVERIFY(TextoFichero::LeerBytes(ruta).value_or({}).contains("idioma=eu"));
}

// The command line as a terminal shows it: help and the version on the standard output with
// status 0, anything else the program does not take on the error stream with what it takes and
// status 2; none of them needs a screen.
void TstPrincipal::lineaDeOrdenes_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("salida");  // the start of the standard output
    QTest::addColumn<QString>("errores"); // the start of the error stream
    const QString uso = "Uso: kaldovia-profesor [--datos CARPETA] [--idioma CÓDIGO]";
    QTest::newRow("ayuda") << QStringList{"--help"} << 0 << uso << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "KALDOVIA 1.0\n"
                             << "";
    QTest::newRow("ayuda en ingles") << QStringList{"--idioma", "en", "--help"} << 0 << "Usage"
                                     << "";
    QTest::newRow("idioma desconocido")
        << QStringList{"--idioma", "xx"} << 2 << ""
        << "kaldovia-profesor: opción no válida: --idioma xx\n" + uso;
    QTest::newRow("idioma en mayusculas") << QStringList{"--idioma=EN"} << 2 << ""
                                          << "kaldovia-profesor: opción no válida: --idioma=EN";
    QTest::newRow("idioma sin valor") << QStringList{"--idioma"} << 2 << ""
                                      << "kaldovia-profesor: opción no válida: --idioma";
    QTest::newRow("opcion desconocida") << QStringList{"--ayuda"} << 2 << ""
                                        << "kaldovia-profesor: opción no válida: --ayuda";
    QTest::newRow("palabra suelta") << QStringList{"alumno"} << 2 << ""
                                    << "kaldovia-profesor: opción no válida: alumno";
}

void TstPrincipal::lineaDeOrdenes() {
    QFETCH(QStringList, argumentos);
    QFETCH(int, estado);
    QFETCH(QString, salida);
    QFETCH(QString, errores);
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // No screen at all, but for the word left to QApplication, which needs one.
    if (argumentos != QStringList{"alumno"})
        entorno.remove("QT_QPA_PLATFORM");
    entorno.remove("DISPLAY");
    entorno.insert("LANG", "C.UTF-8");
    // Qt warns on the error stream when the screen's runtime folder is missing.
    QTemporaryDir ejecucion;
    entorno.insert("XDG_RUNTIME_DIR", ejecucion.path());
    programa.setProcessEnvironment(entorno);
    programa.start(QCoreApplication::applicationDirPath() + "/kaldovia-profesor", argumentos);
    QVERIFY(programa.waitForFinished(30000));
    QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programa.exitCode(), estado);
    const QString fuera = QString::fromUtf8(programa.readAllStandardOutput());
    const QString error = QString::fromUtf8(programa.readAllStandardError());
    QVERIFY2(salida.isEmpty() ? fuera.isEmpty() : fuera.startsWith(salida), qPrintable(fuera));
    QVERIFY2(errores.isEmpty() ? error.isEmpty() : error.startsWith(errores), qPrintable(error));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(TstPrincipal)
#include "tst_principal.moc"
