/*
 * Draws a push button with its picture above a caption wrapped between words, and shrinks the type
 * until the caption fits. Contenido asks the style for the room inside the bevel, and SitioIcono
 * and SitioTexto divide it; measuring, fitting and painting all use these same rectangles, so they
 * agree. Fitting starts from letraDada_, the type given from outside, never from an earlier fitted
 * one.
 */
#include "windows/drawing/BotonGrafico.h"

#include "toolkit/Controles.h"
#include "toolkit/Escala.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

constexpr int Separacion = 2;
constexpr int FormaTexto = static_cast<int>(Qt::AlignCenter) | static_cast<int>(Qt::TextWordWrap);

} // namespace

BotonGrafico::BotonGrafico(const QString& texto, const QIcon& icono, QWidget* padre,
                           const QRect& lugar)
    : QPushButton(texto, padre) {
    // The geometry comes first, since AjustarLetra measures the button's present rectangle.
    setGeometry(lugar);
    if (!icono.isNull()) {
        setIcon(icono);
        // Half the height for the picture leaves two lines of caption below it.
        const int lado = std::clamp(lugar.height() / 2 - 4, 12, 24);
        setIconSize(QSize(lado, lado));
    }
    letraDada_ = font();
    AjustarLetra();
}

// What is not caption (bevel, picture, gap) is the height less the caption's room. At height 60
// with 24 for the caption, lines needing 34 give 60 - 24 + 34 = 70.
int BotonGrafico::heightForWidth(int ancho) const {
    const QRect sitio = SitioTexto(QRect(0, 0, ancho, height()));
    const int lineas =
        fontMetrics().boundingRect(QRect(0, 0, sitio.width(), 0), FormaTexto, text()).height();
    return height() - sitio.height() + lineas;
}

QSize BotonGrafico::minimumSizeHint() const {
    int palabra = 0;
    for (const QString& parte : Palabras())
        palabra = std::max(palabra, fontMetrics().horizontalAdvance(parte));
    const int ancho = width() - SitioTexto(rect()).width() + palabra;
    return {ancho, heightForWidth(ancho)};
}

QRect BotonGrafico::Contenido(const QRect& lugar) const {
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    opcion.rect = lugar;
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, this);
}

QRect BotonGrafico::SitioIcono(const QRect& lugar) const {
    if (icon().isNull())
        return {};
    const QRect caja = Contenido(lugar);
    return {caja.x(), caja.y(), caja.width(), iconSize().height()};
}

QRect BotonGrafico::SitioTexto(const QRect& lugar) const {
    QRect caja = Contenido(lugar);
    // QRect's bottom is its last pixel row, so a picture at y 4 and 24 high ends at 27 and the
    // caption starts at 30, leaving two rows free.
    if (!icon().isNull())
        caja.setTop(SitioIcono(lugar).bottom() + 1 + Separacion);
    return caja;
}

QStringList BotonGrafico::Palabras() const {
    return text().split(u' ', Qt::SkipEmptyParts);
}

// The caption wraps between words, so it is whole when each of its words fits the width.
void BotonGrafico::AjustarLetra() {
    ajustando_ = true;
    // The words each on a line at most, and the lines within the height.
    const QRect sitio = SitioTexto(rect());
    setFont(LetraQueCabe(
        letraDada_, sitio.width(), Palabras(), LetraMinimaEn(*this), [&](const QFont& letra) {
            return QFontMetrics(letra)
                       .boundingRect(QRect(0, 0, sitio.width(), 0), FormaTexto, text())
                       .height() <= sitio.height();
        }));
    ajustando_ = false;
}

void BotonGrafico::changeEvent(QEvent* evento) {
    QPushButton::changeEvent(evento);
    // The fitting's own setFont also arrives here. Without the flag it would store the shrunken
    // type as the given one and fit again from within the fitting.
    if (evento->type() == QEvent::FontChange && !ajustando_) {
        letraDada_ = font();
        AjustarLetra();
    }
}

void BotonGrafico::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    // Text and icon are emptied so that the style draws only the bevel; both are painted below in
    // their own places.
    opcion.text.clear();
    opcion.icon = QIcon();
    pintor.drawControl(QStyle::CE_PushButtonBevel, opcion);
    const bool activo = isEnabled();
    if (!icon().isNull())
        icon().paint(&pintor, SitioIcono(rect()), Qt::AlignCenter,
                     activo ? QIcon::Normal : QIcon::Disabled);
    pintor.setPen(
        palette().color(activo ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    pintor.drawText(SitioTexto(rect()), FormaTexto, text());
    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = Contenido(rect());
        pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}
