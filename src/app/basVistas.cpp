/*
 * Starts the program from its command line and keeps the table of windows its menu can open. Main
 * reads the options, lets Responder answer help, version or a refused line, and otherwise loads
 * the language, checks the data folder and shows the menu. One QSettings object, possibly null,
 * serves the choice of language, the class and the remembering of a new language. Translations are
 * loaded before any text is shown, and Main's locals must outlive the event loop, since the menu's
 * closures refer to them.
 */
#include "app/basVistas.h"

#include "app/frmPrincipal.h"
#include "models/classroom/Aula.h"
#include "toolkit/Dialogos.h"
#include "toolkit/MarcaFoco.h"
#include "toolkit/Teclado.h"
#include "windows/classroom/frmResultadosClase.h"
#include "windows/drawing/frmDibujo.h"
#include "windows/drawing/frmEscalas.h"
#include "windows/perspectives/frmPerspectivas.h"
#include "windows/views/frmVistasIsometrico.h"
#include "windows/views2/frmVistasIsometrico2.h"

#include "base/Argumentos.h"
#include "base/Idioma.h"
#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "base/TextoFichero.h"
#include "base/basBasico.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace basVistas {

// Both translators are made children of the application under one shared object name, which is how
// a later call finds them and replaces them.
void CargarTraducciones(QCoreApplication& aplicacion, const QString& idioma) {
    // The texts of another language loaded before give way; deleting a translator removes it.
    const QString nombre = QStringLiteral("traduccion");
    // The name keeps this from deleting translators that other code may have hung on the
    // application.
    qDeleteAll(aplicacion.findChildren<QTranslator*>(nombre, Qt::FindDirectChildrenOnly));
    // Qt's own texts: Debian ships them for Spanish, Catalan and English; Galician and Basque
    // pupils read Spanish there, but for the few the program shows, which its own translations
    // give them.
    const QString carpetaQt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* qt = new QTranslator(&aplicacion);
    qt->setObjectName(nombre);
    // The Spanish file is tried only when the one for the language asked for does not load. If
    // neither does, nothing is installed; the translator stays as a child until the next call
    // deletes it.
    if (qt->load(QStringLiteral("qtbase_") + idioma, carpetaQt) ||
        qt->load(QStringLiteral("qtbase_") + Idioma::Espanol, carpetaQt))
        QCoreApplication::installTranslator(qt);
    // Installed last, so it is asked first.
    auto* propia = new QTranslator(&aplicacion);
    propia->setObjectName(nombre);
    // Spanish has one too, of the forms of its plurals.
    if (propia->load(QStringLiteral("kaldovia_") + idioma, CarpetaTraducciones()))
        QCoreApplication::installTranslator(propia);
    // Reached even if no translation file could be loaded, so the language in use is still set.
    Idioma::Usar(idioma);
}

QString CarpetaTraducciones() {
    return basBasico::CarpetaPrograma() + QStringLiteral("traducciones/");
}

// The option wins over KALDOVIA_DATOS, and an empty result of either means the program's folder. A
// relative path is resolved against the current directory: "aula" given in /home/clase becomes
// "/home/clase/aula/". The closing slash lets callers append names directly.
QString CarpetaDatos(const std::optional<QString>& pedida) {
    const QString carpeta = pedida.value_or(qEnvironmentVariable("KALDOVIA_DATOS"));
    if (carpeta.isEmpty())
        return basBasico::CarpetaPrograma();
    return QDir(carpeta).absolutePath() + u'/';
}

