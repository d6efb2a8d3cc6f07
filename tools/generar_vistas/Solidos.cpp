#include "generar_vistas/Solidos.h"

#include "models/perspectives/Figuras.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Solidos {

namespace {

constexpr double Tolerancia = 1e-6;
// How far apart visibility is sampled along an edge, in units of the solid.
constexpr double PasoMuestra = 0.5;

// The front faces of the scripts, (x, z) with z upwards.
const QPolygonF Bloque = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
const QPolygonF Biselado = {{0, 0}, {200, 0}, {200, 40}, {40, 200}, {0, 200}};
const QPolygonF EnL = {{0, 0}, {200, 0}, {200, 40}, {40, 40}, {40, 200}, {0, 200}};
const QPolygonF EnLConNervio = {{0, 0},     {200, 0},  {200, 40}, {150, 40},
                                {150, 150}, {40, 150}, {40, 200}, {0, 200}};
const QPolygonF Escalera = {{0, 0},     {200, 0},  {200, 50}, {150, 50},
                            {150, 150}, {50, 150}, {50, 200}, {0, 200}};
const QPolygonF EscaleraConRampa = {{0, 0},    {200, 0},  {200, 50}, {150, 50},
                                    {50, 150}, {50, 200}, {0, 200}};
const QPolygonF TInvertida = {{-40, 0},   {160, 0}, {160, 40}, {120, 40},
                              {120, 200}, {0, 200}, {0, 40},   {-40, 40}};
const QPolygonF Muro = {{-40, 0}, {160, 0}, {160, 200}, {-40, 200}};
const QPolygonF PilarDelante = {{0, 0}, {200, 0}, {200, 60}, {60, 60}, {60, 300}, {0, 300}};
const QPolygonF PilarDetras = {{0, 0}, {200, 0}, {200, 60}, {120, 60}, {120, 300}, {0, 300}};

const std::array<Solido, Figuras::Cantidad> solidos = {{
    {{0, 200, Biselado}},
    {{0, 200, EnL}},
    {{0, 200, Escalera}},
    {{0, 200, EscaleraConRampa}},
    // The rib fills the corner of the L in the back half.
    {{0, 100, EnL}, {100, 200, EnLConNervio}},
    // The slope of figure 4 cut into the front half of the staircase.
    {{0, 100, EscaleraConRampa}, {100, 200, Escalera}},
    // The inverted T stands against a wall 100 deep.
    {{0, 200, TInvertida}, {200, 300, Muro}},
    // A back plate 40 thick closes the corner of the L.
    {{0, 160, EnL}, {160, 200, Bloque}},
    {{0, 160, Biselado}, {160, 200, Bloque}},
    // The corner of the L open in front, filled by a slope in the middle, closed at the back.
    {{0, 80, EnL}, {80, 160, Biselado}, {160, 200, Bloque}},
    // The column is 60 wide in front and 120 wide behind depth 120.
    {{0, 120, PilarDelante}, {120, 200, PilarDetras}},
}};

double Escalar(const Punto3& a, const Punto3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Punto3 Mezcla(const Punto3& a, const Punto3& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

double Cruz(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// The polygon without a repeated closing point, counter-clockwise with z upwards.
QPolygonF Orientada(QPolygonF poligono) {
    if (poligono.size() > 1 && poligono.first() == poligono.last())
        poligono.removeLast();
    double area = 0;
    for (qsizetype i = 0; i < poligono.size(); ++i)
        area += Cruz(poligono[i], poligono[(i + 1) % poligono.size()]);
    if (area < 0)
        std::reverse(poligono.begin(), poligono.end());
    return poligono;
}

std::vector<QLineF> Lados(const QPolygonF& poligono) {
    std::vector<QLineF> lados;
    for (qsizetype i = 0; i < poligono.size(); ++i)
        lados.emplace_back(poligono[i], poligono[(i + 1) % poligono.size()]);
    return lados;
}

using Intervalos = std::vector<std::pair<double, double>>;

// The parts of [desde, hasta] outside every interval given.
Intervalos Restar(double desde, double hasta, Intervalos quitar) {
    std::sort(quitar.begin(), quitar.end());
    Intervalos quedan;
    double inicio = desde;
    for (const auto& [a, b] : quitar) {
        if (a > inicio)
            quedan.emplace_back(inicio, std::min(a, hasta));
        inicio = std::max(inicio, b);
        if (inicio >= hasta)
            break;
    }
    if (hasta > inicio)
        quedan.emplace_back(inicio, hasta);
    // Slivers left by rounding are no part of an edge.
    std::erase_if(quedan, [](const auto& i) { return i.second - i.first <= Tolerancia; });
    return quedan;
}

Intervalos Unir(Intervalos intervalos) {
    std::sort(intervalos.begin(), intervalos.end());
    Intervalos unidos;
    for (const auto& i : intervalos)
        if (!unidos.empty() && i.first <= unidos.back().second + Tolerancia)
            unidos.back().second = std::max(unidos.back().second, i.second);
        else
            unidos.push_back(i);
    return unidos;
}

// The parts of each side of `lados` not run along, in the same direction, by a side of `otros`:
// there the side face goes on past the change of section.
std::vector<QLineF> SinContinuacion(const std::vector<QLineF>& lados,
                                    const std::vector<QLineF>& otros) {
    std::vector<QLineF> quedan;
    for (const QLineF& lado : lados) {
        const QPointF d = (lado.p2() - lado.p1()) / lado.length();
        Intervalos cubiertos;
        for (const QLineF& otro : otros) {
            const QPointF e = (otro.p2() - otro.p1()) / otro.length();
            const bool mismaRecta = std::abs(Cruz(d, otro.p1() - lado.p1())) < Tolerancia &&
                                    std::abs(Cruz(d, e)) < Tolerancia &&
                                    QPointF::dotProduct(d, e) > 0;
            if (mismaRecta)
                cubiertos.emplace_back(QPointF::dotProduct(otro.p1() - lado.p1(), d),
                                       QPointF::dotProduct(otro.p2() - lado.p1(), d));
        }
        for (const auto& [a, b] : Restar(0, lado.length(), cubiertos))
            quedan.emplace_back(lado.p1() + d * a, lado.p1() + d * b);
    }
    return quedan;
}

// A stretch ready for the visibility tests, its sides worked out once.
struct TramoLados {
    double desde;
    double hasta;
    QPolygonF seccion;
    std::vector<QLineF> lados;
};
using Cuerpo = std::vector<TramoLados>;

Cuerpo Preparar(const Solido& solido) {
    Cuerpo cuerpo;
    for (const Tramo& t : solido)
        cuerpo.push_back({t.desde, t.hasta, t.seccion, Lados(Orientada(t.seccion))});
    return cuerpo;
}

const TramoLados* TramoEn(const Cuerpo& cuerpo, double y) {
    for (const TramoLados& tramo : cuerpo)
        if (y > tramo.desde && y < tramo.hasta)
            return &tramo;
    return nullptr;
}

bool DentroDeSeccion(const TramoLados* tramo, double x, double z) {
    if (!tramo)
        return false;
    const QPointF p(x, z);
    if (!tramo->seccion.containsPoint(p, Qt::OddEvenFill))
        return false;
    for (const QLineF& lado : tramo->lados) {
        const QPointF d = lado.p2() - lado.p1();
        const double t =
            std::clamp(QPointF::dotProduct(p - lado.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        if (QLineF(p, lado.p1() + d * t).length() < Tolerancia)
            return false;
    }
    return true;
}

// Strictly inside the material: a point on a face, even on a face between two stretches,
// hides nothing.
bool Dentro(const Cuerpo& cuerpo, const Punto3& p) {
    constexpr double lado = 1e-4;
    return DentroDeSeccion(TramoEn(cuerpo, p.y - lado), p.x, p.z) &&
           DentroDeSeccion(TramoEn(cuerpo, p.y + lado), p.x, p.z);
}

// Whether material lies between the point and the observer: the ray towards the observer is
// cut by the planes of the faces, and each piece between two planes is wholly in or out.
bool Oculto(const Cuerpo& cuerpo, const Punto3& p, const Punto3& hacia) {
    std::vector<double> cortes = {Tolerancia};
    const auto anadir = [&](double numerador, double denominador) {
        if (std::abs(denominador) > Tolerancia && numerador / denominador > Tolerancia)
            cortes.push_back(numerador / denominador);
    };
    for (const TramoLados& tramo : cuerpo) {
        anadir(tramo.desde - p.y, hacia.y);
        anadir(tramo.hasta - p.y, hacia.y);
        for (const QLineF& lado : tramo.lados) {
            const QPointF normal(lado.dy(), -lado.dx());
            anadir(QPointF::dotProduct(normal, lado.p1() - QPointF(p.x, p.z)),
                   QPointF::dotProduct(normal, QPointF(hacia.x, hacia.z)));
        }
    }
    std::sort(cortes.begin(), cortes.end());
    for (std::size_t i = 0; i + 1 < cortes.size(); ++i) {
        const double t = (cortes[i] + cortes[i + 1]) / 2;
        if (Dentro(cuerpo, {p.x + hacia.x * t, p.y + hacia.y * t, p.z + hacia.z * t}))
            return true;
    }
    return false;
}

// Collinear pieces of one kind, gathered by their line.
struct Recta {
    QPointF direccion; // unit, pointing right or, if vertical, down
    double distancia;  // signed distance of the line from the origin
    Intervalos tramos; // along the direction

    bool Misma(const Recta& otra) const {
        return QLineF(direccion, otra.direccion).length() < Tolerancia &&
               std::abs(distancia - otra.distancia) < Tolerancia;
    }
    QLineF Linea(double a, double b) const {
        const QPointF pie = QPointF(-direccion.y(), direccion.x()) * distancia;
        return {pie + direccion * a, pie + direccion * b};
    }
};

void Anadir(std::vector<Recta>& rectas, const QLineF& linea) {
    QPointF d = (linea.p2() - linea.p1()) / linea.length();
    if (d.x() < -Tolerancia || (std::abs(d.x()) <= Tolerancia && d.y() < 0))
        d = -d;
    const Recta nueva{d, Cruz(d, linea.p1()), {}};
    auto r = std::find_if(rectas.begin(), rectas.end(),
                          [&](const Recta& otra) { return otra.Misma(nueva); });
    if (r == rectas.end())
        r = rectas.insert(rectas.end(), nueva);
    const double a = QPointF::dotProduct(linea.p1(), d), b = QPointF::dotProduct(linea.p2(), d);
    r->tramos.emplace_back(std::min(a, b), std::max(a, b));
}

} // namespace

const Solido& DeFigura(int n) {
    return solidos.at(static_cast<std::size_t>(n - 1));
}

std::vector<Arista> Aristas(const Solido& solido) {
    std::vector<Arista> aristas;
    const auto deSeccion = [](const QLineF& lado, double y) {
        return Arista{{lado.x1(), y, lado.y1()}, {lado.x2(), y, lado.y2()}};
    };
    for (std::size_t i = 0; i <= solido.size(); ++i) {
        const std::vector<QLineF> antes =
            i > 0 ? Lados(Orientada(solido[i - 1].seccion)) : std::vector<QLineF>{};
        const std::vector<QLineF> despues =
            i < solido.size() ? Lados(Orientada(solido[i].seccion)) : std::vector<QLineF>{};
        const double y = i < solido.size() ? solido[i].desde : solido[i - 1].hasta;
        for (const QLineF& lado : SinContinuacion(antes, despues))
            aristas.push_back(deSeccion(lado, y));
        for (const QLineF& lado : SinContinuacion(despues, antes))
            aristas.push_back(deSeccion(lado, y));
    }
    for (const Tramo& tramo : solido) {
        const QPolygonF s = Orientada(tramo.seccion);
        for (qsizetype j = 0; j < s.size(); ++j) {
            const QPointF anterior = s[(j + s.size() - 1) % s.size()], v = s[j],
                          siguiente = s[(j + 1) % s.size()];
            if (std::abs(Cruz(v - anterior, siguiente - v)) > Tolerancia)
                aristas.push_back({{v.x(), tramo.desde, v.y()}, {v.x(), tramo.hasta, v.y()}});
        }
    }
    return aristas;
}

Proyeccion Oblicua(double a, double b) {
    return {{a, -1, b}, {1, a, 0}, {0, -b, -1}};
}

std::vector<Trazo> Vista(const Solido& solido, const Proyeccion& proyeccion) {
    const auto plano = [&](const Punto3& p) {
        return QPointF(Escalar(p, proyeccion.ejeX), Escalar(p, proyeccion.ejeY));
    };
    const Cuerpo cuerpo = Preparar(solido);
    std::vector<Recta> visibles, ocultas;
    for (const Arista& arista : Aristas(solido)) {
        const QLineF linea(plano(arista.desde), plano(arista.hasta));
        if (linea.length() < Tolerancia)
            continue;
        const int muestras = std::max(1, static_cast<int>(std::ceil(linea.length() / PasoMuestra)));
        std::vector<bool> oculto(static_cast<std::size_t>(muestras));
        for (int k = 0; k < muestras; ++k)
            oculto[k] = Oculto(cuerpo, Mezcla(arista.desde, arista.hasta, (k + 0.5) / muestras),
                               proyeccion.haciaObservador);
        for (int inicio = 0, k = 1; k <= muestras; ++k)
            if (k == muestras || oculto[k] != oculto[inicio]) {
                Anadir(oculto[inicio] ? ocultas : visibles,
                       QLineF(linea.pointAt(static_cast<double>(inicio) / muestras),
                              linea.pointAt(static_cast<double>(k) / muestras)));
                inicio = k;
            }
    }
    std::vector<Trazo> trazos;
    for (const Recta& r : visibles)
        for (const auto& [a, b] : Unir(r.tramos))
            trazos.push_back({r.Linea(a, b), false});
    for (const Recta& r : ocultas) {
        const auto visible = std::find_if(visibles.begin(), visibles.end(),
                                          [&](const Recta& v) { return v.Misma(r); });
        const Intervalos cubiertos =
            visible == visibles.end() ? Intervalos{} : Unir(visible->tramos);
        for (const auto& [desde, hasta] : Unir(r.tramos))
            for (const auto& [a, b] : Restar(desde, hasta, cubiertos))
                trazos.push_back({r.Linea(a, b), true});
    }
    return trazos;
}

} // namespace Solidos
