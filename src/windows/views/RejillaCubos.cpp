/*
 * Draws a 3 x 3 grid from what a callback returns for each cell, and turns clicks and keys into
 * one signal, Pulsada. The widget stores no cell contents: painting and reading both ask the
 * callback again, so a change in the owner's data is seen at the next repaint. A cell travels as
 * one index, row * 3 + column, and is split with / and % where both are needed. The mouse and the
 * keyboard cursor are independent, so a click does not move the cursor.
 */
#include "windows/views/RejillaCubos.h"

#include "toolkit/Accesible.h"
#include "toolkit/Teclado.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int Lado = 3;
// The cursor's mark stands this far inside its cell, pixels.
constexpr int DentroCursor = 5;

class AccesibleCubos : public QAccessibleWidget {
public:
    explicit AccesibleCubos(RejillaCubos* rejilla)
        : QAccessibleWidget(rejilla, QAccessible::Table) {}

    // Only the value is worked out here, at the moment it is asked for; every other text stays
    // with QAccessibleWidget.
    QString text(QAccessible::Text que) const override {
        if (que == QAccessible::Value)
            return static_cast<const RejillaCubos*>(widget())->Valor();
        return QAccessibleWidget::text(que);
    }
};

} // namespace

RejillaCubos::RejillaCubos(std::function<Celda(int, int)> celda, QWidget* padre)
    : QWidget(padre), celda_(std::move(celda)) {
    Accesible::Registrar<RejillaCubos, AccesibleCubos>();
    setFocusPolicy(Qt::TabFocus);
}

QRect RejillaCubos::Rectangulo(int fila, int columna) const {
    // Integer division: a widget 100 pixels wide gets cells of 33, and its last pixel column
    // belongs to no cell, so CeldaEn answers -1 there.
    const int ancho = width() / Lado, alto = height() / Lado;
    return {columna * ancho, fila * alto, ancho, alto};
}

QPoint RejillaCubos::Centro(int fila, int columna) const {
    return Rectangulo(fila, columna).center();
}

QString RejillaCubos::Valor() const {
    const int fila = cursor_ / Lado, columna = cursor_ % Lado;
    return tr("Fila %1, columna %2: %3")
        .arg(fila + 1)
        .arg(columna + 1)
        .arg(celda_(fila, columna).lectura);
}

int RejillaCubos::CeldaEn(QPointF punto) const {
    for (int fila = 0; fila < Lado; ++fila)
        for (int columna = 0; columna < Lado; ++columna)
            if (Rectangulo(fila, columna).contains(punto.toPoint()))
                return fila * Lado + columna;
    return -1;
}

void RejillaCubos::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    for (int fila = 0; fila < Lado; ++fila)
        for (int columna = 0; columna < Lado; ++columna) {
            const Celda celda = celda_(fila, columna);
            const QRect r = Rectangulo(fila, columna);
            pintor.fillRect(r, celda.fondo);
            pintor.setPen(palette().color(QPalette::WindowText));
            // An outline drawn with a one pixel pen reaches one pixel beyond the rectangle's size,
            // hence the -1 that keeps it inside its cell.
            pintor.drawRect(r.adjusted(0, 0, -1, -1));
            // Dark cells carry their text in white, so it can be read on any of them.
            pintor.setPen(celda.fondo.lightness() < 128 ? Qt::white : Qt::black);
            pintor.drawText(r, Qt::AlignCenter, celda.texto);
        }
    if (!hasFocus())
        return;
    QPainterPath marca;
    marca.addRect(Rectangulo(cursor_ / Lado, cursor_ % Lado)
                      .adjusted(DentroCursor, DentroCursor, -DentroCursor, -DentroCursor));
    Teclado::PintarCursor(pintor, marca, palette());
}

void RejillaCubos::mousePressEvent(QMouseEvent* evento) {
    pulsada_ = CeldaEn(evento->position());
}

void RejillaCubos::mouseReleaseEvent(QMouseEvent* evento) {
    const int celda = CeldaEn(evento->position());
    // Without the test for 0 or more, a press and a release both outside the cells would match as
    // -1 and emit a cell that does not exist.
    if (celda >= 0 && celda == pulsada_)
        emit Pulsada(celda / Lado, celda % Lado, evento->button());
    pulsada_ = -1;
}

void RejillaCubos::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    // The keypad flag is let through because Qt sets it on keypad keys; with any other modifier
    // held the key goes to the base class.
    if (evento->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(evento);
    } else if (const std::optional<QPoint> flecha = Teclado::Flecha(tecla)) {
        // The cursor stops at the edges and does not wrap: from cell 5 (row 1, column 2) the right
        // arrow gives column 3, clamped to 2, so it stays at 5.
        const int fila = std::clamp(cursor_ / Lado + flecha->y(), 0, Lado - 1);
        const int columna = std::clamp(cursor_ % Lado + flecha->x(), 0, Lado - 1);
        cursor_ = fila * Lado + columna;
        Avisar();
    } else if (Teclado::EsClic(tecla) || tecla == Qt::Key_Delete) {
        emit Pulsada(cursor_ / Lado, cursor_ % Lado,
                     tecla == Qt::Key_Delete ? Qt::RightButton : Qt::LeftButton);
        // After the signal, so that what is read out is the cell as directly connected slots have
        // left it.
        Avisar();
    } else {
        QWidget::keyPressEvent(evento);
    }
}

void RejillaCubos::focusInEvent(QFocusEvent* evento) {
    Avisar();
    QWidget::focusInEvent(evento);
}

void RejillaCubos::focusOutEvent(QFocusEvent* evento) {
    // The mark is painted only with the focus, so losing it needs a repaint to take the mark away.
    update();
    QWidget::focusOutEvent(evento);
}

void RejillaCubos::Avisar() {
    update();
    // Read as the grid's description too, which screen readers say as it changes.
    setAccessibleDescription(Valor());
    Accesible::AvisarValor(this, Valor());
}
