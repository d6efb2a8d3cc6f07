#pragma once

#include "models/cubes/Bloque.h"

#include <QList>
#include <QPointF>
#include <array>

// A piece of unit cubes seen as a solid from any side, in parallel projection: the orientation
// the pupil turns it to and the zoom, where each point of the block appears, the faces to paint
// in order with their shade, the edges of the solid with which of their parts are hidden, and
// the arrow that marks the front. Points are in cube units of the block's axes (x from the back
// to the front, y from the left to the right, z up); places in the picture are in cube units
// times the zoom, from the picture's centre, x to the right and y downwards.
class Vista3D {
public:
    struct Punto3 {
        double x, y, z;
    };

    // The position of the exercise's perspective: seen from the front, the left and above, along
    // the diagonal of the block, so every axis shows at the same length.
    static constexpr double AcimutInicial = -45; // degrees, of the viewer about the vertical
    static const double ElevacionInicial;        // degrees above the floor
    // A circle of this radius round the centre holds the block and its arrow at zoom 1 from any
    // side.
    static constexpr double Radio = 3.5;
    // Each step of zoom enlarges by Factor, from NivelMinimo to NivelMaximo steps.
    static constexpr double Factor = 1.25;
    static constexpr int NivelMinimo = -3;
    static constexpr int NivelMaximo = 5;

    explicit Vista3D(const Bloque& bloque);

    // Turns the piece about the vertical, positive to the right as seen: its front moves right.
    void Girar(double grados);
    // Tips it about the picture's horizontal, positive upwards: its front rises, its top turns
    // away. It stops when seen straight from above or below.
    void Inclinar(double grados);
    // Enlarges it by these steps of zoom (negative to make it smaller), within the levels.
    void Acercar(int pasos);
    void PosicionInicial();
    bool EnPosicionInicial() const;

    // Where the viewer stands: degrees about the vertical and above the floor.
    struct Orientacion {
        double acimut, elevacion;
        bool operator==(const Orientacion&) const = default;
    };
    // The positions a pupil turns to at once: the exercise's perspective and the three views of
    // the European system the exercises draw, the alzado from the front, the planta from above
    // with the front at the bottom and the perfil from the left.
    enum class Posicion { Perspectiva, Alzado, Planta, Perfil };
    static Orientacion De(Posicion posicion);
    Orientacion Actual() const { return {acimut_, elevacion_}; }
    // Turns it to that orientation; the zoom stays.
    void Orientar(Orientacion orientacion);
    // The orientation a fraction `t` (0 to 1) of the way from one to the other, turning the
    // shorter way about the vertical.
    static Orientacion Entre(Orientacion desde, Orientacion hasta, double t);

    double Acimut() const { return acimut_; }
    double Elevacion() const { return elevacion_; }
    int Nivel() const { return nivel_; }
    double Escala() const;

    QPointF Proyectar(const Punto3& punto) const;
    // The unit direction from the piece towards the viewer.
    Punto3 HaciaElObservador() const;

    // Which sides it is seen from: +1 the front, the left, above; -1 the back, the right,
    // below; 0 when seen square to them, within a few degrees.
    struct Lados {
        int delante, izquierda, arriba;
        bool operator==(const Lados&) const = default;
    };
    Lados Vista() const;

    // A square face between a cube and an empty cell or the outside, facing the viewer.
    struct Cara {
        std::array<Punto3, 4> vertices;  // round its edge
        std::array<QPointF, 4> esquinas; // the vertices in the picture
        Punto3 normal;                   // outwards, along an axis
        double tono;                     // its light, 0 dark to 1 full
    };
    // In the order to paint them, each over those before it.
    QList<Cara> Caras() const;

    // A part of an edge of the solid, all of it visible or all of it hidden behind the solid.
    // Lines between coplanar faces of one flat surface are no edges.
    struct Arista {
        Punto3 desde, hasta;
        QPointF inicio, fin; // its ends in the picture
        bool oculta;
    };
    QList<Arista> Aristas() const;

    // The arrow on the floor in front of the block, pointing at the front face along the line
    // of sight of the alzado, and the place of its letter. It lies on the floor beside the
    // block, so it is painted under the solid when seen from above and over it from below.
    struct Marca {
        QPointF cola, punta;
        std::array<QPointF, 3> cabeza;
        QPointF letra;
        bool encima;
    };
    Marca MarcaFrente() const;

private:
    struct Superficie {
        std::array<Punto3, 4> vertices;
        Punto3 normal;
        std::array<int, 3> cubo;
    };
    // A box of full cells, from one corner to the other: a cube, or a cube and those beyond it
    // along the axes of `ejes` (a bit each).
    struct Caja {
        std::array<int, 3> desde, hasta;
        int ejes;
    };
    struct Tramo {
        Punto3 desde, hasta;
    };
    // The camera's axes: to the right, up the picture, towards the viewer.
    struct Ejes {
        Punto3 derecha, arriba, hacia;
    };
    // The parts of the solid, worked out once from its cubes.
    static QList<Caja> CajasDe(const Bloque& bloque);
    static QList<Superficie> SuperficiesDe(const Bloque& bloque);
    static QList<Tramo> AristasDe(const Bloque& bloque);
    Ejes EjesVista() const;
    // The parts of a line of the block hidden behind the solid, as fractions of its length from
    // its start, in order and apart.
    QList<std::pair<double, double>> Ocultos(const Tramo& tramo, const Ejes& ejes) const;
    QList<Superficie> Visibles(const Ejes& ejes) const;

    // Every box of one, two side by side, four round a line or eight round a point of full
    // cells: a point is inside the solid exactly when it is inside one of them, also on the
    // face between two cubes, which is inside neither cube alone.
    QList<Caja> cajas_;
    QList<Superficie> superficies_;
    QList<Tramo> aristas_; // the straight runs of edges of the solid
    double acimut_ = AcimutInicial;
    double elevacion_ = ElevacionInicial;
    int nivel_ = 0;
};
