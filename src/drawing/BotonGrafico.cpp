/*
 * Draws a push button in layers: the style paints only the bevel, then the picture and the wrapped
 * caption go on top. One content rectangle, asked of the style, is split into a strip for the
 * picture and the rest for the caption, and painting and type fitting share that split. The
 * constructor therefore sets geometry and icon size before it fits the type.
 */
#include "drawing/BotonGrafico.h"

#include "toolkit/Controles.h"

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
    setGeometry(lugar);
    if (!icono.isNull()) {
        setIcon(icono);
        // Half the height for the picture leaves two lines of caption below it.
        const int lado = std::clamp(lugar.height() / 2 - 4, 12, 24);
        // A height of 40 gives 40 / 2 - 4 = 16 pixels; the clamp holds low buttons at 12 and tall
        // ones at 24.
        setIconSize(QSize(lado, lado));
    }
    AjustarLetra();
}

QRect BotonGrafico::Contenido() const {
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, this);
}

QRect BotonGrafico::SitioIcono() const {
    if (icon().isNull())
        return {};
    const QRect caja = Contenido();
    return {caja.x(), caja.y(), caja.width(), iconSize().height()};
}

QRect BotonGrafico::SitioTexto() const {
    QRect caja = Contenido();
    // Only the upper edge moves, so the caption keeps the bottom of the contents. QRect::bottom()
    // is the last row inside the picture's strip, hence the + 1.
    if (!icon().isNull())
        caja.setTop(SitioIcono().bottom() + 1 + Separacion);
    return caja;
}

// The caption wraps between words, so it is whole when each of its words fits the width.
void BotonGrafico::AjustarLetra() {
    setFont(LetraQueCabe(font(), SitioTexto().width(), text().split(u' ', Qt::SkipEmptyParts)));
}

void BotonGrafico::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    // Emptied in this local copy only; the button keeps its text and icon, which are drawn below.
    opcion.text.clear();
    opcion.icon = QIcon();
    pintor.drawControl(QStyle::CE_PushButtonBevel, opcion);
    const bool activo = isEnabled();
    if (!icon().isNull())
        icon().paint(&pintor, SitioIcono(), Qt::AlignCenter,
                     activo ? QIcon::Normal : QIcon::Disabled);
    pintor.setPen(
        palette().color(activo ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    pintor.drawText(SitioTexto(), FormaTexto, text());
    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = Contenido();
        pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}
