#include "drawing/BotonGrafico.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

constexpr int Separacion = 2;
constexpr int FormaTexto = static_cast<int>(Qt::AlignCenter) | static_cast<int>(Qt::TextWordWrap);
// Below this the caption would not be legible; a longer one may then overflow.
constexpr double LetraMinima = 6;

} // namespace

BotonGrafico::BotonGrafico(const QString& texto, const QIcon& icono, QWidget* padre,
                           const QRect& lugar)
    : QPushButton(texto, padre) {
    setGeometry(lugar);
    if (!icono.isNull()) {
        setIcon(icono);
        // Half the height for the picture leaves two lines of caption below it.
        const int lado = std::clamp(lugar.height() / 2 - 4, 12, 24);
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
    if (!icon().isNull())
        caja.setTop(SitioIcono().bottom() + 1 + Separacion);
    return caja;
}

void BotonGrafico::AjustarLetra() {
    const QRect sitio = SitioTexto();
    QFont letra = font();
    auto cabe = [&] {
        const QRect necesario = QFontMetrics(letra).boundingRect(sitio, FormaTexto, text());
        return necesario.width() <= sitio.width() && necesario.height() <= sitio.height();
    };
    while (!cabe() && letra.pointSizeF() > LetraMinima)
        letra.setPointSizeF(letra.pointSizeF() - 0.5);
    setFont(letra);
}

void BotonGrafico::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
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
