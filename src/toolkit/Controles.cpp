#include "toolkit/Controles.h"

#include "base/Twips.h"
#include "toolkit/Escala.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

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

qreal LetraMinimaEn(const QWidget& control) {
    const double factor = Escala::Factor(control);
    // The style's boxes and bevels keep their size in a window shown smaller, so the room they
    // leave its captions shrinks faster than the window: they may go below the factor's share.
    return factor < 1 ? LetraMinima * factor * 0.75 : LetraMinima;
}

QFont LetraQueCabe(QFont letra, int ancho, const QStringList& textos, qreal minimo,
                   const std::function<bool(const QFont&)>& tambien) {
    const qreal original = letra.pointSizeF();
    const auto con = [&](int pasos) {
        QFont f = letra;
        f.setPointSizeF(original - 0.5 * pasos);
        return f;
    };
    const auto medida = [&](int pasos) {
        const QFontMetrics medidas(con(pasos));
        int mayor = 0;
        // A caption may take more than one line.
        for (const QString& texto : textos)
            for (const QString& linea : texto.split(u'\n'))
                mayor = std::max(mayor, medidas.horizontalAdvance(linea));
        return mayor;
    };
    const auto acaba = [&](int pasos) {
        return (medida(pasos) <= ancho && (!tambien || tambien(con(pasos)))) ||
               original - 0.5 * pasos <= minimo;
    };
    // Every size tried loads the type anew, so the first guess comes from one measurement, as
    // widths follow the size closely; the steps from there end where stepping down from the
    // full size would.
    const int primera = medida(0);
    int pasos =
        primera <= ancho
            ? 0
            : std::max(0, static_cast<int>(std::ceil(2 * (original - original * ancho / primera))));
    while (pasos > 0 && acaba(pasos - 1))
        --pasos;
    while (!acaba(pasos))
        ++pasos;
    return con(pasos);
}

QCheckBox* Casilla(const QString& texto, QWidget* padre, const QRect& lugar, bool marcada) {
    auto* casilla = new QCheckBox(texto, padre);
    casilla->setGeometry(lugar);
    casilla->setChecked(marcada);
    LetraQueCabeAlLado(*casilla);
    return casilla;
}

void LetraQueCabeAlLado(QAbstractButton& casilla) {
    // The box and the room beside it do not change with the type.
    const QString& texto = casilla.text();
    const int resto = casilla.sizeHint().width() - casilla.fontMetrics().horizontalAdvance(texto);
    const QFont letra =
        LetraQueCabe(casilla.font(), casilla.width() - resto, {texto}, LetraMinimaEn(casilla));
    if (letra != casilla.font())
        casilla.setFont(letra);
}

void LetraQueCabeEnBoton(QPushButton& boton, const QStringList& textos) {
    const QStringList rotulos = textos.isEmpty() ? QStringList{boton.text()} : textos;
    QStyleOptionButton opcion;
    opcion.initFrom(&boton);
    // A button of a dialog that Enter may press has room kept round it for that.
    opcion.features =
        boton.autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    QRect sitio = boton.style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, &boton);
    // The style sets the picture four pixels before the caption.
    if (!boton.icon().isNull())
        sitio.setLeft(sitio.left() + boton.iconSize().width() + 4);
    const auto caben = [&](const QFont& f) {
        return std::ranges::all_of(rotulos, [&](const QString& rotulo) {
            const QSize texto = QFontMetrics(f).size(Qt::TextShowMnemonic, rotulo);
            return texto.width() <= sitio.width() && texto.height() <= sitio.height();
        });
    };
    const QFont letra =
        LetraQueCabe(boton.font(), sitio.width(), rotulos, LetraMinimaEn(boton), caben);
    if (letra != boton.font())
        boton.setFont(letra);
}

QLabel* Rotulo(QWidget* padre, const QRect& lugar, double puntos, Qt::Alignment alineacion) {
    auto* rotulo = new QLabel(padre);
    Rotular(*rotulo, lugar, puntos, alineacion);
    return rotulo;
}

void Rotular(QLabel& rotulo, const QRect& lugar, double puntos, Qt::Alignment alineacion) {
    rotulo.setGeometry(lugar);
    rotulo.setAlignment(alineacion | Qt::AlignVCenter);
    rotulo.setTextFormat(Qt::PlainText);
    QFont letra = rotulo.font();
    letra.setPointSizeF(puntos);
    rotulo.setFont(letra);
}

LineaControl::LineaControl(QWidget* padre, QPointF desde, QPointF hasta) : QWidget(padre) {
    SoloDibujo(this);
    const QPoint a = Twips::Punto(desde.x(), desde.y());
    const QPoint b = Twips::Punto(hasta.x(), hasta.y());
    subiendo_ = (a.x() < b.x()) != (a.y() < b.y());
    setGeometry(QRect(a, b).normalized().adjusted(0, 0, 1, 1));
}

// From corner to corner of its place, a pixel in from its right and bottom edges, so the line
// follows the place wherever the window's factor puts it.
void LineaControl::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const int derecha = std::max(0, width() - 2);
    const int abajo = std::max(0, height() - 2);
    if (subiendo_)
        pintor.drawLine(0, abajo, derecha, 0);
    else
        pintor.drawLine(0, 0, derecha, abajo);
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
