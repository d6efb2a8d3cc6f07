#include "models/views2/Puntos.h"

#include "models/views/Rejillas.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace Puntos {

namespace {

using namespace Rejillas;

constexpr int PorFila = Lado + 1;               // marks in a row or column of a view grid
constexpr int PorRejilla = PorFila * PorFila;   // marks of each view grid
constexpr int PrimeroHexagono = 3 * PorRejilla; // the perspective's marks come after the views'

// Top left corners of the perspective marks, numbered row by row: for each v, u climbs from
// max(0, v - 3) to min(6, v + 3), one mark over each node of the hexagon.
std::array<QPointF, Cantidad - PrimeroHexagono> EsquinasHexagono() {
    std::array<QPointF, Cantidad - PrimeroHexagono> esquinas{};
    int n = 0;
    for (int v = 0; v <= 2 * Lado; ++v)
        for (int u = std::max(0, v - Lado); u <= std::min(2 * Lado, v + Lado); ++u)
            esquinas[n++] = EsquinaPunto(NodoHexagono(u, v));
    return esquinas;
}

QPointF Esquina(int k) {
    static const auto hexagono = EsquinasHexagono();
    if (k >= PrimeroHexagono)
        return hexagono[k - PrimeroHexagono];
    const int i = k % PorRejilla;
    return EsquinaPunto(OrigenesVistas[k / PorRejilla] +
                        QPointF(Celda * (i % PorFila), Celda * (i / PorFila)));
}

} // namespace

bool Valido(int k) {
    return k >= 0 && k < Cantidad;
}

std::optional<Grupo> GrupoPunto(int k) {
    if (!Valido(k))
        return std::nullopt;
    if (k >= PrimeroHexagono)
        return Grupo::Perspectiva;
    static constexpr std::array<Grupo, 3> vistas = {Grupo::Alzado, Grupo::Planta, Grupo::Perfil};
    return vistas[k / PorRejilla];
}

QRectF RectanguloPunto(int k) {
    Q_ASSERT(Valido(k));
    return QRectF(Esquina(k), QSizeF(LadoPunto, LadoPunto));
}

QPointF CentroPunto(int k) {
    const QRectF r = RectanguloPunto(k);
    const float x = static_cast<float>(r.left()) + static_cast<float>(r.width()) / 2;
    const float y = static_cast<float>(r.top()) + static_cast<float>(r.height()) / 2;
    return QPointF(x, y);
}

int PuntoEn(QPointF punto) {
    for (int k = 0; k < Cantidad; ++k) {
        const QRectF r = RectanguloPunto(k);
        if (punto.x() >= r.left() && punto.x() < r.right() && punto.y() >= r.top() &&
            punto.y() < r.bottom())
            return k;
    }
    return -1;
}

} // namespace Puntos
