#include "basVistas.h"

#include "Dialogos.h"
#include "frmPerspectivas.h"
#include "frmPrincipal.h"
#include "frmVistasIsometrico.h"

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
    ModoProfesor = modoProfesor;

    DialogosQt dialogos;
    std::map<int, EntradaMenu> entradas;
    entradas[0] = {[&dialogos] { return new frmVistasIsometrico(dialogos); }, true};
    entradas[4] = {[&dialogos] { return new frmPerspectivas(dialogos); }, false};
    auto* menu = new frmPrincipal(std::move(entradas));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    return QApplication::exec();
}

} // namespace basVistas
