#include "models/drawing/Recorte.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Recorte {

namespace {

// A pen of this width is assumed until the orders set one: no drawing has a wider one.
constexpr int GrosorMayor = std::numeric_limits<qint16>::max();

// How far a chord may lie from the rim it stands for, in pixels.
constexpr double Sagita = 0.125;
// More chords than any picture of at least a pixel needs for one circle, even with the widest
// pen.
constexpr double MaxCuerdas = 1 << 16;

bool Dentro(const QRectF& zona, double x, double y) {
    return zona.left() <= x && x <= zona.right() && zona.top() <= y && y <= zona.bottom();
}

// The line as it is when its ends lie within `cerca`; otherwise the part of it within the zone,
// or nothing. An end within the zone is kept as it is. The other ends come from the line's
// equation a·x + b·y + c = 0, whose terms are products of single-precision values, exact in
// double precision: the cut lies on the line even when the ends are so far away that their
// coordinates alone would lose the board's place.
std::optional<TrazarLinea> CortarLinea(const TrazarLinea& linea, const QRectF& zona,
                                       const QRectF& cerca) {
    const double x1 = linea.X1;
    const double y1 = linea.Y1;
    const double x2 = linea.X2;
    const double y2 = linea.Y2;
    if (Dentro(cerca, x1, y1) && Dentro(cerca, x2, y2))
        return linea;
    const bool dentro1 = Dentro(zona, x1, y1);
    const bool dentro2 = Dentro(zona, x2, y2);
    const double a = y2 - y1;
    const double b = x1 - x2;
    const double largo = std::hypot(a, b);
    // A dot, or no number at all, outside the zone shows nothing.
    if (!(largo > 0))
        return std::nullopt;
    const double c = x2 * y1 - x1 * y2;
    // The line walked from P, the foot of the perpendicular from the zone's centre, along u,
    // from the first end towards the second; its ends are distances along it.
    const QPointF centro = zona.center();
    const double distancia = (a * centro.x() + b * centro.y() + c) / largo;
    const double px = centro.x() - distancia * a / largo;
    const double py = centro.y() - distancia * b / largo;
    const double ux = -b / largo;
    const double uy = a / largo;
    double desde = (x1 - px) * ux + (y1 - py) * uy;
    double hasta = (x2 - px) * ux + (y2 - py) * uy;
    bool fuera = false;
    // Along each axis, the distances at which the line is between the zone's edges.
    const auto acotar = [&](double inicio, double u, double menor, double mayor) {
        if (u == 0) {
            fuera = fuera || inicio < menor || inicio > mayor;
            return;
        }
        const double uno = (menor - inicio) / u;
        const double otro = (mayor - inicio) / u;
        desde = std::max(desde, std::min(uno, otro));
        hasta = std::min(hasta, std::max(uno, otro));
    };
    acotar(px, ux, zona.left(), zona.right());
    acotar(py, uy, zona.top(), zona.bottom());
    if (fuera || !(desde <= hasta))
        return std::nullopt;
    const auto en = [&](double s) { return QPointF(px + s * ux, py + s * uy); };
    const QPointF uno = dentro1 ? QPointF(x1, y1) : en(desde);
    const QPointF otro = dentro2 ? QPointF(x2, y2) : en(hasta);
    return TrazarLinea{static_cast<float>(uno.x()), static_cast<float>(uno.y()),
                       static_cast<float>(otro.x()), static_cast<float>(otro.y())};
}

// A circle larger than Cercania as chords of its rim near the zone, each cut to it.
//
// With M the zone's centre and C the circle's, f = |M − C| − R, the distance from M to the
// rim, comes from |M − C|² − R² = |M|² − 2 M·C + (Cx² + Cy² − R²). Those three squares are
// exact in double precision, and when the rim passes near the board two of them nearly cancel:
// the larger of Cx² and Cy² is taken from R² first, a difference that is then exact, so that f
// keeps the board's precision however far away the centre is (summed in another order, the
// rounding of Cx² + Cy² alone may move a rim of radius 10^16 by a quarter of a unit). The rim is
// then drawn from Q, its point nearest M, outwards by the angle θ seen from C: Q + R sin θ along
// the tangent and 2R sin²(θ/2) back towards C, all of them small near the board.
void CortarArco(const TrazarCirculo& circulo, double radio, const MarcoDibujo& marco,
                const QRectF& zona, Ordenes& trazos) {
    const double cx = circulo.X;
    const double cy = circulo.Y;
    const QPointF m = zona.center();
    // Every point of the zone lies within h of M.
    const double h = std::hypot(zona.width(), zona.height()) / 2;
    const double cx2 = cx * cx;
    const double cy2 = cy * cy;
    const double r2 = radio * radio;
    const double k = cx2 > cy2 ? (cx2 - r2) + cy2 : (cy2 - r2) + cx2;
    const double mc = std::hypot(m.x() - cx, m.y() - cy);
    const double f =
        ((m.x() * m.x() + m.y() * m.y()) - 2 * (m.x() * cx + m.y() * cy) + k) / (mc + radio);
    if (!(std::abs(f) <= h))
        return;
    // Outwards from C at Q, and along the rim; a circle centred on M is whole within h of it.
    const bool centrado = mc == 0;
    const double nx = centrado ? 1 : (m.x() - cx) / mc;
    const double ny = centrado ? 0 : (m.y() - cy) / mc;
    const double qx = m.x() - f * nx;
    const double qy = m.y() - f * ny;
    // The rim's points within h of M: |P − M|² = f² + 4 R |M − C| sin²(θ/2) ≤ h².
    const double seno = centrado ? 1 : std::sqrt((h * h - f * f) / (4 * radio * mc));
    const double mitad = 2 * std::asin(std::min(1.0, seno));
    // A chord spanning the angle `paso` lies within the sagitta of its arc.
    const double paso = 4 * std::asin(std::sqrt(Sagita * marco.pixel / (2 * radio)));
    const int cuerdas = static_cast<int>(std::clamp(std::ceil(2 * mitad / paso), 1.0, MaxCuerdas));
    const auto borde = [&](int i) {
        const double theta = mitad * (2.0 * i / cuerdas - 1);
        const double a = radio * std::sin(theta);
        const double s = std::sin(theta / 2);
        const double atras = 2 * radio * s * s;
        return QPointF(qx - a * ny - atras * nx, qy + a * nx - atras * ny);
    };
    QPointF anterior = borde(0);
    for (int i = 1; i <= cuerdas; ++i) {
        const QPointF siguiente = borde(i);
        const std::optional<TrazarLinea> cuerda =
            CortarLinea({static_cast<float>(anterior.x()), static_cast<float>(anterior.y()),
                         static_cast<float>(siguiente.x()), static_cast<float>(siguiente.y())},
                        zona, zona);
        if (cuerda)
            trazos.push_back(*cuerda);
        anterior = siguiente;
    }
}

void CortarCirculo(const TrazarCirculo& circulo, const MarcoDibujo& marco, int grosor,
                   Ordenes& trazos) {
    const QRectF zona = Zona(marco, grosor);
    // Drawn round on the screen by its size, whatever its sign.
    const double radio = std::abs(static_cast<double>(circulo.Radio));
    if (radio > Cercania(marco)) {
        CortarArco(circulo, radio, marco, zona, trazos);
        return;
    }
    const QRectF cuadrado(circulo.X - radio, circulo.Y - radio, 2 * radio, 2 * radio);
    if (cuadrado.left() <= zona.right() && zona.left() <= cuadrado.right() &&
        cuadrado.top() <= zona.bottom() && zona.top() <= cuadrado.bottom())
        trazos.push_back(circulo);
}

} // namespace

