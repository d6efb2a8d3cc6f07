#pragma once

#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

// The style of a grid segment; the numbers are those stored in the exercise files.
enum class EstiloLinea : std::int16_t {
    Transparente = 0, // an auxiliary line taken out of sight
    Continua = 1,     // visible edge, drawn 2 pixels wide
    Discontinua = 2,  // hidden edge
    Punteada = 3,     // auxiliary grid line, not part of the drawing
};

// The nine segment arrays, in the order of the exercise files.
enum class Matriz { AH, AV, PH, PV, LH, LV, IV, IX, IY };

// The parts of the drawing that the load options take or leave: the three views and the
// perspective.
enum class Grupo { Alzado, Planta, Perfil, Perspectiva };

struct Segmento {
    QPointF desde; // (X1, Y1), twips
    QPointF hasta; // (X2, Y2), twips
    EstiloLinea estilo = EstiloLinea::Punteada;

    // Pen width in pixels: it follows the style, so it can never disagree with it.
    int Grosor() const { return estilo == EstiloLinea::Continua ? 2 : 1; }
};

// The arrow "A" beside the isometric grid that tells from where the alzado is seen, twips. It
// lies outside the hexagon, below its lower-right face, which is the front of the piece, and
// points at that face along the alzado's line of sight: from the front towards the back, the
// way IX runs backwards.
struct Flecha {
    QPointF cola;
    QPointF punta;
    QPointF letra; // the centre of the letter
};

// The 162 segments of the views exercise: the alzado, planta and perfil grids and the
// isometric grid, with their end points in twips and their current styles.
class Segmentos {
public:
    static constexpr int Total = 162;
    static constexpr std::array<Matriz, 9> Matrices = {Matriz::AH, Matriz::AV, Matriz::PH,
                                                       Matriz::PV, Matriz::LH, Matriz::LV,
                                                       Matriz::IV, Matriz::IX, Matriz::IY};
    using Estilos = std::array<EstiloLinea, Total>;

    // Every segment dotted. The point-joining window draws the same grids lower down, so
    // the whole picture can be moved down by a number of twips.
    explicit Segmentos(double desplazamientoY = 0);

    // Places in file order run from 0 to Total - 1. Every call given an index or a place
    // outside its range throws std::out_of_range, in every build: no segment is ever read or
    // written out of bounds.

    static int Cantidad(Matriz matriz);
    // Place in file order of element `indice` (from 1) of an array.
    static int Posicion(Matriz matriz, int indice);
    // The group of the segment at a place: the alzado arrays (AH, AV), the planta arrays,
    // the perfil arrays, then the three isometric arrays.
    static ::Grupo Grupo(int posicion);

    const Segmento& Elemento(Matriz matriz, int indice) const;
    // The arrow that marks the front, wherever the grids stand.
    Flecha FlechaAlzado() const;
    // All segments in file order.
    const std::array<Segmento, Total>& Todos() const { return segmentos_; }

    Estilos EstilosActuales() const;
    void FijarEstilo(int posicion, EstiloLinea estilo);
    // Every segment takes the style at its place.
    void FijarEstilos(const Estilos& estilos);

    // Tests the point against one segment's hit region and, on a hit, moves its style one
    // step along its cycle. True when the style changed.
    bool ConmutarSegmento(Matriz matriz, int indice, QPointF punto);
    // ConmutarSegmento on every segment in file order; every hit changes. The places of the
    // segments whose style changed, in file order.
    std::vector<int> ConmutarTodos(QPointF punto);

    // Every segment dotted.
    void Limpiar();
    // Brings the auxiliary lines into sight (dotted) or takes them out of it (transparent);
    // solid and dashed segments are left alone.
    void AplicarLineasAuxiliares(bool visibles);

private:
    std::array<Segmento, Total> segmentos_{};
};
