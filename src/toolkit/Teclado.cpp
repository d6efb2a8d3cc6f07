/*
 * Gives windows their shared keyboard behaviour in three ways: shortcuts owned by a window, an
 * event filter on the whole application, and plain helpers that a widget calls from its own
 * handlers. Shortcuts and filter are children of the window or application they serve and go with
 * it. Lienzo uses the helpers: Flecha and EsClic sort its keys, PintarCursor draws its mark.
 */
#include "toolkit/Teclado.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>

namespace Teclado {

void CerrarConEscape(QWidget& ventana) {
    // A shortcut works by default in its whole window, whichever child has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &ventana);
    QObject::connect(escape, &QShortcut::activated, &ventana, &QWidget::close);
}

namespace {

class FiltroEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* suceso) override {
        if (suceso->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(suceso);
        // Buttons, not boxes: Enter does not tick.
        auto* boton = qobject_cast<QAbstractButton*>(objeto);
        // The class test must stay first: boton is null for an object that is no button, and the
        // tests after it dereference it. A held key clicks once, as its repeats are passed on. The
        // keypad's Enter carries KeypadModifier, so that bit is masked out; Ctrl+Enter still
        // leaves one and passes through.
        if (!(qobject_cast<QPushButton*>(objeto) || qobject_cast<QToolButton*>(objeto)) ||
            !boton->hasFocus() || !boton->isEnabled() || tecla->isAutoRepeat() ||
            (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) ||
            (tecla->modifiers() & ~Qt::KeypadModifier))
            return false;
        boton->click();
        // Taking the event keeps a dialog from also pressing its default button.
        return true;
    }
};

} // namespace

void EnterPulsaBotones(QCoreApplication& aplicacion) {
    aplicacion.installEventFilter(new FiltroEnter(&aplicacion));
}

void AyudaConF1(QWidget& ventana, const QStringList& propias, bool escapeCierra) {
    QStringList lineas = propias;
    lineas << QCoreApplication::translate("Teclado",
                                          "Tab, Mayús+Tab: el control siguiente o el anterior")
           << QCoreApplication::translate(
                  "Teclado", "Espacio: pulsa el botón o marca la casilla que tiene el foco")
           << QCoreApplication::translate("Teclado", "Intro: pulsa el botón que tiene el foco");
    // Changes the text only; the shortcut itself comes from CerrarConEscape.
    if (escapeCierra)
        lineas << QCoreApplication::translate("Teclado", "Escape: cierra la ventana");
    lineas << QCoreApplication::translate("Teclado", "F1: esta ayuda");
    auto* ayuda = new QShortcut(QKeySequence(Qt::Key_F1), &ventana);
    // The lines are copied because the lambda outlives this call; the title is read at each F1.
    QObject::connect(ayuda, &QShortcut::activated, &ventana, [&ventana, lineas] {
        auto* mensaje = new QMessageBox(QMessageBox::NoIcon, ventana.windowTitle(),
                                        lineas.join(u'\n'), QMessageBox::Ok, &ventana);
        mensaje->setObjectName(QStringLiteral("AyudaTeclas"));
        mensaje->setAttribute(Qt::WA_DeleteOnClose);
        // open() returns at once, so the message lives on the heap and deletes itself when closed.
        mensaje->open();
    });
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
    // The wide line goes first: 6 pixels under 3 leave 1.5 of white showing on each side.
    pintor.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.drawPath(contorno);
    pintor.setPen(QPen(colores.color(QPalette::Active, QPalette::Highlight), 3, Qt::SolidLine,
                       Qt::RoundCap, Qt::RoundJoin));
    pintor.drawPath(contorno);
    pintor.restore();
}

} // namespace Teclado
