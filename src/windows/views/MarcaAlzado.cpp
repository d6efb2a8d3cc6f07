#include "windows/views/MarcaAlzado.h"

#include "base/Twips.h"
#include "toolkit/Escala.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

namespace {

constexpr double LargoCabeza = 10; // pixels of the design, along the shaft
constexpr double AnchoCabeza = 4;  // pixels of the design, each side of the shaft
constexpr double PuntosLetra = 12;

} // namespace

MarcaAlzado::MarcaAlzado(const Flecha& flecha, QWidget* padre) : QWidget(padre), flecha_(flecha) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    QFont letra = font();
    letra.setPointSizeF(PuntosLetra);
    letra.setBold(true);
    setFont(letra);
    Colocar();
}

QPointF MarcaAlzado::EnPixeles(QPointF twips) const {
    return twips * Escala::Factor(*this) / Twips::PorPixel;
}

void MarcaAlzado::Colocar() {
    const QRectF dibujo = QRectF(EnPixeles(flecha_.cola), EnPixeles(flecha_.punta)).normalized() |
                          Cabeza().boundingRect() | CajaLetra();
    // A pixel of room on every side for the pen and the smoothing of the edges.
    setGeometry(dibujo.toAlignedRect().adjusted(-1, -1, 1, 1));
}

QPolygonF MarcaAlzado::Cabeza() const {
    const double factor = Escala::Factor(*this);
    const QLineF eje(EnPixeles(flecha_.punta), EnPixeles(flecha_.cola));
    const QLineF atras = QLineF::fromPolar(LargoCabeza * factor, eje.angle()).translated(eje.p1());
    const QLineF lado = QLineF::fromPolar(AnchoCabeza * factor, eje.angle() + 90);
    const QPointF aparte = lado.p2() - lado.p1();
    return QPolygonF({eje.p1(), atras.p2() + aparte, atras.p2() - aparte});
}

// The ink of the letter, centred on its place.
QRectF MarcaAlzado::CajaLetra() const {
    QRectF caja = QFontMetricsF(font()).tightBoundingRect(Letra());
    caja.moveCenter(EnPixeles(flecha_.letra));
    return caja;
}

// The window's factor changes the type with everything else, and the box with it.
void MarcaAlzado::changeEvent(QEvent* suceso) {
    if (suceso->type() == QEvent::FontChange)
        Colocar();
    QWidget::changeEvent(suceso);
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
    const QRectF forma = QFontMetricsF(font()).tightBoundingRect(Letra());
    pintor.drawText(CajaLetra().topLeft() - forma.topLeft(), Letra());
}
