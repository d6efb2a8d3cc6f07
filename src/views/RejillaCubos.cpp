/*
 * Shows a 3 x 3 grid and reports clicks on it, while holding no cell contents itself: each
 * painting asks the owner's callback for colour and text. Painting and hit testing share one
 * rectangle calculation, so a click lands on the cell seen there. After its data changes the owner
 * has to call update().
 */
#include "views/RejillaCubos.h"

#include <QMouseEvent>
#include <QPainter>

RejillaCubos::RejillaCubos(std::function<Celda(int, int)> celda, QWidget* padre)
    : QWidget(padre), celda_(std::move(celda)) {}

// Whole-number division drops the remainder: at a width of 100 the cells are 33 wide and pixel 99
// belongs to none, so CeldaEn gives -1 there.
QRect RejillaCubos::Rectangulo(int fila, int columna) const {
    const int ancho = width() / 3, alto = height() / 3;
    return {columna * ancho, fila * alto, ancho, alto};
}

QPoint RejillaCubos::Centro(int fila, int columna) const {
    return Rectangulo(fila, columna).center();
}

int RejillaCubos::CeldaEn(QPointF punto) const {
    for (int fila = 0; fila < 3; ++fila)
        for (int columna = 0; columna < 3; ++columna)
            if (Rectangulo(fila, columna).contains(punto.toPoint()))
                return fila * 3 + columna;
    return -1;
}

void RejillaCubos::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    for (int fila = 0; fila < 3; ++fila)
        for (int columna = 0; columna < 3; ++columna) {
            const Celda celda = celda_(fila, columna);
            const QRect r = Rectangulo(fila, columna);
            pintor.fillRect(r, celda.fondo);
            pintor.setPen(palette().color(QPalette::WindowText));
            // A one-pixel pen draws a rectangle one pixel wider and higher than given; without the
            // cut the outline would spill into the next cells.
            pintor.drawRect(r.adjusted(0, 0, -1, -1));
            // Dark cells carry their text in white, so it can be read on any of them.
            pintor.setPen(celda.fondo.lightness() < 128 ? Qt::white : Qt::black);
            pintor.drawText(r, Qt::AlignCenter, celda.texto);
        }
}

void RejillaCubos::mousePressEvent(QMouseEvent* evento) {
    pulsada_ = CeldaEn(evento->position());
}

void RejillaCubos::mouseReleaseEvent(QMouseEvent* evento) {
    const int celda = CeldaEn(evento->position());
    // Sliding to another cell before letting go cancels the click. Cell 7 is reported as row 7 / 3
    // = 2, column 7 % 3 = 1.
    if (celda >= 0 && celda == pulsada_)
        emit Pulsada(celda / 3, celda % 3, evento->button());
    pulsada_ = -1;
}
