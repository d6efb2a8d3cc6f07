#pragma once

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <limits>

// What exact arithmetic draws for an element of enormous values, worked out by hand: nothing,
// a segment (the part of a far-reaching line, or a rim so large that it is straight near the
// board) or a circle, measured in extended precision so that a centre far away keeps the
// board's precision (a single-precision centre and radius are exact in it).
static_assert(std::numeric_limits<long double>::digits >= 64, "extended precision");

struct TrazoExacto {
    enum class Forma { Nada, Segmento, Circulo };
    Forma forma = Forma::Nada;
    QPointF a;        // one end, or the centre
    QPointF b;        // the other end
    double radio = 0; // of the circle
    int grosor = 1;   // the pen, in pixels

    static TrazoExacto Nada() { return {}; }
    static TrazoExacto Segmento(QPointF desde, QPointF hasta, int grosor) {
        return {Forma::Segmento, desde, hasta, 0, grosor};
    }
    static TrazoExacto Circulo(QPointF centro, double radio, int grosor) {
        return {Forma::Circulo, centro, {}, radio, grosor};
    }

    static long double Largo(double v) { return v; }

    // How far `p` lies from the middle of the stroke, in the same units.
    double Distancia(QPointF p) const {
        if (forma == Forma::Nada)
            return std::numeric_limits<double>::infinity();
        if (forma == Forma::Circulo)
            return static_cast<double>(
                std::abs(std::hypot(Largo(p.x()) - a.x(), Largo(p.y()) - a.y()) - radio));
        const QPointF d = b - a;
        const double t =
            std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        const QPointF cerca = a + t * d;
        return std::hypot(p.x() - cerca.x(), p.y() - cerca.y());
    }

    // Where the middle of the stroke crosses the upright at x: no place, one or two.
    QList<double> Alturas(double x) const {
        if (forma == Forma::Circulo) {
            const long double dx = Largo(x) - a.x();
            const long double dy = std::sqrt(Largo(radio) * radio - dx * dx);
            if (!std::isfinite(dy))
                return {};
            return {static_cast<double>(a.y() - dy), static_cast<double>(a.y() + dy)};
        }
        const double lo = std::min(a.x(), b.x());
        const double hi = std::max(a.x(), b.x());
        if (forma == Forma::Nada || x < lo || x > hi || lo == hi)
            return {};
        return {a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x())};
    }
};
Q_DECLARE_METATYPE(TrazoExacto)
