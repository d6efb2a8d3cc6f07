/*
 * Draws the segments of a set it only refers to, so the set must outlive the widget. One rectangle
 * calculation serves both to ask for a repaint and to skip segments outside the region being
 * painted, which keeps small changes cheap.
 */
#include "views/SuperficieSegmentos.h"

#include "toolkit/Twips.h"
#include "views/Segmentos.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int PlumaMasAncha = 2; // a solid segment's width in pixels

} // namespace

SuperficieSegmentos::SuperficieSegmentos(const Segmentos& segmentos, QWidget* padre)
    : QWidget(padre), segmentos_(segmentos) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Twips::Punto gives pixels in the owner's coordinates, and taking off pos() makes them this
// widget's. A segment may run in any direction, so the box is normalized before it is widened;
// horizontal and vertical lines gain their thickness there.
QRect SuperficieSegmentos::Zona(const Segmento& s) const {
    const QPoint origen = pos();
    return QRect(Twips::Punto(s.desde.x(), s.desde.y()) - origen,
                 Twips::Punto(s.hasta.x(), s.hasta.y()) - origen)
        .normalized()
        .adjusted(-PlumaMasAncha, -PlumaMasAncha, PlumaMasAncha, PlumaMasAncha);
}

void SuperficieSegmentos::ActualizarSegmento(const Segmento& segmento) {
    update(Zona(segmento));
}

void SuperficieSegmentos::paintEvent(QPaintEvent* suceso) {
    QPainter pintor(this);
    const QColor color = palette().color(QPalette::WindowText);
    const QPoint origen = pos();
    for (const Segmento& s : segmentos_.Todos()) {
        if (!suceso->region().intersects(Zona(s)))
            continue;
        Qt::PenStyle trazo = Qt::SolidLine;
        switch (s.estilo) {
        case EstiloLinea::Transparente:
            // Continues the loop over the segments, not just the switch, so nothing is drawn.
            continue;
        case EstiloLinea::Continua:
            break;
        case EstiloLinea::Discontinua:
            trazo = Qt::DashLine;
            break;
        case EstiloLinea::Punteada:
            trazo = Qt::DotLine;
            break;
        }
        // Flat caps end the line at its end points instead of lengthening it by half the pen's
        // width.
        pintor.setPen(QPen(color, s.Grosor(), trazo, Qt::FlatCap));
        pintor.drawLine(Twips::Punto(s.desde.x(), s.desde.y()) - origen,
                        Twips::Punto(s.hasta.x(), s.hasta.y()) - origen);
    }
}
