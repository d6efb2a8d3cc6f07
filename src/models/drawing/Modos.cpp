/*
 * Decides what a left click does in each mode of the board and which mode each button starts.
 * Pulsar looks the button up in a table, sets the two pairs of twin buttons and returns the shared
 * mode object. Clicks then go to that mode, which keeps nothing itself: the pending point and the
 * elements live in the EstadoDibujo passed in. A click answers with drawing orders, possibly none,
 * or with the failure to store an element.
 */
#include "models/drawing/Modos.h"

#include <array>
#include <utility>

ModoNinguno::ModoNinguno() : ModoDibujo(ModoTablero::Ninguno, "", Boton::Dibujar) {}

Respuesta ModoNinguno::ClicIzquierdo(EstadoDibujo&, Punto) const {
    return Ordenes{};
}

ModoLineas::ModoLineas()
    : ModoDibujo(ModoTablero::Lineas, QT_TRANSLATE_NOOP("Modos", "Dibujar"), Boton::AnularDibujar) {
}

Respuesta ModoLineas::ClicIzquierdo(EstadoDibujo& estado, Punto punto) const {
    // The chain goes on from here, stored or not.
    const Punto desde = std::exchange(estado.pendiente, punto);
    // The first click only starts the chain. Clicks at (0, 0), (4, 0) and (4, 6) make two lines,
    // the second starting at (4, 0).
    if (!HayPunto(desde))
        return Ordenes{};
    const Linea linea{desde.X, desde.Y, punto.X, punto.Y, GrosorElemento, EnUso};
    // With no slot to take the line, nothing is drawn, but the next line still starts at this
    // click.
    if (const Resultado<int> slot = estado.contenido.Lineas.Anadir(linea); !slot)
        return slot.fallo();
    return Ordenes{FijarGrosor{linea.Grosor}, TrazarLinea{linea.X1, linea.Y1, linea.X2, linea.Y2},
                   FijarGrosor{1}};
}

ModoCirculos::ModoCirculos()
    : ModoDibujo(ModoTablero::Circulos, QT_TRANSLATE_NOOP("Modos", "Círculo"),
                 Boton::AnularDibujarCirculo) {}

Respuesta ModoCirculos::ClicIzquierdo(EstadoDibujo& estado, Punto punto) const {
    if (!HayPunto(estado.pendiente)) {
        estado.pendiente = punto;
        return Ordenes{};
    }
    // Every circle takes its own two clicks.
    const Punto centro = std::exchange(estado.pendiente, SinPunto);
    // The pending point is already cleared, so if storing fails the next click starts a new
    // circle.
    const Circulo circulo{centro.X, centro.Y, Radio(centro, punto), GrosorElemento, EnUso};
    if (const Resultado<int> slot = estado.contenido.Circulos.Anadir(circulo); !slot)
        return slot.fallo();
    return Ordenes{FijarGrosor{circulo.Grosor}, TrazarCirculo{circulo.X, circulo.Y, circulo.Radio},
                   FijarGrosor{1}};
}

Respuesta ModoBorrado::ClicIzquierdo(EstadoDibujo& estado, Punto punto) const {
    Punto& pendiente = estado.pendiente;
    if (!HayPunto(pendiente)) {
        pendiente = punto;
    } else {
        // The order of the clicks is passed on because it matters to both kinds of erasing: the
        // first is a circle's centre or the rectangle's upper left corner.
        Borrar(estado.contenido, pendiente, punto);
        pendiente = SinPunto;
    }
    // Erasing gives no orders, so the answer alone does not remove anything from the picture.
    return Ordenes{};
}

ModoBorrar::ModoBorrar()
    : ModoBorrado(ModoTablero::Borrar, QT_TRANSLATE_NOOP("Modos", "Borrar"), Boton::AnularDibujar) {
}

void ModoBorrar::Borrar(Dibujo& dibujo, Punto primero, Punto segundo) const {
    // One pair of clicks may take a line and a circle together.
    BorrarLinea(dibujo.Lineas, primero, segundo);
    // Any point at the right distance will do as the second click: with centre (10, 10), both (10,
    // 20) and (16, 18) give radius 10.
    BorrarCirculo(dibujo.Circulos, primero, Radio(primero, segundo));
}

ModoSeleccionar::ModoSeleccionar()
    : ModoBorrado(ModoTablero::Seleccionar, QT_TRANSLATE_NOOP("Modos", "Seleccionar"),
                  Boton::AnularDibujar) {}

void ModoSeleccionar::Borrar(Dibujo& dibujo, Punto primero, Punto segundo) const {
    BorrarDentro(dibujo, primero, segundo);
}

namespace Modos {

namespace {

// What a button does to one pair of twin buttons.
enum class Par { Igual, Reposo, Anular };

// Holds the mode by reference, which stays valid because the modes are static objects.
struct Efecto {
    Boton boton;
    const ModoDibujo& modo;
    Par lineas;
    Par circulos;
};

void Aplicar(Par par, bool& boton, bool& anular) {
    if (par == Par::Igual)
        return;
    // Exactly one button of the pair ends up true: the drawing one for Reposo, the cancelling one
    // for Anular.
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
    // Starting one kind of drawing puts the other pair at rest, so two cancelling buttons are not
    // left on together. Dibujar, for example, sets btnAnularDibujar and btnDibujarCirculo and
    // clears their twins.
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
    // Reaching this is undefined behaviour, so a new Boton passed to Pulsar needs its own row in
    // the table.
    Q_UNREACHABLE();
}

} // namespace Modos
