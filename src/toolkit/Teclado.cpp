/*
 * Turns key codes into cursor directions and clicks, closes a window on Escape, and paints the
 * cursor's mark. Flecha and EsClic only classify a key; acting on it is left to the caller, as
 * Lienzo does.
 */
#include "toolkit/Teclado.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QShortcut>
#include <QWidget>

namespace Teclado {

void CerrarConEscape(QWidget& ventana) {
    // The window owns the shortcut, which is deleted with it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &ventana);
    QObject::connect(escape, &QShortcut::activated, &ventana, &QWidget::close);
}

std::optional<QPoint> Flecha(int tecla) {
    switch (tecla) {
    case Qt::Key_Left:
        return QPoint(-1, 0);
    case Qt::Key_Right:
        return QPoint(1, 0);
    case Qt::Key_Up:
        return QPoint(0, -1);
    case Qt::Key_Down:
        return QPoint(0, 1);
    default:
        return std::nullopt;
    }
}

bool EsClic(int tecla) {
    return tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

void PintarCursor(QPainter& pintor, const QPainterPath& contorno, const QPalette& colores) {
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(Qt::NoBrush);
    // The 3-pixel line drawn over this one leaves 1.5 pixels of white showing on each side.
    pintor.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.drawPath(contorno);
    // The Active group keeps the colour the same when the window is inactive.
    pintor.setPen(QPen(colores.color(QPalette::Active, QPalette::Highlight), 3, Qt::SolidLine,
                       Qt::RoundCap, Qt::RoundJoin));
    pintor.drawPath(contorno);
    pintor.restore();
}

} // namespace Teclado
