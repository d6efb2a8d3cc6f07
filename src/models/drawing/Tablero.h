#pragma once

#include "models/drawing/Cuadricula.h"
#include "models/drawing/Elementos.h"
#include "models/drawing/Modos.h"
#include "models/drawing/Ordenes.h"

#include <QString>

enum class BotonRaton { Izquierdo, Derecho, Otro };

// The drawing board of the "DIBUJAR" window and of the board of "ESCALAS": the two stores,
// the grid, the mode and the pending point, and every rule of the tool bar and the mouse.
// Operations that change the picture return the orders that the window plays on it.
class Tablero {
public:
    Tablero() = default;

    // The board's scale for a picture of this outer size: 100 units wide and as many high as
    // keep a unit as tall as it is wide (exactly 100 when the picture is square). A picture
    // with no size (the window minimised) keeps the scale it had.
    void FijarTamano(double anchoExterior, double altoExterior);
    float Ancho() const { return AnchoTablero; }
    float Alto() const { return alto_; }

    // `lblModo` shows TextoModo.
    ModoTablero Modo() const { return modo_->Codigo(); }
    QString TextoModo() const { return modo_->Texto(); }
    const EstadoBotones& Botones() const { return botones_; }

    // The pending first point of a two-click operation; -1, -1 when there is none.
    float XInicial() const { return estado_.pendiente.X; }
    float YInicial() const { return estado_.pendiente.Y; }

    const Almacen<Linea>& Lineas() const { return estado_.contenido.Lineas; }
    const Almacen<Circulo>& Circulos() const { return estado_.contenido.Circulos; }
    // Both stores, as a drawing file keeps them.
    const Dibujo& Contenido() const { return estado_.contenido; }
    const TablaCuadricula& Cuadricula() const { return cuadricula_; }

    // A mode button of the tool bar; "Borrar todo" (Boton::Limpiar) empties the board first
    // and returns the orders that show it empty. Every button forgets the pending point.
    Ordenes PulsarBoton(Boton boton);

    // A mouse button pressed on the board at (x, y) in board units.
    Respuesta PulsarRaton(BotonRaton boton, float x, float y);

    // "Redibujar": the board cleared and drawn again from the stores; mode and pending point
    // stay.
    Ordenes Redibujar();
    // "Mostrar cuadricula", and every activation of the window: the grid set again over what
    // the picture shows, and the pending point forgotten.
    Ordenes MostrarCuadricula();

    Ordenes DibujarCuadricula();
    Ordenes DibujarLineas() const;
    Ordenes DibujarCirculos() const;

    // Before a drawing is read: the board cleared and its grid set again.
    Ordenes LimpiarVentana();
    // A drawing read from a file replaces both stores and is drawn on a clean board; mode and
    // pending point stay.
    Ordenes Cargar(const Dibujo& dibujo);

private:
    Ordenes BorrarTodo();

    const ModoDibujo* modo_ = &Modos::Ninguno();
    EstadoBotones botones_;
    EstadoDibujo estado_;
    TablaCuadricula cuadricula_;
    float alto_ = AnchoTablero;
};
