#include "toolkit/Lienzo.h"

#include <QPaintEvent>
#include <QPainter>

Lienzo::Lienzo(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Lienzo::Limpiar() {
    Ajustar();
    imagen_.fill(palette().color(QPalette::Window));
    update();
}

void Lienzo::Linea(QPointF desde, QPointF hasta) {
    Ajustar();
    QPainter pintor(&imagen_);
    pintor.setPen(
        QPen(palette().color(QPalette::WindowText), grosor_, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(desde, hasta);
    update();
}

void Lienzo::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    pintor.fillRect(evento->rect(), palette().color(QPalette::Window));
    pintor.drawImage(QPointF(0, 0), imagen_);
}

void Lienzo::resizeEvent(QResizeEvent*) {
    Ajustar();
}

void Lienzo::Ajustar() {
    // The image only grows, so a drawing survives making the window smaller and larger again.
    const qreal escala = devicePixelRatioF();
    const QSize necesario = (QSizeF(size()) * escala).toSize().expandedTo(imagen_.size());
    if (necesario == imagen_.size())
        return;
    QImage mayor(necesario, QImage::Format_RGB32);
    mayor.setDevicePixelRatio(escala);
    mayor.fill(palette().color(QPalette::Window));
    QPainter(&mayor).drawImage(QPointF(0, 0), imagen_);
    imagen_ = std::move(mayor);
}
