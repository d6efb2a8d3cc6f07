#pragma once

#include <QImage>
#include <vector>

// The small pictures of the drawing windows' buttons, drawn at build time into the program's
// resources (src/windows/drawing/IconosDibujo), each 32 pixels square.
namespace IconosDibujo {

struct Icono {
    const char* nombre; // its file's, without the extension
    QImage imagen;
};

// Every picture: a line between two grid points ("dibujar"), the same line struck out
// ("anular_dibujar"), a line with a cross on it ("borrar_elemento"), a dashed rectangle round a
// line ("borrar_seleccion"), a sheet crossed out ("borrar_todo"), a square of grid points
// ("cuadricula"), an open folder ("cargar"), a diskette ("guardar"), a waste bin
// ("eliminar"), a printer ("imprimir"), a door with an arrow leaving through it ("salir").
const std::vector<Icono>& Todos();

} // namespace IconosDibujo
