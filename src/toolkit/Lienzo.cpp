#include "toolkit/Lienzo.h"

#include "toolkit/Accesible.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Drawing calls between two paints that each repaint only their own rectangle.
constexpr int MaxPendientes = 16;

// The keyboard cursor's mark: a ring round the point and the arms of a cross through it, pixels.
constexpr double RadioCursor = 7;
constexpr double BrazoCursor = 14;

// The pixel a coordinate falls in: std::floor's result for any that lies in a picture, in a
// few instructions where the compiler makes std::floor a dozen and more (a grid calls it twice
// for each of thousands of points).
int Piso(double v) {
    const int truncado = static_cast<int>(v);
    return truncado - (truncado > v ? 1 : 0);
}

} // namespace

Lienzo::Lienzo(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Movements are reported with no button held too.
    setMouseTracking(true);
    // Read as a picture, named by the window that shows it.
    Accesible::Instalar();
}

void Lienzo::FijarEscala(const QRectF& escala) {
    if (escala.width() == 0 || escala.height() == 0)
        return;
    // A surface of no size yet counts as one pixel each way.
    const double ancho = std::max(1, width());
    const double alto = std::max(1, height());
    origen_ = escala.topLeft();
    unidad_ = QPointF(escala.width() / ancho, escala.height() / alto);
}

// A pixel of the design: the window's factor makes it smaller on a small screen.
void Lienzo::EscalaPixeles() {
    origen_ = QPointF(0, 0);
    const double pixel = 1 / Escala::Factor(*this);
    unidad_ = QPointF(pixel, pixel);
}

QRectF Lienzo::Escala() const {
    return {origen_, QSizeF(width() * unidad_.x(), height() * unidad_.y())};
}

MarcoDibujo Lienzo::Marco() const {
    const QSizeF pixeles = QSizeF(Necesario()) / devicePixelRatioF();
    const QRectF area(AUsuario({0, 0}), AUsuario({pixeles.width(), pixeles.height()}));
    return {area.normalized(), std::abs(unidad_.x())};
}

QPointF Lienzo::AUsuario(QPointF pixeles) const {
    return origen_ + QPointF(pixeles.x() * unidad_.x(), pixeles.y() * unidad_.y());
}

void Lienzo::Limpiar() {
    fondo_ = palette().color(backgroundRole());
    liso_ = true;
    if (!imagen_.isNull()) {
        Ajustar();
        imagen_.fill(fondo_);
    }
    // The whole surface is asked for: what is drawn before the paint needs no asking of its own.
    pendiente_ = rect();
    pendientes_ = MaxPendientes + 1;
    update();
}

void Lienzo::GrosorPluma(int pixeles) {
    grosor_ = std::max(1, pixeles);
}

QPen Lienzo::Pluma() const {
    return QPen(palette().color(foregroundRole()), grosor_, Qt::SolidLine, Qt::RoundCap);
}

void Lienzo::Punto(QPointF p) {
    Puntos({p});
}

void Lienzo::Puntos(const QList<QPointF>& puntos) {
    if (puntos.isEmpty())
        return;
    Ajustar();
    const QColor color = palette().color(foregroundRole());
    if (grosor_ == 1) {
        // A grid is thousands of single pixels: opaque ones at the image's own scale are
        // written straight into it, without a painter, and the box round them all is repainted.
        const bool directo = imagen_.devicePixelRatio() == 1 && color.alpha() == 255 &&
                             imagen_.format() == QImage::Format_RGB32;
        std::optional<QPainter> pintor;
        if (!directo)
            pintor.emplace(&imagen_);
        const QRgb rgb = color.rgb();
        // The image is detached once, not at every row asked for.
        QRgb* const pixeles = directo ? reinterpret_cast<QRgb*>(imagen_.bits()) : nullptr;
        const qsizetype fila = imagen_.bytesPerLine() / qsizetype(sizeof(QRgb));
        const int ancho = imagen_.width();
        const int alto = imagen_.height();
        int izquierda = std::numeric_limits<int>::max();
        int arriba = izquierda;
        int derecha = std::numeric_limits<int>::min();
        int abajo = derecha;
        for (const QPointF& p : puntos) {
            const QPointF centro = APixeles(p);
            const int x = Piso(centro.x());
            const int y = Piso(centro.y());
            if (!directo)
                pintor->fillRect(QRect(x, y, 1, 1), color);
            else if (x >= 0 && x < ancho && y >= 0 && y < alto)
                pixeles[y * fila + x] = rgb;
            izquierda = std::min(izquierda, x);
            arriba = std::min(arriba, y);
            derecha = std::max(derecha, x);
            abajo = std::max(abajo, y);
        }
        const QRect zona(QPoint(izquierda, arriba), QPoint(derecha, abajo));
        pintor.reset();
        Mostrar(zona);
        return;
    }
    QPainter pintor(&imagen_);
    const double radio = grosor_ / 2.0;
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(color);
    for (const QPointF& p : puntos) {
        const QPointF centro = APixeles(p);
        pintor.drawEllipse(centro, radio, radio);
        Mostrar(QRectF(centro, centro).adjusted(-radio, -radio, radio, radio));
    }
}

void Lienzo::Linea(QPointF desde, QPointF hasta) {
    Ajustar();
    const QPointF a = APixeles(desde);
    const QPointF b = APixeles(hasta);
    QPainter pintor(&imagen_);
    pintor.setPen(Pluma());
    pintor.drawLine(a, b);
    const double media = grosor_ / 2.0;
    Mostrar(QRectF(a, b).normalized().adjusted(-media, -media, media, media));
}

