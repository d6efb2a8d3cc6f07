#include "toolkit/Controles.h"

#include "base/Twips.h"
#include "toolkit/Escala.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <map>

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
                   const std::function<bool(const QFont&)>& tambien, qreal medido) {
    const qreal original = letra.pointSizeF();
    const auto tamano = [&](int pasos) { return original - 0.5 * pasos; };
    const auto con = [&](int pasos) {
        QFont f = letra;
        f.setPointSizeF(tamano(pasos));
        return f;
    };
    // A caption may take more than one line.
    QStringList lineas;
    for (const QString& texto : textos)
        lineas += texto.split(u'\n');
    qsizetype letras = 0;
    for (const QString& linea : lineas)
        letras = std::max(letras, linea.size());
    // The widest line at the full size, to the fraction of a pixel the layout keeps.
    qreal exacta = medido;
    if (exacta < 0) {
        const QFontMetricsF metricas(letra);
        for (const QString& linea : lineas)
            exacta = std::max(exacta, metricas.horizontalAdvance(linea));
    }
    // Every size measured loads the type anew: each is measured once.
    std::map<int, int> medidas{{0, qRound(exacta)}};
    const auto medida = [&](int pasos) {
        const auto [sitio, nueva] = medidas.try_emplace(pasos, 0);
        if (nueva) {
            const QFontMetrics metricas(con(pasos));
            for (const QString& linea : lineas)
                sitio->second = std::max(sitio->second, metricas.horizontalAdvance(linea));
        }
        return sitio->second;
    };
    const auto acaba = [&](int pasos) {
        return tamano(pasos) <= minimo ||
               (medida(pasos) <= ancho && (!tambien || tambien(con(pasos))));
    };
    // Qt draws a type given in points at a whole number of pixels, rounded as here, and a
    // text's width follows that number. Where the layout keeps fractions of a pixel (the full
    // width is not a whole number), the width at another size is this one scaled, but for half
    // a pixel of rounding; where each letter's advance is rounded to whole pixels instead, it
    // may be off by a quarter of a pixel a letter. A size beyond that margin is not measured.
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const int dpi = pantalla ? qRound(pantalla->logicalDotsPerInchY()) : 0;
    const auto pixeles = [&](int pasos) -> qreal {
        if (dpi <= 0)
            return tamano(pasos);
        return qRound(std::floor(tamano(pasos) * dpi / 72 * 100 + 0.5) / 100);
    };
    const qreal margen = exacta != std::round(exacta) ? 1 : 0.25 * static_cast<qreal>(letras) + 1;
    const auto prevista = [&](int pasos) { return exacta * pixeles(pasos) / pixeles(0); };
    const auto puedeCaber = [&](int pasos) { return prevista(pasos) - margen <= ancho; };
    // The first guess is the largest size the full size's width says fits; the steps from there
    // end where stepping down from the full size would. A text's width does not shrink as its
    // size grows, so a size larger than one that does not fit is not tried.
    int pasos = 0;
    while (tamano(pasos) > minimo && prevista(pasos) > ancho)
        ++pasos;
    if (acaba(pasos)) {
        while (pasos > 0 && (tamano(pasos - 1) <= minimo || puedeCaber(pasos - 1)) &&
               acaba(pasos - 1))
            --pasos;
    } else {
        do
            ++pasos;
        while (!acaba(pasos));
    }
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
    const qreal exacto = QFontMetricsF(casilla.font()).horizontalAdvance(texto);
    const int resto = casilla.sizeHint().width() - qRound(exacto);
    const QFont letra =
        LetraQueCabe(casilla.font(), casilla.width() - resto, {texto}, LetraMinimaEn(casilla), {},
                     texto.contains(u'\n') ? -1 : exacto);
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

QLabel* Nota(const QString& texto, QWidget* padre, const QRect& lugar, Qt::Alignment alineacion) {
    QLabel* nota = Rotulo(padre, lugar, 8, alineacion);
    nota->setText(texto);
    nota->setWordWrap(true);
    return nota;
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
