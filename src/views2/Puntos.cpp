#include "views2/Puntos.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace Puntos {

namespace {

constexpr int PorRejilla = 16; // marks of each view grid, four rows of four
constexpr int PrimeroHexagono = 48;
constexpr double Celda = 600;  // distance between marks of a view grid
constexpr double Unidad = 720; // an isometric unit across and downwards
constexpr double Inclinacion = 360;

// Top left corners of the perspective marks, numbered row by row: for each v, u climbs from
// max(0, v - 3) to min(6, v + 3), each mark 720 further right and 360 higher.
std::array<QPointF, Cantidad - PrimeroHexagono> EsquinasHexagono() {
    std::array<QPointF, Cantidad - PrimeroHexagono> esquinas{};
    int n = 0;
    for (int v = 0; v <= 6; ++v)
        for (int u = std::max(0, v - 3); u <= std::min(6, v + 3); ++u)
            esquinas[n++] = QPointF(5400 + Unidad * u, 3840 + Unidad * v - Inclinacion * u);
    return esquinas;
}

QPointF Esquina(int k) {
    static const auto hexagono = EsquinasHexagono();
    if (k >= PrimeroHexagono)
        return hexagono[k - PrimeroHexagono];
    // Alzado, planta below it, perfil right of it.
    static constexpr std::array<QPointF, 3> origenes = {QPointF(720, 1080), QPointF(720, 3480),
                                                        QPointF(3120, 1080)};
    const int i = k % PorRejilla;
    return origenes[k / PorRejilla] + QPointF(Celda * (i % 4), Celda * (i / 4));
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
    return QRectF(Esquina(k), QSizeF(Lado, Lado));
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
