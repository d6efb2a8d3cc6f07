#include "base/TextoFichero.h"
#include "fuzz/Exigir.h"
#include "models/drawing/FicheroDibujo.h"
#include "models/drawing/Recorte.h"
#include "models/drawing/Reproducir.h"
#include "models/drawing/Tablero.h"
#include "toolkit/Lienzo.h"

#include <QApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

// A drawing accepted from any bytes is painted, by the board's own orders, on the real surface.
// Every line handed to the painter lies near the board or within the zone of its pen and every
// circle is one that Recorte keeps whole, and no pixel is inked farther from what the painter was
// handed than its pen reaches: handed far-away places, a raster engine fills the board with wedges
// or never finishes.

namespace {

// 100 x 70 pixels, a unit each: small, so that a drawing paints in microseconds.
constexpr int Ancho = 100;
constexpr int Alto = 70;
Lienzo* lienzo = nullptr;

// One stroke as the painter got it, in pixels: a segment, or a rim when it has a radius; and how
// far from its middle it may ink.
struct Trazo {
    QPointF desde;
    QPointF hasta;
    double radio = -1; // a line has none
    double alcance = 0;

    // Whether p lies within its reach, in squares of distances, which need no root.
    bool Alcanza(QPointF p) const {
        if (radio >= 0) {
            const QPointF d = p - desde;
            const double cuadrado = QPointF::dotProduct(d, d);
            const double dentro = std::max(0.0, radio - alcance), fuera = radio + alcance;
            return dentro * dentro <= cuadrado && cuadrado <= fuera * fuera;
        }
        const QPointF d = hasta - desde;
        const double largo = QPointF::dotProduct(d, d);
        const double t =
            largo > 0 ? std::clamp(QPointF::dotProduct(p - desde, d) / largo, 0.0, 1.0) : 0.0;
        const QPointF lejos = p - (desde + t * d);
        return QPointF::dotProduct(lejos, lejos) <= alcance * alcance;
    }
};

// Half the pen, a pixel and a half for the rasteriser's rounding, and the 2.7 parts in 10,000 of
// the radius by which Qt's curves stand off a rim or a round end.
double Holgura(double radio, int grosor) {
    const double media = std::max(1, grosor) / 2.0;
    return media + 1.5 + 2.7e-4 * (radio + media);
}

// The strokes of the cut orders, each checked against the promise of Recorte.
std::vector<Trazo> Trazos(const Ordenes& recortadas, const MarcoDibujo& marco) {
    std::vector<Trazo> trazos;
    int grosor = 1;
    for (const OrdenDibujo& orden : recortadas) {
        if (const auto* pluma = std::get_if<FijarGrosor>(&orden))
            grosor = pluma->Pixeles;
        // A pixel's leeway for the single-precision rounding of a cut end.
        const QRectF zona = Recorte::Zona(marco, grosor)
                                .adjusted(-marco.pixel, -marco.pixel, marco.pixel, marco.pixel);
        if (const auto* l = std::get_if<TrazarLinea>(&orden)) {
            const QRectF cerca = Recorte::Cerca(marco, grosor);
            EXIGIR(
                (zona.contains(QPointF(l->X1, l->Y1)) && zona.contains(QPointF(l->X2, l->Y2))) ||
                (cerca.contains(QPointF(l->X1, l->Y1)) && cerca.contains(QPointF(l->X2, l->Y2))));
            trazos.push_back({lienzo->APixeles({l->X1, l->Y1}), lienzo->APixeles({l->X2, l->Y2}),
                              -1, Holgura(0, grosor)});
        } else if (const auto* c = std::get_if<TrazarCirculo>(&orden)) {
            const double radio = std::abs(static_cast<double>(c->Radio));
            EXIGIR(radio <= Recorte::Cercania(marco));
            EXIGIR(c->X - radio <= zona.right() && zona.left() <= c->X + radio &&
                   c->Y - radio <= zona.bottom() && zona.top() <= c->Y + radio);
            const double pixeles = radio / marco.pixel;
            const QPointF centro = lienzo->APixeles({c->X, c->Y});
            trazos.push_back({centro, centro, pixeles, Holgura(pixeles, grosor)});
        }
    }
    return trazos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    // The classrooms' regional format, as the drawing-file target reads in, so that a finding
    // reproduces on any machine.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    lienzo = new Lienzo;
    lienzo->resize(Ancho, Alto);
    lienzo->FijarEscala(QRectF(0, 0, AnchoTablero, Alto * AnchoTablero / Ancho));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const Resultado<Dibujo> dibujo = FicheroDibujo::Interpretar(
        TextoFichero::PartirLineas(TextoFichero::Decodificar(Entrada(datos, tamano))));
    if (!dibujo)
        return 0;
    // The board's stores hold the drawing; it is painted as "Redibujar" does, but for the grid.
    Tablero tablero;
    tablero.FijarTamano(Ancho, Alto);
    tablero.Cargar(*dibujo);
    Ordenes ordenes{BorrarSuperficie{}};
    Anadir(ordenes, tablero.DibujarLineas());
    Anadir(ordenes, tablero.DibujarCirculos());
    Reproducir(ordenes, *lienzo);

    const MarcoDibujo marco = lienzo->Marco();
    const std::vector<Trazo> trazos = Trazos(Recorte::Recortar(ordenes, marco), marco);
    const QImage& imagen = lienzo->Imagen();
    const QRgb fondo = lienzo->palette().color(lienzo->backgroundRole()).rgb();
    // The inked pixels of a stroke lie side by side, so the stroke that reached the last one is
    // asked first.
    auto ultimo = trazos.begin();
    for (int y = 0; y < Alto; ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        for (int x = 0; x < Ancho; ++x) {
            if (fila[x] == fondo)
                continue;
            const QPointF centro(x + 0.5, y + 0.5);
            if (ultimo != trazos.end() && ultimo->Alcanza(centro))
                continue;
            ultimo = std::find_if(trazos.begin(), trazos.end(),
                                  [&](const Trazo& t) { return t.Alcanza(centro); });
            EXIGIR(ultimo != trazos.end());
        }
    }
    return 0;
}
