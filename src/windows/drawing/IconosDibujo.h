#pragma once

#include <QIcon>

// The small pictures of the drawing windows' buttons, drawn when the program is built
// (tools/generar_iconos) and shown from its resources.
namespace IconosDibujo {

QIcon Dibujar();         // a line between two grid points
QIcon AnularDibujar();   // the same line, struck out
QIcon BorrarElemento();  // a line with a cross on it
QIcon BorrarSeleccion(); // a dashed rectangle round a line
QIcon BorrarTodo();      // a sheet crossed out
QIcon Cuadricula();      // a square of grid points

QIcon Cargar();   // an open folder
QIcon Guardar();  // a diskette
QIcon Eliminar(); // a waste bin
QIcon Imprimir(); // a printer
QIcon Salir();    // a door with an arrow leaving through it

} // namespace IconosDibujo
