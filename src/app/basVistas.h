#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace basVistas {

// Loads Qt's Spanish texts, so standard buttons read "Aceptar", "Sí", "No".
void CargarTraducciones(QCoreApplication& aplicacion);

// The folder that holds the exercise folders, ending in a separator: the one named by
// "--datos CARPETA" (or "--datos=CARPETA"), else by the environment variable KALDOVIA_DATOS
// (a classroom share), else the program's own folder.
QString CarpetaDatos(const QStringList& argumentos);

// Start-up of either edition (false: student, true: teacher): shows the main menu with the
// edition's entries and runs until the last window has closed.
int Main(int argc, char** argv, bool modoProfesor);

} // namespace basVistas
