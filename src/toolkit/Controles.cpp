#include "Controles.h"

#include "Twips.h"

#include <QPainter>

namespace {

void SoloDibujo(QWidget* w) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAttribute(Qt::WA_NoSystemBackground);
}

} // namespace

LineaControl::LineaControl(QWidget* padre, QPointF desde, QPointF hasta)
    : QWidget(padre), desde_(desde), hasta_(hasta) {
    SoloDibujo(this);
    const QPoint a = Twips::Punto(desde.x(), desde.y());
    const QPoint b = Twips::Punto(hasta.x(), hasta.y());
    setGeometry(QRect(a, b).normalized().adjusted(0, 0, 1, 1));
}

void LineaControl::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const QPoint origen = pos();
    pintor.drawLine(Twips::Punto(desde_.x(), desde_.y()) - origen,
                    Twips::Punto(hasta_.x(), hasta_.y()) - origen);
}

RectanguloControl::RectanguloControl(QWidget* padre, const QRect& lugar) : QWidget(padre) {
    SoloDibujo(this);
    setGeometry(lugar);
}

void RectanguloControl::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}
