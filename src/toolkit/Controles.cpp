#include "toolkit/Controles.h"

#include "toolkit/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

void SoloDibujo(QWidget* w) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAttribute(Qt::WA_NoSystemBackground);
}

} // namespace

QPushButton* Boton(const QString& texto, QWidget* padre, const QRect& lugar) {
    auto* boton = new QPushButton(texto, padre);
    boton->setGeometry(lugar);
    return boton;
}

QCheckBox* Casilla(const QString& texto, QWidget* padre, const QRect& lugar, bool marcada) {
    auto* casilla = new QCheckBox(texto, padre);
    casilla->setGeometry(lugar);
    casilla->setChecked(marcada);
    QFont letra = casilla->font();
    while (casilla->sizeHint().width() > lugar.width() && letra.pointSizeF() > 6) {
        letra.setPointSizeF(letra.pointSizeF() - 0.5);
        casilla->setFont(letra);
    }
    return casilla;
}

QLabel* Rotulo(QWidget* padre, const QRect& lugar, double puntos, Qt::Alignment alineacion) {
    auto* rotulo = new QLabel(padre);
    rotulo->setGeometry(lugar);
    rotulo->setAlignment(alineacion | Qt::AlignVCenter);
    rotulo->setTextFormat(Qt::PlainText);
    QFont letra = rotulo->font();
    letra.setPointSizeF(puntos);
    rotulo->setFont(letra);
    return rotulo;
}

LineaControl::LineaControl(QWidget* padre, QPointF desde, QPointF hasta)
    : QWidget(padre), desde_(desde), hasta_(hasta) {
    SoloDibujo(this);
    const QPoint a = Twips::Punto(desde.x(), desde.y());
    const QPoint b = Twips::Punto(hasta.x(), hasta.y());
    setGeometry(QRect(a, b).normalized().adjusted(0, 0, 1, 1));
}

void LineaControl::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const QPoint origen = pos();
    pintor.drawLine(Twips::Punto(desde_.x(), desde_.y()) - origen,
                    Twips::Punto(hasta_.x(), hasta_.y()) - origen);
}

RectanguloControl::RectanguloControl(QWidget* padre, const QRect& lugar) : QWidget(padre) {
    SoloDibujo(this);
    setGeometry(lugar);
}

void RectanguloControl::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}
