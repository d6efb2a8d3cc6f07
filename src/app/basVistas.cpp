#include "app/basVistas.h"

#include "app/frmPrincipal.h"
#include "perspectives/frmPerspectivas.h"
#include "toolkit/Dialogos.h"
#include "views/frmVistasIsometrico.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace basVistas {

void CargarTraducciones(QCoreApplication& aplicacion) {
    auto* traductor = new QTranslator(&aplicacion);
    if (traductor->load(QStringLiteral("qtbase_es"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traductor);
}

int Main(int argc, char** argv, bool modoProfesor) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KALDOVIA"));
    CargarTraducciones(aplicacion);

    DialogosQt dialogos;
    std::map<int, EntradaMenu> entradas;
    entradas[0] = {
        [&dialogos, modoProfesor] { return new frmVistasIsometrico(dialogos, modoProfesor); },
        true};
    entradas[4] = {[&dialogos] { return new frmPerspectivas(dialogos); }, false};
    auto* menu = new frmPrincipal(std::move(entradas), modoProfesor);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    return QApplication::exec();
}

} // namespace basVistas
