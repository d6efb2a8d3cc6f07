#include "models/drawing/Escalado.h"

#include "models/drawing/Cuadricula.h"
#include "models/drawing/Decimales.h"

#include <cmath>
#include <limits>

namespace Escalado {

namespace {

// The coordinate scaled about the corner, or nothing when a single-precision value cannot
// hold it. Computed as corner + factor × (x − corner), the same point as factor × x − offset
// with offset = factor × corner − corner, but without the cancellation that would move the
// corner itself under a huge factor; a factor of exactly 1 gives every coordinate unchanged.
std::optional<float> Escalar(float valor, float esquina, double escala) {
    const double resultado =
        esquina + escala * (static_cast<double>(valor) - static_cast<double>(esquina));
    if (!(std::abs(resultado) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(resultado);
}

} // namespace

Ordenes DibujarEscalado(const Almacen<Linea>& lineas, double escala) {
    // The corner starts at the plano's far edge; it only ever takes single-precision values
    // from the lines, so it is compared in single precision.
    float minX = 100;
    float minY = 100;
    for (int slot : lineas.Usadas()) {
        const Linea& l = lineas(slot);
        if (minX > l.X1)
            minX = l.X1;
        if (minY > l.Y1)
            minY = l.Y1;
        if (minX > l.X2)
            minX = l.X2;
        if (minY > l.Y2)
            minY = l.Y2;
    }
    Ordenes ordenes;
    for (int slot : lineas.Usadas()) {
        const Linea& l = lineas(slot);
        const std::optional<float> x1 = Escalar(l.X1, minX, escala);
        const std::optional<float> y1 = Escalar(l.Y1, minY, escala);
        const std::optional<float> x2 = Escalar(l.X2, minX, escala);
        const std::optional<float> y2 = Escalar(l.Y2, minY, escala);
        if (!x1 || !y1 || !x2 || !y2)
            continue;
        ordenes.push_back(FijarGrosor{l.Grosor});
        ordenes.push_back(TrazarLinea{*x1, *y1, *x2, *y2});
    }
    ordenes.push_back(FijarGrosor{1});
    return ordenes;
}

Ordenes DibujarCuadriculaPlano() {
    TablaCuadricula noSeGuarda;
    return noSeGuarda.Dibujar(AnchoTablero);
}

Ordenes BorrarPlano() {
    Ordenes ordenes{BorrarSuperficie{}};
    Anadir(ordenes, DibujarCuadriculaPlano());
    ordenes.push_back(FijarGrosor{1});
    return ordenes;
}

FactorEscrito LeerEscala(const QString& texto) {
    const QString escrito = texto.isEmpty() ? QStringLiteral("1") : texto;
    return {escrito, Decimales::Leer(escrito)};
}

} // namespace Escalado