// Gives nothing when the folder can be listed and entered, otherwise the message to show with the
// path at its end. Being unable to write there is not reported.
std::optional<QString> AvisoDatos(const QString& datos) {
    const QByteArray ruta = QFile::encodeName(datos);
    struct stat estado {};
    // ENOENT and ENOTDIR mean that no such folder exists; a plain file named with a closing slash
    // also ends here, as ENOTDIR. Other errors, such as EACCES on a parent folder, say only that
    // it cannot be reached, hence the other message.
    if (::stat(ruta.constData(), &estado) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Mensajes::SinCarpetaDatos() + datos
                                                   : Mensajes::CarpetaDatosIlegible() + datos;
    if (!S_ISDIR(estado.st_mode))
        return Mensajes::SinCarpetaDatos() + datos;
    // Reading is needed to list the folder and execution to enter it. AT_EACCESS asks for the
    // effective user, the one whose rights apply when files are opened.
    if (::faccessat(AT_FDCWD, ruta.constData(), R_OK | X_OK, AT_EACCESS) != 0)
        return Mensajes::CarpetaDatosIlegible() + datos;
    return std::nullopt;
}

QString RutaAjustes() {
    // The generic location does not depend on the application name, so the path is the same in
    // Responder, which may run before Main sets that name.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           Nombres::Programa + u'/' + Nombres::Programa + QStringLiteral(".conf");
}

// Null when the path fails the check below; callers pass the bare pointer on, so whatever receives
// it has to accept null.
std::unique_ptr<QSettings> AjustesUsuario() {
    // The same file QSettings(Programa, Programa) uses on this system, named so that it can be
    // judged before QSettings opens it.
    const QString ruta = RutaAjustes();
    constexpr qint64 LimiteAjustes = 64 * 1024;
    if (!TextoFichero::SitioDeFichero(ruta, LimiteAjustes))
        return nullptr;
    return std::make_unique<QSettings>(ruta, QSettings::IniFormat);
}

// A failure to save is only announced; the choice itself is not undone here.
void RecordarIdioma(Dialogos& dialogos, QSettings* ajustes, const QString& codigo) {
    if (!Idioma::Recordar(ajustes, codigo))
        dialogos.Mensaje(Nombres::Programa,
                         QCoreApplication::translate("basVistas",
                                                     "EL IDIOMA ELEGIDO NO SE PODRÁ RECORDAR: NO "
                                                     "SE PUEDEN GUARDAR LOS AJUSTES EN %1")
                             .arg(QDir::toNativeSeparators(RutaAjustes())));
}

namespace {

QString Uso() {
    return QCoreApplication::translate(
               "basVistas",
               "Uso: %1 [--datos CARPETA] [--idioma CÓDIGO] [--help] [--version]\n"
               "  --datos CARPETA   la carpeta de las carpetas de ejercicios (si no, la\n"
               "                    variable KALDOVIA_DATOS o la carpeta del programa)\n"
               "  --idioma CÓDIGO   el idioma de esta sesión: %2\n"
               "  --help            muestra esta ayuda\n"
               "  --version         muestra la versión del programa\n")
        .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
             Idioma::Codigos.join(QStringLiteral(", ")));
}

// The argument at `posicion` as the user typed it, with its language when it names a wrong one.
QString Rechazado(const QStringList& argumentos, int posicion) {
    // value() gives an empty string for a position outside the list instead of failing.
    const QString argumento = argumentos.value(posicion);
    // For "--idioma xx" refused at "--idioma" the result is "--idioma xx"; with nothing after it,
    // just "--idioma".
    return argumento == u"--idioma" && posicion + 1 < argumentos.size()
               ? argumento + u' ' + argumentos[posicion + 1]
               : argumento;
}

// What a command line of help, of the version or not taken asks for, printed in the language
// of the session; the program's exit status.
int Responder(QCoreApplication& aplicacion, const Resultado<Argumentos::Opciones>& opciones) {
    const std::unique_ptr<QSettings> ajustes = AjustesUsuario();
    // A refused line carries no options, so its language comes from the settings or the system,
    // even if it also held a valid --idioma.
    CargarTraducciones(aplicacion,
                       Idioma::Elegido(opciones ? opciones->idioma : std::nullopt, ajustes.get(),
                                       QLocale::system().uiLanguages().value(0)));
    if (!opciones) {
        const QString error =
            QCoreApplication::translate("basVistas", "%1: opción no válida: %2")
                .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                     Rechazado(QCoreApplication::arguments(), opciones.linea()));
        // Errors go to stderr with status 2, while requested answers go to stdout with status 0,
        // so scripts can tell them apart.
        std::fprintf(stderr, "%s\n%s", qPrintable(error), qPrintable(Uso()));
        return 2;
    }
    // Help wins when both help and version are asked for.
    const QString texto = opciones->ayuda
                              ? Uso()
                              : Nombres::Programa + u' ' + QStringLiteral(KALDOVIA_VERSION) + u'\n';
    std::fputs(qPrintable(texto), stdout);
    return 0;
}

} // namespace

