#pragma once

class QCoreApplication;

namespace basVistas {

// The edition: false for the student edition, true for the teacher edition. Written once by
// Main before any window exists.
inline bool ModoProfesor = false;

// Loads Qt's Spanish texts, so standard buttons read "Aceptar", "Sí", "No".
void CargarTraducciones(QCoreApplication& aplicacion);

// Start-up of either edition: sets the edition, shows the main menu and runs until the last
// window has closed.
int Main(int argc, char** argv, bool modoProfesor);

} // namespace basVistas
