#pragma once

#include "drawing/Elementos.h"
#include "drawing/Ordenes.h"

#include <QString>
#include <utility>

class Tablero;

// The buttons of the tool bar that choose the mode.
enum class Boton {
    Dibujar,
    AnularDibujar,
    DibujarCirculo,
    AnularDibujarCirculo,
    Borrar,
    Seleccionar,
    Limpiar,
};

// Which of the twin buttons are visible; each pair shares one place.
struct EstadoBotones {
    bool btnDibujar = true;
    bool btnAnularDibujar = false;
    bool btnDibujarCirculo = true;
    bool btnAnularDibujarCirculo = false;
    bool operator==(const EstadoBotones&) const = default;
};

// What a click asks of the window: the orders for the board and, when an element did not fit
// in its full store, the message MensajesDibujo::AlmacenLleno (nothing was drawn or stored).
struct Respuesta {
    Ordenes dibujo;
    bool almacenLleno = false;
};

// One drawing mode: its value of `Modo`, the text of `lblModo`, the button that the right
// button acts as, and what a left click at a grid point does.
class ModoDibujo {
public:
    ModoDibujo(QString codigo, QString texto, Boton derecho)
        : codigo_(std::move(codigo)), texto_(std::move(texto)), derecho_(derecho) {}
    virtual ~ModoDibujo() = default;
    ModoDibujo(const ModoDibujo&) = delete;
    ModoDibujo& operator=(const ModoDibujo&) = delete;

    const QString& Codigo() const { return codigo_; }
    const QString& Texto() const { return texto_; }
    Boton BotonDerecho() const { return derecho_; }

    // `punto` is the click already snapped to the grid.
    virtual Respuesta ClicIzquierdo(Tablero& tablero, Punto punto) const = 0;

protected:
    // The board's parts that a click changes.
    static Punto& Pendiente(Tablero& tablero);
    static Dibujo& Contenido(Tablero& tablero);

private:
    QString codigo_;
    QString texto_;
    Boton derecho_;
};

// "0": no tool; clicks do nothing.
class ModoNinguno : public ModoDibujo {
public:
    ModoNinguno();
    Respuesta ClicIzquierdo(Tablero& tablero, Punto punto) const override;
};

// "1": lines drawn as a chain, each click joined to the one before.
class ModoLineas : public ModoDibujo {
public:
    ModoLineas();
    Respuesta ClicIzquierdo(Tablero& tablero, Punto punto) const override;
};

// "C": circles from the centre and then a point of the rim.
class ModoCirculos : public ModoDibujo {
public:
    ModoCirculos();
    Respuesta ClicIzquierdo(Tablero& tablero, Punto punto) const override;
};

// The deleting modes: the first click marks a point, the second deletes with both; each click
// repaints the board.
class ModoBorrado : public ModoDibujo {
public:
    using ModoDibujo::ModoDibujo;
    Respuesta ClicIzquierdo(Tablero& tablero, Punto punto) const override;

protected:
    virtual void Borrar(Dibujo& dibujo, Punto primero, Punto segundo) const = 0;
};

// "B": one line and one circle, named by their end points or by centre and rim.
class ModoBorrar : public ModoBorrado {
public:
    ModoBorrar();

protected:
    void Borrar(Dibujo& dibujo, Punto primero, Punto segundo) const override;
};

// "S": everything inside the rectangle from the upper left to the lower right corner.
class ModoSeleccionar : public ModoBorrado {
public:
    ModoSeleccionar();

protected:
    void Borrar(Dibujo& dibujo, Punto primero, Punto segundo) const override;
};

namespace Modos {

const ModoDibujo& Ninguno();

// What a mode button does: the mode it sets and the twin buttons it shows or hides (the
// others keep their state).
const ModoDibujo& Pulsar(Boton boton, EstadoBotones& botones);

} // namespace Modos
