#pragma once

#include "app/frmPrincipal.h"
#include "base/Idioma.h"

#include <QString>
#include <QStringList>

class Dialogos;
class QCoreApplication;

namespace basVistas {

// Loads the texts of `idioma`, the program's and Qt's own, so that in Spanish standard buttons
// read "Aceptar", "Sí", "No"; the program's translations are in CarpetaTraducciones(). A later
// call replaces what an earlier one loaded.
void CargarTraducciones(QCoreApplication& aplicacion, const QString& idioma = Idioma::Espanol);
QString CarpetaTraducciones();

// The folder that holds the exercise folders, ending in a separator: the one named by
// "--datos CARPETA" (or "--datos=CARPETA"), else by the environment variable KALDOVIA_DATOS
// (a classroom share), else the program's own folder.
QString CarpetaDatos(const QStringList& argumentos);

// What each entry of the main menu opens, and whether the menu waits for it. The exercise
// windows find their folders in `datos`.
std::map<OpcionMenu, EntradaMenu> Entradas(Dialogos& dialogos, bool modoProfesor,
                                           const QString& datos);

// Start-up of either edition (false: student, true: teacher): shows the main menu with the
// edition's entries and runs until the last window has closed.
int Main(int argc, char** argv, bool modoProfesor);

} // namespace basVistas
