#include "toolkit/Escala.h"

#include "base/Twips.h"
#include "base/basBasico.h"
#include "toolkit/Controles.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The factor of each window shown smaller than designed, read at every turn of twips into
// pixels: a hash, not a property looked up by its name.
QHash<const QWidget*, double>& Factores() {
    static QHash<const QWidget*, double> factores;
    return factores;
}
// However small the screen, a window stays large enough to be seen and moved to a larger one.
constexpr double FactorMinimo = 0.1;

int Redondo(double valor) {
    return static_cast<int>(std::lround(valor));
}

// The edges are scaled, not the sizes, so controls side by side stay side by side and never
// come to overlap; a control that had a size keeps at least a pixel of it.
QRect Escalado(const QRect& lugar, double factor) {
    const int izquierda = Redondo(lugar.x() * factor);
    const int arriba = Redondo(lugar.y() * factor);
    const auto lado = [factor](int desde, int largo, int inicio) {
        const int escalado = Redondo((desde + largo) * factor) - inicio;
        return largo > 0 ? std::max(1, escalado) : 0;
    };
    return {izquierda, arriba, lado(lugar.x(), lugar.width(), izquierda),
            lado(lugar.y(), lugar.height(), arriba)};
}

QSize Escalado(const QSize& tamano, double factor) {
    return Escalado(QRect(QPoint(0, 0), tamano), factor).size();
}

QFont Escalada(QFont letra, double factor) {
    if (letra.pointSizeF() > 0)
        letra.setPointSizeF(letra.pointSizeF() * factor);
    else
        letra.setPixelSize(std::max(1, Redondo(letra.pixelSize() * factor)));
    return letra;
}

// What the frame takes round the client area: the window's own once it is shown; before that,
// when the window manager has not framed it yet, a title bar and borders as the style draws
// them round its sub-windows.
QSize Marco(const QWidget& ventana) {
    const QStyle* estilo = ventana.style();
    const int borde = estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &ventana);
    const int titulo = estilo->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &ventana);
    return (ventana.frameGeometry().size() - ventana.size())
        .expandedTo(QSize(2 * borde, titulo + borde));
}

double Elegir(const QWidget& ventana, const QSize& minimo) {
    const QScreen* pantalla = ventana.screen();
    if (!pantalla || minimo.width() <= 0 || minimo.height() <= 0)
        return 1;
    const QSize libre = pantalla->availableGeometry().size() - Marco(ventana);
    const double factor = std::min({1.0, static_cast<double>(libre.width()) / minimo.width(),
                                    static_cast<double>(libre.height()) / minimo.height()});
    return std::max(FactorMinimo, factor);
}

// Every control of the window, not those of the windows it holds, as a combo box's list.
void Escalar(QWidget& ventana, double factor) {
    struct Antes {
        QWidget* control;
        QRect lugar;
        QFont letra;
    };
    std::vector<Antes> controles;
    for (QWidget* control : ventana.findChildren<QWidget*>())
        if (control->window() == &ventana)
            controles.push_back({control, control->geometry(), control->font()});
    // Every type is read before any is set, as a control's type may follow its parent's.
    for (const Antes& antes : controles) {
        antes.control->setGeometry(Escalado(antes.lugar, factor));
        // After the place: a control that places itself by its type has the last word.
        antes.control->setFont(Escalada(antes.letra, factor));
        if (auto* boton = qobject_cast<QAbstractButton*>(antes.control)) {
            boton->setIconSize(Escalado(boton->iconSize(), factor));
            // The style draws the box beside the caption and the bevel round it at its own
            // size, not the factor's. A caption that wraps fits itself to its lines.
            if (qobject_cast<QCheckBox*>(boton) || qobject_cast<QRadioButton*>(boton))
                LetraQueCabeAlLado(*boton);
            else if (auto* pulsador = qobject_cast<QPushButton*>(boton);
                     pulsador && !pulsador->hasHeightForWidth() && !pulsador->text().isEmpty())
                LetraQueCabeEnBoton(*pulsador);
        }
        // A picture follows its label's place.
        if (auto* etiqueta = qobject_cast<QLabel*>(antes.control))
            etiqueta->setScaledContents(true);
    }
    ventana.setFont(Escalada(ventana.font(), factor));
    const QSize tamano = Escalado(ventana.size(), factor);
    if (ventana.minimumSize() == ventana.maximumSize())
        ventana.setFixedSize(tamano);
    else
        ventana.resize(tamano);
}

} // namespace

namespace Escala {

double Factor(const QWidget& control) {
    return Factores().value(control.window(), 1.0);
}

int Pixeles(const QWidget& control, double twips) {
    return Twips::APixeles(twips * Factor(control));
}

QPoint Punto(const QWidget& control, QPointF twips) {
    return Twips::Punto(twips.x() * Factor(control), twips.y() * Factor(control));
}

QRect Rect(const QWidget& control, const QRectF& twips) {
    const double factor = Factor(control);
    return Twips::Rect(twips.x() * factor, twips.y() * factor, twips.width() * factor,
                       twips.height() * factor);
}

QSize Tamano(const QWidget& control, const QSize& pixeles) {
    return Escalado(pixeles, Factor(control));
}

QPointF ATwips(const QWidget& control, QPointF pixeles) {
    const double factor = Factor(control);
    return {Twips::DesdePixeles(pixeles.x() / factor), Twips::DesdePixeles(pixeles.y() / factor)};
}

void AjustarAPantalla(QWidget& ventana) {
    AjustarAPantalla(ventana, ventana.size());
}

void AjustarAPantalla(QWidget& ventana, const QSize& minimo) {
    const double factor = Elegir(ventana, minimo);
    if (factor < 1) {
        Factores().insert(&ventana, factor);
        QObject::connect(&ventana, &QObject::destroyed, &ventana,
                         [clave = &ventana] { Factores().remove(clave); });
        Escalar(ventana, factor);
    }
    // A maximised window fills the area by itself.
    if (!(ventana.windowState() & Qt::WindowMaximized))
        basBasico::CentrarFormulario(ventana);
}

void Ampliar(QWidget& ventana, const QSize& deseado) {
    if (const QScreen* pantalla = ventana.screen())
        ventana.resize(deseado.boundedTo(pantalla->availableGeometry().size() - Marco(ventana))
                           .expandedTo(ventana.minimumSizeHint()));
    basBasico::CentrarFormulario(ventana);
}

} // namespace Escala
