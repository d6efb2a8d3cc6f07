#include "views/MarcaAlzado.h"

#include "base/Twips.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

namespace {

constexpr double LargoCabeza = 10; // pixels, along the shaft
constexpr double AnchoCabeza = 4;  // pixels, each side of the shaft
constexpr double PuntosLetra = 12;

QPointF EnPixeles(QPointF twips) {
    return twips / Twips::PorPixel;
}

} // namespace

MarcaAlzado::MarcaAlzado(const Flecha& flecha, QWidget* padre) : QWidget(padre), flecha_(flecha) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    QFont letra = font();
    letra.setPointSizeF(PuntosLetra);
    letra.setBold(true);
    setFont(letra);
    const QRectF dibujo = QRectF(EnPixeles(flecha.cola), EnPixeles(flecha.punta)).normalized() |
                          Cabeza().boundingRect() | CajaLetra();
    // A pixel of room on every side for the pen and the smoothing of the edges.
    setGeometry(dibujo.toAlignedRect().adjusted(-1, -1, 1, 1));
}

QPolygonF MarcaAlzado::Cabeza() const {
    const QLineF eje(EnPixeles(flecha_.punta), EnPixeles(flecha_.cola));
    const QLineF atras = QLineF::fromPolar(LargoCabeza, eje.angle()).translated(eje.p1());
    const QLineF lado = QLineF::fromPolar(AnchoCabeza, eje.angle() + 90);
    const QPointF aparte = lado.p2() - lado.p1();
    return QPolygonF({eje.p1(), atras.p2() + aparte, atras.p2() - aparte});
}

// The ink of the letter, centred on its place.
QRectF MarcaAlzado::CajaLetra() const {
    QRectF caja = QFontMetricsF(font()).tightBoundingRect(Letra);
    caja.moveCenter(EnPixeles(flecha_.letra));
    return caja;
}

void MarcaAlzado::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.translate(-pos());
    const QColor tinta = palette().color(QPalette::WindowText);
    pintor.setPen(QPen(tinta, 1));
    pintor.drawLine(EnPixeles(flecha_.cola), EnPixeles(flecha_.punta));
    pintor.setBrush(tinta);
    pintor.drawPolygon(Cabeza());
    // The text is placed by its baseline: the origin that puts its ink in the box.
    const QRectF forma = QFontMetricsF(font()).tightBoundingRect(Letra);
    pintor.drawText(CajaLetra().topLeft() - forma.topLeft(), Letra);
}
