#include "views/SuperficieSegmentos.h"

#include "toolkit/Twips.h"
#include "views/Segmentos.h"

#include <QPainter>

SuperficieSegmentos::SuperficieSegmentos(const Segmentos& segmentos, QWidget* padre)
    : QWidget(padre), segmentos_(segmentos) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void SuperficieSegmentos::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QColor color = palette().color(QPalette::WindowText);
    const QPoint origen = pos();
    for (const Segmento& s : segmentos_.Todos()) {
        Qt::PenStyle trazo = Qt::SolidLine;
        switch (s.estilo) {
        case EstiloLinea::Transparente:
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
        pintor.setPen(QPen(color, s.Grosor(), trazo, Qt::FlatCap));
        pintor.drawLine(Twips::Punto(s.desde.x(), s.desde.y()) - origen,
                        Twips::Punto(s.hasta.x(), s.hasta.y()) - origen);
    }
}
