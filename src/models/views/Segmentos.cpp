#include "models/views/Segmentos.h"

#include "models/views/Rejillas.h"

#include <QtGlobal>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

constexpr double Margen = 100; // the hit regions keep this far from the ends

// Segments in a row of the isometric grid: 3, 4, 5, 6, 5, 4, 3.
int EnFila(int fila) {
    return 2 * Rejillas::Lado - std::abs(fila - Rejillas::Lado);
}

enum class Forma { Horizontal, Vertical, Bajando, Subiendo };

Forma FormaDe(Matriz matriz) {
    switch (matriz) {
    case Matriz::AH:
    case Matriz::PH:
    case Matriz::LH:
        return Forma::Horizontal;
    case Matriz::IX:
        return Forma::Bajando;
    case Matriz::IY:
        return Forma::Subiendo;
    default:
        return Forma::Vertical;
    }
}

// Horizontal and vertical segments have inclusive bands 200 twips wide, shortened at each end;
// sloping ones their bounding box shrunk on every side, with strict bounds.
bool Alcanza(Forma forma, const Segmento& s, QPointF p) {
    const double x = p.x(), y = p.y();
    switch (forma) {
    case Forma::Horizontal:
        return s.desde.x() + Margen <= x && x <= s.hasta.x() - Margen &&
               s.desde.y() - Margen <= y && y <= s.desde.y() + Margen;
    case Forma::Vertical:
        return s.desde.x() - Margen <= x && x <= s.desde.x() + Margen &&
               s.desde.y() + Margen <= y && y <= s.hasta.y() - Margen;
    case Forma::Bajando:
        return s.desde.x() + Margen < x && x < s.hasta.x() - Margen && s.desde.y() + Margen < y &&
               y < s.hasta.y() - Margen;
    case Forma::Subiendo:
        return s.desde.x() + Margen < x && x < s.hasta.x() - Margen && s.hasta.y() + Margen < y &&
               y < s.desde.y() - Margen;
    }
    return false;
}

// The next style of a clicked segment: dotted, solid, dashed for the view arrays and the
// verticals; the sloping isometric lines have no dashed state. Styles outside a cycle stay.
EstiloLinea Siguiente(Forma forma, EstiloLinea estilo) {
    const bool conDiscontinua = forma == Forma::Horizontal || forma == Forma::Vertical;
    switch (estilo) {
    case EstiloLinea::Punteada:
        return EstiloLinea::Continua;
    case EstiloLinea::Continua:
        return conDiscontinua ? EstiloLinea::Discontinua : EstiloLinea::Punteada;
    case EstiloLinea::Discontinua:
        return conDiscontinua ? EstiloLinea::Punteada : estilo;
    default:
        return estilo;
    }
}

int Comprobada(int posicion) {
    if (posicion < 0 || posicion >= Segmentos::Total)
        throw std::out_of_range("segment place " + std::to_string(posicion));
    return posicion;
}

// The array that holds the segment at a valid place.
Matriz MatrizDe(int posicion) {
    for (const Matriz matriz : Segmentos::Matrices) {
        if (posicion < Segmentos::Cantidad(matriz))
            return matriz;
        posicion -= Segmentos::Cantidad(matriz);
    }
    return Matriz::IY;
}

} // namespace

Segmentos::Segmentos(double desplazamientoY) {
    int n = 0;
    const QPointF abajo(0, desplazamientoY);
    auto anadir = [&](QPointF desde, QPointF hasta) {
        segmentos_[n++] = {desde + abajo, hasta + abajo, EstiloLinea::Punteada};
    };
    auto fila = [&](QPointF inicio, QPointF paso, int cuantos) {
        for (int k = 0; k < cuantos; ++k)
            anadir(inicio + k * paso, inicio + (k + 1) * paso);
    };

    using namespace Rejillas;
    // Alzado, planta (below it) and perfil (right of it): 3 x 3 cells each.
    for (const QPointF origen : OrigenesVistas) {
        for (int linea = 0; linea <= Lado; ++linea)
            fila(origen + QPointF(0, Celda * linea), QPointF(Celda, 0), Lado);
        for (int linea = 0; linea <= Lado; ++linea)
            fila(origen + QPointF(Celda * linea, 0), QPointF(0, Celda), Lado);
    }

    // The isometric hexagon: a 3 x 3 x 3 block with all its lattice lines.
    constexpr int filas = 2 * Lado;
    for (int columna = 0; columna <= filas; ++columna)
        fila(NodoHexagono(columna, qMax(0, columna - Lado)), QPointF(0, Vertical), EnFila(columna));
    for (int r = 0; r <= filas; ++r)
        fila(r <= Lado ? NodoHexagono(Lado - r, 0) : NodoHexagono(0, r - Lado),
             QPointF(Horizontal, Inclinacion), EnFila(r));
    for (int r = 0; r <= filas; ++r)
        fila(r <= Lado ? NodoHexagono(0, r) : NodoHexagono(r - Lado, r),
             QPointF(Horizontal, -Inclinacion), EnFila(r));
}

