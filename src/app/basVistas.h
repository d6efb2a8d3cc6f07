#pragma once

class QCoreApplication;

namespace basVistas {

// Loads Qt's Spanish texts, so standard buttons read "Aceptar", "Sí", "No".
void CargarTraducciones(QCoreApplication& aplicacion);

// Start-up of either edition (false: student, true: teacher): shows the main menu with the
// edition's entries and runs until the last window has closed.
int Main(int argc, char** argv, bool modoProfesor);

} // namespace basVistas
