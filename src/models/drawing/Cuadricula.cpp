/*
 * Fills the table of grid points and snaps places on the board to them. Dibujar has to run first:
 * it stores the points, returns the orders that plot them and records how many columns and rows
 * are filled. Snapping turns each coordinate into an index within that extent and looks the point
 * up; before a build it yields the zero-filled first cell.
 */
#include "models/drawing/Cuadricula.h"

#include "base/Numeros.h"

#include <algorithm>

namespace {

// The cell index of one coordinate, kept within 0..limite - 1 (0 when nothing was filled).
int Indice(float valor, int limite) {
    const double n = Numeros::RedondearPar(valor);
    const int mayor = std::max(limite - 1, 0);
    // Positions far off the board are clamped before they become integers.
    if (!(n > 0))
        return 0;
    if (n >= 2.0 * TablaCuadricula::Tamano)
        return mayor;
    const int entero = static_cast<int>(n);
    // 2.5 has been rounded to 2 and gives index 1 (coordinate 2); 3 gives 1 + 1 = 2 (coordinate
    // 4).
    return std::min(entero / 2 + entero % 2, mayor);
}

} // namespace

const Punto& TablaCuadricula::operator()(int columna, int fila) const {
    Q_ASSERT(columna >= 0 && columna < Tamano && fila >= 0 && fila < Tamano);
    return celdas_[static_cast<std::size_t>(columna * Tamano + fila)];
}

Ordenes TablaCuadricula::Dibujar(float alto) {
    Ordenes puntos;
    int columna = 0;
    for (int x = 0; x < AnchoTablero && columna < Tamano; x += PasoCuadricula, ++columna) {
        int fila = 0;
        for (int y = 0; y < alto && fila < Tamano; y += PasoCuadricula, ++fila) {
            const Punto p{static_cast<float>(x), static_cast<float>(y)};
            celdas_[static_cast<std::size_t>(columna * Tamano + fila)] = p;
            puntos.push_back(FijarPunto{p.X, p.Y});
        }
        // The extent only grows, so after a lower board the rows of an earlier, taller one can
        // still be snapped to.
        filas_ = std::max(filas_, fila);
    }
    columnas_ = std::max(columnas_, columna);
    return puntos;
}

TablaCuadricula::Celda TablaCuadricula::AjustarACuadricula(float x, float y) const {
    return {Indice(x, columnas_), Indice(y, filas_)};
}

Punto TablaCuadricula::Ajustar(float x, float y) const {
    const Celda celda = AjustarACuadricula(x, y);
    return (*this)(celda.columna, celda.fila);
}

Punto TablaCuadricula::Vecino(float x, float y, int columnas, int filas) const {
    return Ajustar(x + static_cast<float>(columnas * PasoCuadricula),
                   y + static_cast<float>(filas * PasoCuadricula));
}