int Segmentos::Cantidad(Matriz matriz) {
    return static_cast<int>(matriz) < static_cast<int>(Matriz::IV) ? 12 : 30;
}

int Segmentos::Posicion(Matriz matriz, int indice) {
    if (indice < 1 || indice > Cantidad(matriz))
        throw std::out_of_range("segment index " + std::to_string(indice));
    int inicio = 0;
    for (const Matriz anterior : Matrices) {
        if (anterior == matriz)
            break;
        inicio += Cantidad(anterior);
    }
    return inicio + indice - 1;
}

::Grupo Segmentos::Grupo(int posicion) {
    switch (MatrizDe(Comprobada(posicion))) {
    case Matriz::AH:
    case Matriz::AV:
        return ::Grupo::Alzado;
    case Matriz::PH:
    case Matriz::PV:
        return ::Grupo::Planta;
    case Matriz::LH:
    case Matriz::LV:
        return ::Grupo::Perfil;
    default:
        return ::Grupo::Perspectiva;
    }
}

const Segmento& Segmentos::Elemento(Matriz matriz, int indice) const {
    return segmentos_[Posicion(matriz, indice)];
}

// Through the middle of the lower edge of the front face, parallel to IX, clear of that edge
// and of the frame; the letter stands beside the shaft, away from the block.
Flecha Segmentos::FlechaAlzado() const {
    constexpr double Hueco = 0.3;  // the tip's distance from the edge, in IX units
    constexpr double Largo = 1.1;  // the shaft's length, in IX units
    constexpr double Aparte = 300; // the letter's distance from the shaft, twips
    const QPointF delante = Elemento(Matriz::IX, 30).hasta; // the hexagon's lowest corner
    const QPointF derecha = Elemento(Matriz::IY, 30).hasta; // its lower right corner
    const Segmento& unidad = Elemento(Matriz::IX, 1);
    const QPointF haciaDelante = unidad.hasta - unidad.desde;
    const QPointF borde = (delante + derecha) / 2;
    const QPointF punta = borde + Hueco * haciaDelante;
    const QPointF cola = punta + Largo * haciaDelante;
    const QPointF fuera = QPointF(-haciaDelante.y(), haciaDelante.x()) /
                          std::hypot(haciaDelante.x(), haciaDelante.y());
    return {cola, punta, (cola + punta) / 2 + Aparte * fuera};
}

Segmentos::Estilos Segmentos::EstilosActuales() const {
    Estilos estilos{};
    for (int i = 0; i < Total; ++i)
        estilos[i] = segmentos_[i].estilo;
    return estilos;
}

void Segmentos::FijarEstilo(int posicion, EstiloLinea estilo) {
    segmentos_[Comprobada(posicion)].estilo = estilo;
}

void Segmentos::FijarEstilos(const Estilos& estilos) {
    for (int i = 0; i < Total; ++i)
        segmentos_[i].estilo = estilos[i];
}

bool Segmentos::ConmutarSegmento(Matriz matriz, int indice, QPointF punto) {
    Segmento& s = segmentos_[Posicion(matriz, indice)];
    const Forma forma = FormaDe(matriz);
    if (!Alcanza(forma, s, punto))
        return false;
    const EstiloLinea antes = s.estilo;
    s.estilo = Siguiente(forma, antes);
    return s.estilo != antes;
}

std::vector<int> Segmentos::ConmutarTodos(QPointF punto) {
    std::vector<int> cambiados;
    for (const Matriz matriz : Matrices)
        for (int indice = 1; indice <= Cantidad(matriz); ++indice)
            if (ConmutarSegmento(matriz, indice, punto))
                cambiados.push_back(Posicion(matriz, indice));
    return cambiados;
}

void Segmentos::Limpiar() {
    for (Segmento& s : segmentos_)
        s.estilo = EstiloLinea::Punteada;
}

void Segmentos::AplicarLineasAuxiliares(bool visibles) {
    const EstiloLinea desde = visibles ? EstiloLinea::Transparente : EstiloLinea::Punteada;
    const EstiloLinea hacia = visibles ? EstiloLinea::Punteada : EstiloLinea::Transparente;
    for (Segmento& s : segmentos_)
        if (s.estilo == desde)
            s.estilo = hacia;
}
