#pragma once

#include "models/drawing/Elementos.h"
#include "models/drawing/Ordenes.h"

#include <QString>
#include <QStringList>
#include <type_traits>

// Orders and stores as short texts, so that a failing comparison shows what differs. Values
// carry nine significant digits, enough to tell any two single-precision numbers apart.
namespace OrdenesTexto {

inline QString N(float v) {
    return QString::number(static_cast<double>(v), 'g', 9);
}

inline QString Texto(const OrdenDibujo& orden) {
    return std::visit(
        [](const auto& o) -> QString {
            using Tipo = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<Tipo, BorrarSuperficie>)
                return QStringLiteral("borrar");
            else if constexpr (std::is_same_v<Tipo, FijarPunto>)
                return QStringLiteral("punto %1 %2").arg(N(o.X), N(o.Y));
            else if constexpr (std::is_same_v<Tipo, FijarGrosor>)
                return QStringLiteral("grosor %1").arg(o.Pixeles);
            else if constexpr (std::is_same_v<Tipo, TrazarLinea>)
                return QStringLiteral("linea %1 %2 %3 %4").arg(N(o.X1), N(o.Y1), N(o.X2), N(o.Y2));
            else
                return QStringLiteral("circulo %1 %2 %3").arg(N(o.X), N(o.Y), N(o.Radio));
        },
        orden);
}

// Every order but the grid's points.
inline QStringList Trazos(const Ordenes& ordenes) {
    QStringList textos;
    for (const OrdenDibujo& o : ordenes)
        if (!std::holds_alternative<FijarPunto>(o))
            textos << Texto(o);
    return textos;
}

inline int Puntos(const Ordenes& ordenes) {
    int n = 0;
    for (const OrdenDibujo& o : ordenes)
        n += std::holds_alternative<FijarPunto>(o) ? 1 : 0;
    return n;
}

// The slots in use, "slot: x1 y1 x2 y2" and "slot: x y radio".
inline QStringList Usadas(const Almacen<Linea>& lineas) {
    QStringList textos;
    for (int slot : lineas.Usadas()) {
        const Linea& l = lineas(slot);
        textos
            << QStringLiteral("%1: %2 %3 %4 %5").arg(slot).arg(N(l.X1), N(l.Y1), N(l.X2), N(l.Y2));
    }
    return textos;
}

inline QStringList Usados(const Almacen<Circulo>& circulos) {
    QStringList textos;
    for (int slot : circulos.Usadas()) {
        const Circulo& c = circulos(slot);
        textos << QStringLiteral("%1: %2 %3 %4").arg(slot).arg(N(c.X), N(c.Y), N(c.Radio));
    }
    return textos;
}

// An element in use as the board makes them.
inline Linea L(float x1, float y1, float x2, float y2) {
    return {x1, y1, x2, y2, GrosorElemento, EnUso};
}
inline Circulo C(float x, float y, float radio) {
    return {x, y, radio, GrosorElemento, EnUso};
}

} // namespace OrdenesTexto
