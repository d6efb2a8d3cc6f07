#include "toolkit/MarcaFoco.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <memory>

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

} // namespace

void MostrarFoco(QApplication& aplicacion) {
    // The mark lives in the window of the control it marks and goes with it.
    auto marca = std::make_shared<QPointer<Marca>>();
    QObject::connect(&aplicacion, &QApplication::focusChanged, &aplicacion,
                     [marca](QWidget*, QWidget* ahora) {
                         if (!ahora || ahora->isWindow()) {
                             if (*marca)
                                 (*marca)->setWidget(nullptr);
                             return;
                         }
                         if (!*marca)
                             *marca = new Marca;
                         (*marca)->setWidget(ahora);
                     });
}
