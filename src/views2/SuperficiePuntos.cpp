/*
 * Outlines the marks that a repaint touches, taking each square from Puntos in twips and turning
 * it into pixels.
 */
#include "views2/SuperficiePuntos.h"

#include "base/Twips.h"
#include "views2/modelo/Puntos.h"

#include <QPaintEvent>
#include <QPainter>

SuperficiePuntos::SuperficiePuntos(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void SuperficiePuntos::paintEvent(QPaintEvent* suceso) {
    QPainter pintor(this);
    pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
    pintor.setBrush(Qt::NoBrush);
    // Marks are placed in the parent's coordinates, so the widget's own position is taken off.
    const QPoint origen = pos();
    for (int k = 0; k < Puntos::Cantidad; ++k) {
        const QRectF r = Puntos::RectanguloPunto(k);
        const QRect lugar =
            Twips::Rect(r.left(), r.top(), r.width(), r.height()).translated(-origen);
        // A one-pixel outline reaches one pixel past its rectangle, so a 10 by 10 mark is drawn as
        // 9 by 9.
        if (suceso->region().intersects(lugar))
            pintor.drawRect(lugar.adjusted(0, 0, -1, -1));
    }
}