void Lienzo::Circulo(QPointF centro, double radio) {
    const double pixeles = std::abs(radio / unidad_.x());
    if (pixeles == 0) {
        Punto(centro);
        return;
    }
    Ajustar();
    const QPointF c = APixeles(centro);
    QPainter pintor(&imagen_);
    pintor.setPen(Pluma());
    pintor.setBrush(Qt::NoBrush);
    pintor.drawEllipse(c, pixeles, pixeles);
    const double alcance = pixeles + grosor_ / 2.0;
    Mostrar(QRectF(c, c).adjusted(-alcance, -alcance, alcance, alcance));
}

void Lienzo::Mostrar(const QRectF& pixeles) {
    liso_ = false;
    // One pixel more each way for where the rasteriser rounds a fractional edge outwards.
    const QRect zona = pixeles.toAlignedRect().adjusted(-1, -1, 1, 1);
    // Qt merges each rectangle into the region to repaint at a cost that grows with the
    // rectangles already there, so a grid's thousands of points would take longer to note
    // than to draw: past a few, the box around all of them is repainted instead.
    if (pendientes_ > MaxPendientes && pendiente_.contains(zona))
        return; // the box asked for already holds it
    pendiente_ |= zona;
    update(++pendientes_ > MaxPendientes ? pendiente_ : zona);
}

void Lienzo::paintEvent(QPaintEvent*) {
    pendiente_ = QRect();
    pendientes_ = 0;
    // The painter is clipped to the region to repaint, so only that part of the image is copied.
    QPainter pintor(this);
    if (liso_ && Fondo().alpha() == 255)
        pintor.fillRect(rect(), Fondo());
    else
        pintor.drawImage(QPointF(0, 0), imagen_);
    if (!cursor_ || !hasFocus())
        return;
    const QPointF centro = APixeles(*cursor_);
    QPainterPath marca;
    marca.addEllipse(centro, RadioCursor, RadioCursor);
    for (const QPointF brazo : {QPointF(1, 0), QPointF(0, 1)}) {
        marca.moveTo(centro - BrazoCursor * brazo);
        marca.lineTo(centro + BrazoCursor * brazo);
    }
    Teclado::PintarCursor(pintor, marca, palette());
}

void Lienzo::resizeEvent(QResizeEvent*) {
    alcanzado_ = Necesario();
    if (!imagen_.isNull())
        Ajustar();
}

void Lienzo::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton)
        pulsadoIzquierdo_ = true;
    emit RatonPulsado(evento->button(), AUsuario(evento->position()));
}

void Lienzo::mouseMoveEvent(QMouseEvent* evento) {
    emit RatonMovido(evento->buttons(), AUsuario(evento->position()));
}

void Lienzo::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton)
        return;
    const bool clic = pulsadoIzquierdo_ && rect().contains(evento->position().toPoint());
    pulsadoIzquierdo_ = false;
    if (clic)
        emit Clic();
}

void Lienzo::TomarTeclado(MoverCursor mover) {
    moverCursor_ = std::move(mover);
    setFocusPolicy(Qt::TabFocus);
}

void Lienzo::keyPressEvent(QKeyEvent* evento) {
    if (!cursor_ || (evento->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(evento);
        return;
    }
    if (const std::optional<QPoint> flecha = Teclado::Flecha(evento->key())) {
        cursor_ = moverCursor_(*cursor_, *flecha);
        update();
        emit RatonMovido(Qt::NoButton, *cursor_);
    } else if (Teclado::EsClic(evento->key())) {
        emit RatonPulsado(Qt::LeftButton, *cursor_);
        emit Clic();
    } else {
        QWidget::keyPressEvent(evento);
    }
}

void Lienzo::focusInEvent(QFocusEvent* evento) {
    if (moverCursor_ && !cursor_) {
        cursor_ = moverCursor_(Escala().center(), QPoint());
        emit RatonMovido(Qt::NoButton, *cursor_);
    }
    update();
    QWidget::focusInEvent(evento);
}

void Lienzo::focusOutEvent(QFocusEvent* evento) {
    update();
    QWidget::focusOutEvent(evento);
}

// The image only grows, so a drawing survives making the window smaller and larger again.
QSize Lienzo::Necesario() const {
    return (QSizeF(size()) * devicePixelRatioF())
        .toSize()
        .expandedTo(imagen_.size())
        .expandedTo(alcanzado_);
}

QColor Lienzo::Fondo() const {
    return fondo_.isValid() ? fondo_ : palette().color(backgroundRole());
}

QImage Lienzo::Imagen() const {
    return imagen_.isNull() ? Lisa(Fondo()) : imagen_;
}

QImage Lienzo::Lisa(const QColor& color) const {
    QImage lisa(Necesario(), QImage::Format_RGB32);
    lisa.setDevicePixelRatio(devicePixelRatioF());
    lisa.fill(color);
    return lisa;
}

void Lienzo::Ajustar() {
    if (!imagen_.isNull() && Necesario() == imagen_.size())
        return;
    if (imagen_.isNull()) {
        fondo_ = Fondo();
        imagen_ = Lisa(fondo_);
        return;
    }
    // A grown image stays all one colour when what it held was that of the background.
    const QColor fondo = palette().color(backgroundRole());
    QImage mayor = Lisa(fondo);
    QPainter(&mayor).drawImage(QPointF(0, 0), imagen_);
    liso_ = liso_ && fondo == fondo_;
    fondo_ = fondo;
    imagen_ = std::move(mayor);
}
