#include "models/pieces/GeneradorPiezas.h"

#include "base/TextoFichero.h"
#include "models/views/EjercicioVistas.h"
#include "models/views/Rejillas.h"
#include "models/views2/EjercicioVistas2.h"
#include "models/views2/Puntos.h"

#include <QLineF>
#include <optional>

// The axes of the block as the grids show it. The perspective's lower-left corner
// (Rejillas::EsquinaHexagono) is cube corner (0, 0, 0); one unit of x (back to front) runs down
// to the right along IX; one unit of y (left to right) up to the right along IY; one unit of z
// (up) along IV.
// So the perspective looks from the front, the left and above, towards (-1, +1, -1): its
// near corner (3, 0, 3) is the hexagon's centre, and the faces it sees face +x, -y and +z.
// The views are arranged as in first-angle projection: the alzado looks at the front (x = 3)
// with y to the right; the planta, below it, looks down with y to the right and the front at
// the bottom; the perfil, right of the alzado, looks from the left (y = 0) with x to the right.
namespace GeneradorPiezas {

namespace {

struct Cubo {
    int x, y, z;
};

// One of the three view grids: where it stands and which cube lies in cell (column, row) at
// depth k, counted from the viewer.
struct Vista {
    QPointF origen;
    Cubo (*cubo)(int columna, int fila, int k);
};

// The last place along a side of the block.
constexpr int Ultima = Bloque::Lado - 1;

const std::array<Vista, 3> Vistas = {{
    {Rejillas::OrigenesVistas[0],
     [](int c, int f, int k) {
         return Cubo{Ultima - k, c, Ultima - f};
     }}, // alzado
    {Rejillas::OrigenesVistas[1],
     [](int c, int f, int k) {
         return Cubo{f, c, Ultima - k};
     }}, // planta
    {Rejillas::OrigenesVistas[2],
     [](int c, int f, int k) {
         return Cubo{c, k, Ultima - f};
     }}, // perfil
}};

using Rejillas::Celda;

struct Casilla {
    int columna, fila;
};

bool Lleno(const Bloque& b, const Vista& v, Casilla c, int k) {
    if (!Bloque::Dentro(c.columna, c.fila, k))
        return false;
    const Cubo cubo = v.cubo(c.columna, c.fila, k);
    return b.Lleno(cubo.x, cubo.y, cubo.z);
}

// Depth of the first cube seen in a cell, Bloque::Lado when there is none.
int Cercano(const Bloque& b, const Vista& v, Casilla c) {
    int k = 0;
    while (k < Bloque::Lado && !Lleno(b, v, c, k))
        ++k;
    return k;
}

// Whether the block has an edge along the segment between two cells at depth boundary t:
// of the four cubes around it, one or three are filled, or two across a diagonal.
bool Arista(const Bloque& b, const Vista& v, Casilla a, Casilla c, int t) {
    const bool a0 = Lleno(b, v, a, t - 1), a1 = Lleno(b, v, a, t);
    const bool c1 = Lleno(b, v, c, t), c0 = Lleno(b, v, c, t - 1);
    const int llenos = a0 + a1 + c1 + c0;
    return llenos == 1 || llenos == 3 || (llenos == 2 && a0 == c1);
}

EstiloLinea EstiloEnVista(const Bloque& b, const Vista& v, const Segmento& s) {
    const int columna = static_cast<int>((qMin(s.desde.x(), s.hasta.x()) - v.origen.x()) / Celda);
    const int fila = static_cast<int>((qMin(s.desde.y(), s.hasta.y()) - v.origen.y()) / Celda);
    const bool horizontal = s.desde.y() == s.hasta.y();
    // The cells on either side: above and below a horizontal line, left and right of a vertical.
    const Casilla a = horizontal ? Casilla{columna, fila - 1} : Casilla{columna - 1, fila};
    const Casilla c{columna, fila};
    if (Cercano(b, v, a) != Cercano(b, v, c))
        return EstiloLinea::Continua;
    for (int t = 0; t <= Bloque::Lado; ++t)
        if (Arista(b, v, a, c, t))
            return EstiloLinea::Discontinua;
    return EstiloLinea::Punteada;
}

// A face that the perspective sees: which way it faces (0 front +x, 1 left -y, 2 top +z) and
// the plane it lies in. Two points showing the same face show one flat surface.
struct Cara {
    int orientacion;
    int plano;
    bool operator==(const Cara&) const = default;
};

// The face of the block seen at a point of the perspective, if any.
std::optional<Cara> CaraVista(const Bloque& b, QPointF p) {
    const double u = (p.x() - Rejillas::EsquinaHexagono.x()) / Rejillas::Horizontal;  // x + y
    const double w = (p.y() - Rejillas::EsquinaHexagono.y()) / Rejillas::Inclinacion; // x - y - 2z
    std::optional<Cara> vista;
    double profundidadVista = -1e9;
    auto probar = [&](Cara cara, double x, double y, double z, const Cubo& cubo) {
        const bool dentro = x >= cubo.x && x <= cubo.x + 1 && y >= cubo.y && y <= cubo.y + 1 &&
                            z >= cubo.z && z <= cubo.z + 1;
        const double profundidad = x - y + z; // nearer the viewer is larger
        if (dentro && profundidad > profundidadVista) {
            vista = cara;
            profundidadVista = profundidad;
        }
    };
    for (int x = 0; x < Bloque::Lado; ++x)
        for (int y = 0; y < Bloque::Lado; ++y)
            for (int z = 0; z < Bloque::Lado; ++z) {
                if (!b.Lleno(x, y, z))
                    continue;
                const Cubo cubo{x, y, z};
                if (!b.Lleno(x + 1, y, z)) {
                    const double c = x + 1, yy = u - c;
                    probar({0, x + 1}, c, yy, (c - yy - w) / 2, cubo);
                }
                if (!b.Lleno(x, y - 1, z)) {
                    const double c = y, xx = u - c;
                    probar({1, y}, xx, c, (xx - c - w) / 2, cubo);
                }
                if (!b.Lleno(x, y, z + 1)) {
                    const double c = z + 1;
                    probar({2, z + 1}, (u + w + 2 * c) / 2, (u - w - 2 * c) / 2, c, cubo);
                }
            }
    return vista;
}

// A perspective segment is a visible edge when the two sides of it show different surfaces.
EstiloLinea EstiloEnPerspectiva(const Bloque& b, const Segmento& s) {
    const QPointF medio = (s.desde + s.hasta) / 2;
    const QLineF normal = QLineF(s.desde, s.hasta).normalVector().unitVector();
    const QPointF lado = (normal.p2() - normal.p1()) * 40;
    return CaraVista(b, medio + lado) == CaraVista(b, medio - lado) ? EstiloLinea::Punteada
                                                                    : EstiloLinea::Continua;
}

} // namespace

Segmentos::Estilos Estilos(const Bloque& bloque) {
    const Segmentos segmentos;
    Segmentos::Estilos estilos{};
    for (int i = 0; i < Segmentos::Total; ++i) {
        const Segmento& s = segmentos.Todos()[i];
        const Grupo grupo = Segmentos::Grupo(i);
        estilos[i] = grupo == Grupo::Perspectiva
                         ? EstiloEnPerspectiva(bloque, s)
                         : EstiloEnVista(bloque, Vistas[static_cast<int>(grupo)], s);
    }
    return estilos;
}

Resultado<ListaTrazos> Trazos(const Segmentos::Estilos& estilos) {
    // The board of the point-joining window, whose grids stand lower than the views window's.
    const Segmentos segmentos(Rejillas::DesplazamientoVistas2);
    // Every segment that a stroke runs along, each pointing right (or down when vertical), so
    // that the next segment of a straight run starts where it ends and points the same way.
    struct Tramo {
        QPointF desde, hasta;
        EstiloLinea estilo;
    };
    QList<Tramo> tramos;
    for (int i = 0; i < Segmentos::Total; ++i) {
        const EstiloLinea estilo = estilos[i];
        const bool perspectiva = Segmentos::Grupo(i) == Grupo::Perspectiva;
        if (estilo != EstiloLinea::Continua && (perspectiva || estilo != EstiloLinea::Discontinua))
            continue;
        QPointF desde = segmentos.Todos()[i].desde, hasta = segmentos.Todos()[i].hasta;
        if (desde.x() > hasta.x() || (desde.x() == hasta.x() && desde.y() > hasta.y()))
            std::swap(desde, hasta);
        tramos.append({desde, hasta, estilo});
    }
    const auto marca = [](QPointF nodo) {
        for (int k = 0; k < Puntos::Cantidad; ++k)
            if (QLineF(Puntos::CentroPunto(k), nodo).length() < 20)
                return k;
        return -1;
    };
    ListaTrazos trazos;
    std::vector<bool> usado(tramos.size(), false);
    for (qsizetype i = 0; i < tramos.size(); ++i) {
        if (usado[i])
            continue;
        usado[i] = true;
        const QPointF paso = tramos[i].hasta - tramos[i].desde;
        QPointF inicio = tramos[i].desde, fin = tramos[i].hasta;
        // Grows the run at both ends while a segment of the same style carries it straight on.
        for (bool crece = true; crece;) {
            crece = false;
            for (qsizetype j = 0; j < tramos.size(); ++j) {
                if (usado[j] || tramos[j].estilo != tramos[i].estilo ||
                    tramos[j].hasta - tramos[j].desde != paso)
                    continue;
                if (tramos[j].desde == fin)
                    fin = tramos[j].hasta;
                else if (tramos[j].hasta == inicio)
                    inicio = tramos[j].desde;
                else
                    continue;
                usado[j] = crece = true;
            }
        }
        // The centres of the marks lie 7.5 twips right of and below the nodes.
        const QPointF centro(7.5, 7.5);
        if (const Resultado<int> slot =
                trazos.Anadir({static_cast<std::int16_t>(marca(inicio + centro)),
                               static_cast<std::int16_t>(marca(fin + centro)), 2, 1});
            !slot)
            return slot.fallo();
    }
    return trazos;
}

Resultado<QList<Pieza>> LeerPiezas(const QString& ruta) {
    QList<Pieza> piezas;
    const auto leer = [&piezas](const QString& nombre, const QString& celdas) {
        const std::optional<Bloque> bloque = Bloque::DeCeldas(celdas);
        if (bloque)
            piezas.append({nombre, *bloque});
        return bloque.has_value();
    };
    if (const Resultado<> leido = TextoFichero::LeerListaNombrada(ruta, leer); !leido)
        return {leido.fallo(), leido.linea()};
    return piezas;
}

QStringList LineasVistas(const Bloque& bloque) {
    Segmentos segmentos;
    EjercicioVistas::Cargar(segmentos, Estilos(bloque), {});
    return EjercicioVistas::Escribir(segmentos);
}

Resultado<QStringList> LineasPuntos(const Bloque& bloque) {
    const Resultado<ListaTrazos> trazos = Trazos(Estilos(bloque));
    if (!trazos)
        return trazos.fallo();
    // The segments of the point-joining exercise are its auxiliary lines: all dotted, so the
    // pupil's work is in the strokes alone.
    return EjercicioVistas2::Escribir(Segmentos(), *trazos);
}

} // namespace GeneradorPiezas
