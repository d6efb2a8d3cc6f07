/*
 * Turns tool bar buttons, mouse clicks and loaded drawings into changes of the board's state and
 * lists of orders for the caller to play. A click is snapped to the grid and handed to the current
 * mode, which works on the stores and the pending point; a button replaces the mode. FijarTamano
 * returns no orders: the new height counts from the next grid drawn.
 */
#include "models/drawing/Tablero.h"

void Tablero::FijarTamano(double anchoExterior, double altoExterior) {
    // Written as a negation so that a size that is not a number is refused too.
    if (!(anchoExterior > 0 && altoExterior > 0))
        return;
    // A picture of 400 by 300 gives 100 * 300 / 400 = 75 units of height.
    alto_ = anchoExterior == altoExterior
                ? AnchoTablero
                : static_cast<float>(AnchoTablero * altoExterior / anchoExterior);
}

Ordenes Tablero::PulsarBoton(Boton boton) {
    Ordenes ordenes;
    if (boton == Boton::Limpiar)
        ordenes = BorrarTodo();
    modo_ = &Modos::Pulsar(boton, botones_);
    estado_.pendiente = SinPunto;
    return ordenes;
}

Respuesta Tablero::PulsarRaton(BotonRaton boton, float x, float y) {
    switch (boton) {
    case BotonRaton::Izquierdo: {
        // The click runs first even when its answer is dropped: Redibujar draws from the stores as
        // the click leaves them.
        Respuesta respuesta = modo_->ClicIzquierdo(estado_, cuadricula_.Ajustar(x, y));
        return modo_->Redibuja() ? Redibujar() : respuesta;
    }
    case BotonRaton::Derecho:
        return PulsarBoton(modo_->BotonDerecho());
    case BotonRaton::Otro:
        break;
    }
    return Ordenes{};
}

Ordenes Tablero::Redibujar() {
    Ordenes ordenes{BorrarSuperficie{}};
    Anadir(ordenes, DibujarCuadricula());
    Anadir(ordenes, DibujarLineas());
    Anadir(ordenes, DibujarCirculos());
    return ordenes;
}

Ordenes Tablero::MostrarCuadricula() {
    estado_.pendiente = SinPunto;
    return DibujarCuadricula();
}

Ordenes Tablero::DibujarCuadricula() {
    return cuadricula_.Dibujar(alto_);
}

Ordenes Tablero::DibujarLineas() const {
    Ordenes ordenes;
    for (int slot : estado_.contenido.Lineas.Usadas()) {
        const Linea& l = estado_.contenido.Lineas(slot);
        ordenes.push_back(FijarGrosor{l.Grosor});
        ordenes.push_back(TrazarLinea{l.X1, l.Y1, l.X2, l.Y2});
    }
    // The pen goes back to 1, even after an empty store, so that later orders do not inherit the
    // last line's width.
    ordenes.push_back(FijarGrosor{1});
    return ordenes;
}

Ordenes Tablero::DibujarCirculos() const {
    Ordenes ordenes;
    for (int slot : estado_.contenido.Circulos.Usadas()) {
        const Circulo& c = estado_.contenido.Circulos(slot);
        ordenes.push_back(FijarGrosor{c.Grosor});
        ordenes.push_back(TrazarCirculo{c.X, c.Y, c.Radio});
    }
    ordenes.push_back(FijarGrosor{1});
    return ordenes;
}

// Changes the picture's orders only: the stores keep their elements, and Redibujar would bring
// them back.
Ordenes Tablero::LimpiarVentana() {
    Ordenes ordenes{BorrarSuperficie{}};
    Anadir(ordenes, DibujarCuadricula());
    return ordenes;
}

Ordenes Tablero::Cargar(const Dibujo& dibujo) {
    Ordenes ordenes = LimpiarVentana();
    estado_.contenido = dibujo;
    Anadir(ordenes, DibujarLineas());
    Anadir(ordenes, DibujarCirculos());
    return ordenes;
}

Ordenes Tablero::BorrarTodo() {
    estado_.contenido = Dibujo{};
    estado_.pendiente = SinPunto;
    Ordenes ordenes = LimpiarVentana();
    ordenes.push_back(FijarGrosor{1});
    return ordenes;
}
