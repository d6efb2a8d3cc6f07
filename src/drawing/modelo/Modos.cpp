/*
 * Decides what a left click does in each drawing mode and which mode a tool bar button sets. The
 * mode objects keep no click data: the point waiting for its partner lives in EstadoDibujo, with
 * SinPunto for none, so one constant object of each mode is enough. Drawing clicks add to the
 * store and answer with orders, while deleting clicks change the store and answer with none.
 */
#include "drawing/modelo/Modos.h"

#include <array>

ModoNinguno::ModoNinguno() : ModoDibujo(ModoTablero::Ninguno, QString(), Boton::Dibujar) {}

Respuesta ModoNinguno::ClicIzquierdo(EstadoDibujo&, Punto) const {
    return {};
}

ModoLineas::ModoLineas()
    : ModoDibujo(ModoTablero::Lineas, QStringLiteral("Dibujar"), Boton::AnularDibujar) {}

Respuesta ModoLineas::ClicIzquierdo(EstadoDibujo& estado, Punto punto) const {
    Respuesta respuesta;
    Punto& pendiente = estado.pendiente;
    // The first click of a chain only leaves its point. Clicks at P, Q and R then store the lines
    // P-Q and Q-R.
    if (HayPunto(pendiente)) {
        const Linea linea{pendiente.X, pendiente.Y, punto.X, punto.Y, GrosorElemento, EnUso};
        // Orders are given only for a line that was stored, so the picture shows nothing the store
        // lacks. The closing width of 1 keeps the element's width from carrying over to later
        // orders.
        if (estado.contenido.Lineas.Anadir(linea) != -1)
            respuesta.dibujo = {FijarGrosor{linea.Grosor},
                                TrazarLinea{linea.X1, linea.Y1, linea.X2, linea.Y2},
                                FijarGrosor{1}};
        else
            respuesta.almacenLleno = true;
    }
    // The chain goes on from here, stored or not.
    pendiente = punto;
    return respuesta;
}

ModoCirculos::ModoCirculos()
    : ModoDibujo(ModoTablero::Circulos, QStringLiteral("Círculo"), Boton::AnularDibujarCirculo) {}

Respuesta ModoCirculos::ClicIzquierdo(EstadoDibujo& estado, Punto punto) const {
    Respuesta respuesta;
    Punto& pendiente = estado.pendiente;
    if (!HayPunto(pendiente)) {
        pendiente = punto;
        return respuesta;
    }
    // The pending point is the centre and this click a point of the rim.
    const Circulo circulo{pendiente.X, pendiente.Y, Radio(pendiente, punto), GrosorElemento, EnUso};
    // A result of -1 means the store is full. The centre is dropped then too, so another try needs
    // both clicks again.
    if (estado.contenido.Circulos.Anadir(circulo) != -1)
        respuesta.dibujo = {FijarGrosor{circulo.Grosor},
                            TrazarCirculo{circulo.X, circulo.Y, circulo.Radio}, FijarGrosor{1}};
    else
        respuesta.almacenLleno = true;
    // Every circle takes its own two clicks.
    pendiente = SinPunto;
    return respuesta;
}

Respuesta ModoBorrado::ClicIzquierdo(EstadoDibujo& estado, Punto punto) const {
    Punto& pendiente = estado.pendiente;
    if (!HayPunto(pendiente)) {
        pendiente = punto;
    } else {
        Borrar(estado.contenido, pendiente, punto);
        pendiente = SinPunto;
    }
    // The answer carries no orders, so a deletion shows only once the board is repainted from its
    // store.
    return {};
}

ModoBorrar::ModoBorrar()
    : ModoBorrado(ModoTablero::Borrar, QStringLiteral("Borrar"), Boton::AnularDibujar) {}

void ModoBorrar::Borrar(Dibujo& dibujo, Punto primero, Punto segundo) const {
    // One pair of clicks may take a line and a circle together.
    BorrarLinea(dibujo.Lineas, primero, segundo);
    // Here the order of the clicks matters: the first must be the circle's centre, since the
    // second serves only to give the radius.
    BorrarCirculo(dibujo.Circulos, primero, Radio(primero, segundo));
}

ModoSeleccionar::ModoSeleccionar()
    : ModoBorrado(ModoTablero::Seleccionar, QStringLiteral("Seleccionar"), Boton::AnularDibujar) {}

void ModoSeleccionar::Borrar(Dibujo& dibujo, Punto primero, Punto segundo) const {
    BorrarDentro(dibujo, primero, segundo);
}

namespace Modos {

namespace {

// What a button does to one pair of twin buttons.
enum class Par { Igual, Reposo, Anular };

struct Efecto {
    Boton boton;
    // Held by reference, so the mode must outlive the table; the modes used in Pulsar are static
    // for that reason.
    const ModoDibujo& modo;
    Par lineas;
    Par circulos;
};

// Reposo shows the drawing button and Anular its twin, so a pair that is changed ends with exactly
// one visible. Igual touches neither.
void Aplicar(Par par, bool& boton, bool& anular) {
    if (par == Par::Igual)
        return;
    boton = par == Par::Reposo;
    anular = par == Par::Anular;
}

} // namespace

const ModoDibujo& Ninguno() {
    static const ModoNinguno ninguno;
    return ninguno;
}

const ModoDibujo& Pulsar(Boton boton, EstadoBotones& botones) {
    static const ModoLineas lineas;
    static const ModoCirculos circulos;
    static const ModoBorrar borrar;
    static const ModoSeleccionar seleccionar;
    // The table comes after the modes it refers to. Boton::Dibujar, for example, sets the line
    // mode, shows btnAnularDibujar in place of btnDibujar and puts the circle pair back to rest.
    static const std::array<Efecto, 7> efectos{{
        {Boton::Dibujar, lineas, Par::Anular, Par::Reposo},
        {Boton::AnularDibujar, Ninguno(), Par::Reposo, Par::Igual},
        {Boton::DibujarCirculo, circulos, Par::Reposo, Par::Anular},
        {Boton::AnularDibujarCirculo, Ninguno(), Par::Igual, Par::Reposo},
        {Boton::Borrar, borrar, Par::Reposo, Par::Reposo},
        {Boton::Seleccionar, seleccionar, Par::Reposo, Par::Reposo},
        {Boton::Limpiar, Ninguno(), Par::Reposo, Par::Reposo},
    }};
    for (const Efecto& e : efectos) {
        if (e.boton != boton)
            continue;
        Aplicar(e.lineas, botones.btnDibujar, botones.btnAnularDibujar);
        Aplicar(e.circulos, botones.btnDibujarCirculo, botones.btnAnularDibujarCirculo);
        return e.modo;
    }
    // A button without a row in the table would get here, which is undefined behaviour, so a new
    // Boton value needs its row.
    Q_UNREACHABLE();
}

} // namespace Modos
