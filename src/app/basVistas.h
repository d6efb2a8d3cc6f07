#pragma once

#include "app/frmPrincipal.h"
#include "base/Idioma.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Aula;
class Dialogos;
class QCoreApplication;
class QSettings;

namespace basVistas {

// Loads the texts of `idioma`, the program's and Qt's own, so that in Spanish standard buttons
// read "Aceptar", "Sí", "No"; the program's translations are in CarpetaTraducciones(). A later
// call replaces what an earlier one loaded.
void CargarTraducciones(QCoreApplication& aplicacion, const QString& idioma = Idioma::Espanol);
QString CarpetaTraducciones();

// The folder that holds the exercise folders, ending in a separator: the one asked for with
// "--datos" (Argumentos), else by the environment variable KALDOVIA_DATOS (a classroom share),
// else the program's own folder.
QString CarpetaDatos(const std::optional<QString>& pedida);
// What the user must be told of that folder before the menu opens: nothing when it is a folder
// the program can read.
std::optional<QString> AvisoDatos(const QString& datos);

// The file of the user's settings, ~/.config/KALDOVIA/KALDOVIA.conf (or under XDG_CONFIG_HOME).
QString RutaAjustes();
// The user's settings, or none when their path holds anything but a regular file, judged
// without following or opening it: a FIFO there would hold the start-up for good. Without them
// the program starts with its defaults.
std::unique_ptr<QSettings> AjustesUsuario();
// Keeps the language chosen for the next sessions, and tells the user when it cannot.
void RecordarIdioma(Dialogos& dialogos, QSettings* ajustes, const QString& codigo);

// What each entry of the main menu opens, and whether the menu waits for it. The exercise
// windows find their folders in `datos`; the views windows keep the pupil's checks in `aula`
// when there is one.
std::map<OpcionMenu, EntradaMenu> Entradas(Dialogos& dialogos, bool modoProfesor,
                                           const QString& datos, Aula* aula = nullptr);

// Start-up of either edition (false: student, true: teacher): shows the main menu with the
// edition's entries and runs until the last window has closed. "--help" and "--version" print
// their text and end with 0, without a screen; a command line the program does not take prints
// what it takes and ends with 2.
int Main(int argc, char** argv, bool modoProfesor);

} // namespace basVistas