// The closures run when an entry is opened, not while the table is built. They hold `dialogos` by
// reference and `aula` as a pointer, so both must outlive the table; `datos` is copied. The texts
// are only marked for translation here and stay in Spanish in the table. The first five entries
// stand 840 apart in `arriba`: 240, 1080, 1920 and so on.
std::map<OpcionMenu, EntradaMenu> Entradas(Dialogos& dialogos, bool modoProfesor,
                                           const QString& datos, Aula* aula) {
    // Ties an exercise window to the class before handing it back; without a class the window is
    // returned as it came.
    const auto enClase = [aula](VentanaVistas* ventana) {
        if (aula)
            ventana->EnClase(*aula);
        return ventana;
    };
    // The menu's one table: a new entry is a value of OpcionMenu and a row here.
    return {
        {OpcionMenu::DibujarPerspectivas,
         {.texto = QT_TRANSLATE_NOOP("frmPrincipal", "DIBUJAR PERSPECTIVAS"),
          .descripcion = QT_TRANSLATE_NOOP("frmPrincipal",
                                           "Figuras que se dibujan paso a paso en perspectiva"),
          .arriba = 240,
          .crear = [&dialogos] { return new frmPerspectivas(dialogos); }}},
        {OpcionMenu::PerspectivasYVistas,
         {.texto = QT_TRANSLATE_NOOP("frmPrincipal", "PERSPECTIVAS Y VISTAS"),
          .descripcion = QT_TRANSLATE_NOOP(
              "frmPrincipal", "Dibujar las vistas de una pieza en perspectiva isométrica"),
          .arriba = 1080,
          .crear =
              [&dialogos, modoProfesor, datos, enClase] {
                  return enClase(new frmVistasIsometrico(dialogos, modoProfesor, datos));
              },
          .modal = true}},
        {OpcionMenu::Pruebas,
         {.texto = QT_TRANSLATE_NOOP("frmPrincipal", "PRUEBAS"),
          .descripcion =
              QT_TRANSLATE_NOOP("frmPrincipal", "Unir puntos para dibujar las vistas de una pieza"),
          .arriba = 1920,
          .soloProfesor = true,
          .crear =
              [&dialogos, modoProfesor, datos, enClase] {
                  return enClase(new frmVistasIsometrico2(dialogos, modoProfesor, datos));
              },
          .modal = true}},
        {OpcionMenu::Dibujar,
         {.texto = QT_TRANSLATE_NOOP("frmPrincipal", "DIBUJAR"),
          .descripcion =
              QT_TRANSLATE_NOOP("frmPrincipal", "Dibujar líneas y círculos sobre una cuadrícula"),
          .arriba = 2760,
          .soloProfesor = true,
          .crear = [&dialogos, datos] { return new frmDibujo(dialogos, datos); }}},
        {OpcionMenu::Escalas,
         {.texto = QT_TRANSLATE_NOOP("frmPrincipal", "ESCALAS"),
          .descripcion =
              QT_TRANSLATE_NOOP("frmPrincipal", "Dibujar y ver el dibujo a escala en un plano"),
          .arriba = 3600,
          .soloProfesor = true,
          .crear = [&dialogos, datos] { return new frmEscalas(dialogos, datos); },
          .modal = true}},
        // Below the panel and its texts, apart from the pupils' exercises.
        {OpcionMenu::ResultadosClase,
         {.texto = QT_TRANSLATE_NOOP("frmPrincipal", "RESULTADOS DE LA CLASE"),
          .descripcion = QT_TRANSLATE_NOOP(
              "frmPrincipal",
              "Las comprobaciones y entregas de los alumnos en la carpeta de datos"),
          .arriba = 4980,
          .izquierda = 1620,
          .ancho = 3735,
          .alto = 435,
          .soloProfesor = true,
          .crear =
              [&dialogos, datos] {
                  return new frmResultadosClase(dialogos, datos,
                                                frmVistasIsometrico::ImpresoraDelSistema());
              }}},
    };
}

int Main(int argc, char** argv, bool modoProfesor) {
    // Help, the version and a mistaken option of ours need no screen: a terminal without one
    // gets its answer too. Qt's own options are taken off the line by QApplication.
    const QStringList crudos(argv, argv + argc);
    const Resultado<Argumentos::Opciones> crudas = Argumentos::Leer(crudos);
    // Only a refused argument beginning with "--" is answered at once. One with a single dash,
    // such as -platform, may belong to Qt, so it waits for the second reading, after QApplication
    // has removed its own.
    if (crudas ? crudas->ayuda || crudas->version
               : crudos.value(crudas.linea()).startsWith(QStringLiteral("--"))) {
        // This branch returns, so the console application is gone before a QApplication could be
        // made; Qt allows one application object at a time.
        QCoreApplication aplicacion(argc, argv);
        return Responder(aplicacion, crudas);
    }
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(Nombres::Programa);
    const Resultado<Argumentos::Opciones> opciones =
        Argumentos::Leer(QCoreApplication::arguments());
    if (!opciones || opciones->ayuda || opciones->version)
        return Responder(aplicacion, opciones);
    const std::unique_ptr<QSettings> ajustes = AjustesUsuario();
    CargarTraducciones(aplicacion, Idioma::Elegido(opciones->idioma, ajustes.get(),
                                                   QLocale::system().uiLanguages().value(0)));
    MostrarFoco(aplicacion);
    Teclado::EnterPulsaBotones(aplicacion);

    DialogosQt dialogos;
    const QString datos = CarpetaDatos(opciones->datos);
    // The warning does not stop the start: the menu still opens with this folder.
    if (const std::optional<QString> aviso = AvisoDatos(datos))
        dialogos.Mensaje(Nombres::Programa, *aviso);
    // The pupil's checks go to the class's folder; the teacher's are for trying exercises out.
    std::optional<Aula> aula;
    // In teacher mode the optional stays empty and Entradas receives a null pointer.
    if (!modoProfesor)
        aula.emplace(datos, ajustes.get());
    auto* menu = new frmPrincipal(Entradas(dialogos, modoProfesor, datos, aula ? &*aula : nullptr),
                                  modoProfesor);
    // The menu is deleted when closed, so it has to live on the heap and not as a local of Main.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // With the menu as context the connection ends with it; the captured locals last until exec()
    // returns.
    QObject::connect(menu, &frmPrincipal::IdiomaElegido, menu,
                     [&dialogos, &ajustes](const QString& codigo) {
                         RecordarIdioma(dialogos, ajustes.get(), codigo);
                     });
    menu->show();
    return QApplication::exec();
}

} // namespace basVistas
