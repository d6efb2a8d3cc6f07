#include "windows/views/SuperficieSegmentos.h"

#include "models/views/Segmentos.h"
#include "toolkit/Escala.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>

namespace {

// A mistake is painted red and 2 pixels wider than its style, so that it also stands out where
// red cannot be told from black.
constexpr int MasAnchoError = 2;
// Half the widest pen, a mistake on a solid segment: the reach of a pen on each side of its line.
constexpr int PlumaMasAncha = 2;
const QColor Rojo(255, 0, 0);

} // namespace

SuperficieSegmentos::SuperficieSegmentos(const Segmentos& segmentos, QWidget* padre)
    : QWidget(padre), segmentos_(segmentos) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

QRect SuperficieSegmentos::Zona(const Segmento& s) const {
    const QPoint origen = pos();
    return QRect(Escala::Punto(*this, s.desde) - origen, Escala::Punto(*this, s.hasta) - origen)
        .normalized()
        .adjusted(-PlumaMasAncha, -PlumaMasAncha, PlumaMasAncha, PlumaMasAncha);
}

void SuperficieSegmentos::ActualizarSegmento(const Segmento& segmento) {
    update(Zona(segmento));
}

void SuperficieSegmentos::Actualizar(int posicion) {
    ActualizarSegmento(segmentos_.Todos()[posicion]);
}

void SuperficieSegmentos::MarcarErrores(const std::vector<int>& posiciones) {
    std::array<bool, Segmentos::Total> nuevos{};
    for (const int posicion : posiciones)
        nuevos.at(posicion) = true;
    for (int posicion = 0; posicion < Segmentos::Total; ++posicion)
        if (nuevos[posicion] != errores_[posicion] && mostrar_)
            Actualizar(posicion);
    errores_ = nuevos;
}

void SuperficieSegmentos::MostrarErrores(bool mostrar) {
    if (mostrar == mostrar_)
        return;
    mostrar_ = mostrar;
    for (int posicion = 0; posicion < Segmentos::Total; ++posicion)
        if (errores_[posicion])
            Actualizar(posicion);
}

void SuperficieSegmentos::paintEvent(QPaintEvent* suceso) {
    QPainter pintor(this);
    const QColor tinta = palette().color(QPalette::WindowText);
    const QPoint origen = pos();
    // Segments in a row that take the same pen are drawn by one call, in the same order: the
    // pixels are those of one call each, in less time.
    struct Pluma {
        bool rojo = false;
        int grosor = 0;
        Qt::PenStyle trazo = Qt::NoPen;
        bool operator==(const Pluma&) const = default;
    } pluma;
    QVarLengthArray<QLine, Segmentos::Total> tanda;
    const auto trazar = [&] {
        if (!tanda.isEmpty())
            pintor.drawLines(tanda.constData(), static_cast<int>(tanda.size()));
        tanda.clear();
    };
    for (int posicion = 0; posicion < Segmentos::Total; ++posicion) {
        const Segmento& s = segmentos_.Todos()[posicion];
        if (!suceso->region().intersects(Zona(s)))
            continue;
        const bool rojo = EnRojo(posicion);
        Qt::PenStyle trazo = Qt::SolidLine;
        switch (s.estilo) {
        case EstiloLinea::Transparente:
            if (!rojo)
                continue;
            trazo = Qt::DotLine;
            break;
        case EstiloLinea::Continua:
            break;
        case EstiloLinea::Discontinua:
            trazo = Qt::DashLine;
            break;
        case EstiloLinea::Punteada:
            trazo = Qt::DotLine;
            break;
        }
        if (const Pluma esta{rojo, s.Grosor() + (rojo ? MasAnchoError : 0), trazo}; esta != pluma) {
            trazar();
            pluma = esta;
            pintor.setPen(QPen(rojo ? Rojo : tinta, pluma.grosor, trazo, Qt::FlatCap));
        }
        tanda.append(
            QLine(Escala::Punto(*this, s.desde) - origen, Escala::Punto(*this, s.hasta) - origen));
    }
    trazar();
}
