#pragma once

#include "base/Resultado.h"
#include "models/drawing/Elementos.h"
#include "models/drawing/Ordenes.h"

#include <QCoreApplication>
#include <QString>
#include <utility>

// `Modo`, the board's drawing mode; lblModo shows the mode's text, never its code.
enum class ModoTablero {
    Ninguno,     // "0"
    Lineas,      // "1"
    Circulos,    // "C"
    Borrar,      // "B"
    Seleccionar, // "S"
};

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

// The part of the board that a click changes: the pending first point of a two-click operation
// and both stores.
struct EstadoDibujo {
    Punto pendiente = SinPunto;
    Dibujo contenido;
};

// What a click asks of the window: the orders for the board, or SinSitio when an element did
// not fit in its full store (nothing was drawn or stored).
using Respuesta = Resultado<Ordenes>;

// One drawing mode: its value of `Modo`, the text of `lblModo`, the button that the right
// button acts as, and what a left click at a grid point does.
class ModoDibujo {
public:
    // `texto` is the Spanish source, looked up in the translation in force each time it is shown.
    ModoDibujo(ModoTablero codigo, const char* texto, Boton derecho)
        : codigo_(codigo), texto_(texto), derecho_(derecho) {}
    virtual ~ModoDibujo() = default;
    ModoDibujo(const ModoDibujo&) = delete;
    ModoDibujo& operator=(const ModoDibujo&) = delete;

    ModoTablero Codigo() const { return codigo_; }
    QString Texto() const { return QCoreApplication::translate("Modos", texto_); }
    Boton BotonDerecho() const { return derecho_; }

    // `punto` is the click already snapped to the grid.
    virtual Respuesta ClicIzquierdo(EstadoDibujo& estado, Punto punto) const = 0;
    // Whether every left click has the board cleared and drawn again from the stores, in place
    // of the orders the click returns.
    virtual bool Redibuja() const { return false; }

private:
    ModoTablero codigo_;
    const char* texto_;
    Boton derecho_;
};

// "0": no tool; clicks do nothing.
class ModoNinguno : public ModoDibujo {
public:
    ModoNinguno();
    Respuesta ClicIzquierdo(EstadoDibujo& estado, Punto punto) const override;
};

// "1": lines drawn as a chain, each click joined to the one before.
class ModoLineas : public ModoDibujo {
public:
    ModoLineas();
    Respuesta ClicIzquierdo(EstadoDibujo& estado, Punto punto) const override;
};

// "C": circles from the centre and then a point of the rim.
class ModoCirculos : public ModoDibujo {
public:
    ModoCirculos();
    Respuesta ClicIzquierdo(EstadoDibujo& estado, Punto punto) const override;
};

// The deleting modes: the first click marks a point, the second deletes with both.
class ModoBorrado : public ModoDibujo {
public:
    using ModoDibujo::ModoDibujo;
    Respuesta ClicIzquierdo(EstadoDibujo& estado, Punto punto) const override;
    bool Redibuja() const override { return true; }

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
