/*
 * Starts the program and wires its parts together: Main creates the application, loads the texts,
 * finds the data folder and hands the menu a table of factories, one for each window it can open.
 * The texts come before any window, because tr() looks a text up at the moment it is called. The
 * factories carry what each window needs, so the menu knows nothing of data folders or dialogs.
 */
#include "app/basVistas.h"

#include "app/frmPrincipal.h"
#include "drawing/frmDibujo.h"
#include "drawing/frmEscalas.h"
#include "perspectives/frmPerspectivas.h"
#include "toolkit/Dialogos.h"
#include "toolkit/MarcaFoco.h"
#include "views/frmVistasIsometrico.h"
#include "views2/frmVistasIsometrico2.h"

#include "base/Idioma.h"
#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "base/basBasico.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace basVistas {

void CargarTraducciones(QCoreApplication& aplicacion, const QString& idioma) {
    // The texts of another language loaded before give way; deleting a translator removes it.
    const QString nombre = QStringLiteral("traduccion");
    // Only translators that bear this name are deleted, so one installed on the application under
    // another name stays.
    qDeleteAll(aplicacion.findChildren<QTranslator*>(nombre, Qt::FindDirectChildrenOnly));
    // Qt's own texts: Debian ships them for Spanish, Catalan and English; Galician and Basque
    // pupils read Spanish there, but for the few the program shows, which its own translations
    // give them.
    const QString carpetaQt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* qt = new QTranslator(&aplicacion);
    qt->setObjectName(nombre);
    // Spanish stands in when Qt has no file for `idioma`. If neither loads, the translator stays
    // uninstalled as a child and goes at the next call.
    if (qt->load(QStringLiteral("qtbase_") + idioma, carpetaQt) ||
        qt->load(QStringLiteral("qtbase_") + Idioma::Espanol, carpetaQt))
        QCoreApplication::installTranslator(qt);
    // Installed last, so it is asked first.
    auto* propia = new QTranslator(&aplicacion);
    propia->setObjectName(nombre);
    // The texts in the source are Spanish already, so that language needs no file of the program's
    // own.
    if (idioma != Idioma::Espanol &&
        propia->load(QStringLiteral("kaldovia_") + idioma, CarpetaTraducciones()))
        QCoreApplication::installTranslator(propia);
    Idioma::Usar(idioma);
}

QString CarpetaTraducciones() {
    return basBasico::CarpetaPrograma() + QStringLiteral("traducciones/");
}

QString CarpetaDatos(const QStringList& argumentos) {
    QString carpeta = qEnvironmentVariable("KALDOVIA_DATOS");
    // Starts at 1 to skip the program's name, and a later option overrides an earlier one.
    // "--datos /clase" consumes both arguments; a final "--datos" with no folder after it is
    // ignored. An empty "--datos=" clears even the environment's folder and so leads to the
    // program's own.
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        if (argumentos[i] == u"--datos" && i + 1 < argumentos.size())
            carpeta = argumentos[++i];
        else if (argumentos[i].startsWith(u"--datos="))
            carpeta = argumentos[i].mid(8);
    }
    if (carpeta.isEmpty())
        return basBasico::CarpetaPrograma();
    return QDir(carpeta).absolutePath() + u'/';
}

std::map<OpcionMenu, EntradaMenu> Entradas(Dialogos& dialogos, bool modoProfesor,
                                           const QString& datos) {
    // The factories hold `dialogos` by reference, so it must outlive the menu, but each keeps its
    // own copy of `datos`. The flag after each factory is `modal`.
    return {
        {OpcionMenu::PerspectivasYVistas,
         {[&dialogos, modoProfesor, datos] {
              return new frmVistasIsometrico(dialogos, modoProfesor, datos);
          },
          true}},
        {OpcionMenu::Pruebas,
         {[&dialogos, modoProfesor, datos] {
              return new frmVistasIsometrico2(dialogos, modoProfesor, datos);
          },
          true}},
        {OpcionMenu::Dibujar,
         {[&dialogos, datos] { return new frmDibujo(dialogos, datos); }, false}},
        {OpcionMenu::DibujarPerspectivas,
         {[&dialogos] { return new frmPerspectivas(dialogos); }, false}},
        {OpcionMenu::Escalas,
         {[&dialogos, datos] { return new frmEscalas(dialogos, datos); }, true}},
    };
}

int Main(int argc, char** argv, bool modoProfesor) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(Nombres::Programa);
    QSettings ajustes(Nombres::Programa, Nombres::Programa);
    CargarTraducciones(aplicacion, Idioma::Elegido(QCoreApplication::arguments(), ajustes,
                                                   QLocale::system().uiLanguages().value(0)));
    MostrarFoco(aplicacion);

    // This object and `ajustes` must live until exec() returns, as the menu's handlers refer to
    // both.
    DialogosQt dialogos;
    const QString datos = CarpetaDatos(QCoreApplication::arguments());
    // A missing folder is only reported; the menu opens all the same.
    if (!QFileInfo(datos).isDir())
        dialogos.Mensaje(Nombres::Programa, Mensajes::SinCarpetaDatos() + datos);
    auto* menu = new frmPrincipal(Entradas(dialogos, modoProfesor, datos), modoProfesor);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(menu, &frmPrincipal::IdiomaElegido, menu,
                     [&ajustes](const QString& codigo) { Idioma::Recordar(ajustes, codigo); });
    menu->show();
    return QApplication::exec();
}

} // namespace basVistas