double Alcance(const MarcoDibujo& marco, int grosor) {
    return (std::max(1, grosor) / 2.0 + 1) * marco.pixel;
}

QRectF Zona(const MarcoDibujo& marco, int grosor) {
    const double alcance = Alcance(marco, grosor);
    return marco.area.adjusted(-alcance, -alcance, alcance, alcance);
}

double Cercania(const MarcoDibujo& marco) {
    return 8 * std::hypot(marco.area.width(), marco.area.height());
}

QRectF Cerca(const MarcoDibujo& marco, int grosor) {
    const double cercania = Cercania(marco);
    return Zona(marco, grosor).adjusted(-cercania, -cercania, cercania, cercania);
}

Ordenes Recortar(const Ordenes& ordenes, const MarcoDibujo& marco) {
    Ordenes recortadas;
    recortadas.reserve(ordenes.size());
    // A picture of no pixels shows nothing.
    const bool muestra = !marco.area.isEmpty() && marco.pixel > 0;
    int grosor = GrosorMayor;
    for (const OrdenDibujo& orden : ordenes) {
        if (const auto* linea = std::get_if<TrazarLinea>(&orden)) {
            const std::optional<TrazarLinea> parte =
                muestra ? CortarLinea(*linea, Zona(marco, grosor), Cerca(marco, grosor))
                        : std::nullopt;
            if (parte)
                recortadas.push_back(*parte);
        } else if (const auto* circulo = std::get_if<TrazarCirculo>(&orden)) {
            if (muestra)
                CortarCirculo(*circulo, marco, grosor, recortadas);
        } else {
            if (const auto* pluma = std::get_if<FijarGrosor>(&orden))
                grosor = pluma->Pixeles;
            recortadas.push_back(orden);
        }
    }
    return recortadas;
}

} // namespace Recorte
