#pragma once

#include "models/drawing/Elementos.h"
#include "models/drawing/Ordenes.h"

#include <array>

// The board is always 100 units wide; its height follows the picture's shape.
inline constexpr float AnchoTablero = 100;
// Grid points lie every 2 units in both directions.
inline constexpr int PasoCuadricula = 2;

// `Cuadricula`: where the grid points are, by column and row, 0 to 50 each. Zero-filled at the
// start; a cell keeps its value until a later build of the grid reaches it.
class TablaCuadricula {
public:
    static constexpr int Tamano = 51;

    struct Celda {
        int columna;
        int fila;
        bool operator==(const Celda&) const = default;
    };

    const Punto& operator()(int columna, int fila) const;

    // `DibujarCuadricula`: one point every 2 units, column by column, while x is less than the
    // board's width and y less than its height, each stored in its cell. Rows stop at the
    // table's last one (y = 100), so a board taller than that has no points below it.
    Ordenes Dibujar(float alto);

    // `AjustarACuadricula`: each coordinate rounded to the nearest integer, a half to the even
    // one, then halved, a half going up, so a coordinate in (2k - 1.5, 2k + 0.5] lands on 2k.
    // A click beyond the points that the grid has reached (x above 98.5, below the last row,
    // left of or above the board) lands on the nearest one instead.
    Celda AjustarACuadricula(float x, float y) const;
    // The grid point a click snaps to.
    Punto Ajustar(float x, float y) const;
    // The keyboard's step: the grid point a click snaps to `columnas` and `filas` grid steps
    // away from (x, y), so that from a grid point it is the next one that way, or the same at
    // the edge of the points the grid has reached.
    Punto Vecino(float x, float y, int columnas, int filas) const;

private:
    std::array<Punto, Tamano * Tamano> celdas_{};
    // How far the builds of the grid have filled the table.
    int columnas_ = 0;
    int filas_ = 0;
};
