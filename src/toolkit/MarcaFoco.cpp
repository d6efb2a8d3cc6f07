#include "toolkit/MarcaFoco.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>

namespace {

constexpr int Grosor = 4; // pixels outside the control
const QColor Tinta(0, 60, 190);

// The frame's own style: as wide as the outline, and above its control, not beneath it.
class EstiloMarca : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metrica, const QStyleOption* opcion,
                    const QWidget* control) const override {
        if (metrica == PM_FocusFrameHMargin || metrica == PM_FocusFrameVMargin)
            return Grosor;
        return QProxyStyle::pixelMetric(metrica, opcion, control);
    }
    int styleHint(StyleHint pista, const QStyleOption* opcion, const QWidget* control,
                  QStyleHintReturn* respuesta) const override {
        if (pista == SH_FocusFrame_AboveWidget)
            return 1;
        return QProxyStyle::styleHint(pista, opcion, control, respuesta);
    }
};

class Marca : public QFocusFrame {
public:
    Marca() {
        setObjectName(QStringLiteral("marcaFoco"));
        setAttribute(Qt::WA_NoSystemBackground);
        auto* estilo = new EstiloMarca;
        estilo->setParent(this);
        setStyle(estilo);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        const auto anillo = [&](int desde, int ancho, const QColor& color) {
            QPainterPath camino;
            camino.setFillRule(Qt::OddEvenFill);
            camino.addRect(rect().adjusted(desde, desde, -desde, -desde));
            const int hasta = desde + ancho;
            camino.addRect(rect().adjusted(hasta, hasta, -hasta, -hasta));
            pintor.fillPath(camino, color);
        };
        // Dark outside, white next to the control, which shows through the middle untouched.
        anillo(0, Grosor - 1, Tinta);
        anillo(Grosor - 1, 1, Qt::white);
    }
};

// The control a window's activation gives the focus to: the one it had last, or else the first
// that Tab reaches.
QWidget* PrimerFoco(QWidget& ventana) {
    if (QWidget* propio = ventana.focusWidget(); propio && propio->isVisible())
        return propio;
    for (QWidget* w = ventana.nextInFocusChain(); w && w != &ventana; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
            w->isVisibleTo(&ventana) && w->isEnabled() && ventana.isAncestorOf(w))
            return w;
    return nullptr;
}

// One mark for the application, which follows the focus from window to window.
class Seguidor : public QObject {
public:
    explicit Seguidor(QApplication& aplicacion) : QObject(&aplicacion) {
        connect(&aplicacion, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
            Marcar(ahora && !ahora->isWindow() ? ahora : nullptr);
        });
        aplicacion.installEventFilter(this);
    }

    // A window being shown gets its mark there and then, round the control its activation will
    // focus. Shown once the window is on screen and under the pointer, the mark would make Qt
    // ask the display where the pointer is, and wait for the answer behind the window's first
    // frame.
    bool eventFilter(QObject* objeto, QEvent* suceso) override {
        if (suceso->type() == QEvent::Show && objeto->isWidgetType()) {
            auto& ventana = *static_cast<QWidget*>(objeto);
            const Qt::WindowType tipo = ventana.windowType();
            if (ventana.isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog) &&
                !ventana.testAttribute(Qt::WA_ShowWithoutActivating))
                if (QWidget* primero = PrimerFoco(ventana))
                    Marcar(primero);
        }
        return false;
    }

private:
    void Marcar(QWidget* control) {
        if (!control) {
            if (marca_)
                marca_->setWidget(nullptr);
            return;
        }
        // The mark lives in the window of the control it marks and goes with it.
        if (!marca_)
            marca_ = new Marca;
        marca_->setWidget(control);
    }

    QPointer<Marca> marca_;
};

} // namespace

void MostrarFoco(QApplication& aplicacion) {
    new Seguidor(aplicacion);
}
