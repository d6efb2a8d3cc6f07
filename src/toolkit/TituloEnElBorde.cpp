/*
 * Sets a group box's caption into a gap in the top line of its frame by giving that one box a
 * proxy style of its own. The style first settles where the frame, the contents and the caption
 * lie, and the painting then asks for those same rectangles, so layout and drawing agree. Controls
 * other than group boxes go through to the base proxy style. The style object belongs to the box
 * it dresses.
 */
#include "toolkit/TituloEnElBorde.h"

#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>

namespace {

constexpr int Arriba = 7;    // the line, down from the frame's top
constexpr int Izquierda = 7; // where the line breaks for the caption, in from the frame's left
constexpr int Holgura = 4;   // the break each side of the caption
constexpr qreal Radio = 2;

class Estilo : public QProxyStyle {
public:
    // A box of 100 x 50 at the origin gets its frame at (0, 7) sized 100 x 43, its contents at (1,
    // 8) sized 98 x 41, and a caption starting at x = 7 + 4 = 11, y = 0. The contents give up one
    // pixel a side to the line.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* opcion,
                         SubControl parte, const QWidget* marco) const override {
        const auto* grupo = qstyleoption_cast<const QStyleOptionGroupBox*>(opcion);
        if (control != CC_GroupBox || !grupo)
            return QProxyStyle::subControlRect(control, opcion, parte, marco);
        const QRect borde = opcion->rect.adjusted(0, Arriba, 0, 0);
        switch (parte) {
        case SC_GroupBoxFrame:
            return borde;
        case SC_GroupBoxContents:
            return borde.adjusted(1, 1, -1, -1);
        case SC_GroupBoxLabel:
            return {opcion->rect.x() + Izquierda + Holgura, opcion->rect.y(),
                    opcion->fontMetrics.size(Qt::TextShowMnemonic, grupo->text).width(),
                    opcion->fontMetrics.height()};
        default:
            return QProxyStyle::subControlRect(control, opcion, parte, marco);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion,
                            QPainter* pintor, const QWidget* marco) const override {
        const auto* grupo = qstyleoption_cast<const QStyleOptionGroupBox*>(opcion);
        if (control != CC_GroupBox || !grupo) {
            QProxyStyle::drawComplexControl(control, opcion, pintor, marco);
            return;
        }
        const QRect titulo = subControlRect(control, opcion, SC_GroupBoxLabel, marco);
        const QRectF borde = subControlRect(control, opcion, SC_GroupBoxFrame, marco);
        pintor->save();
        // The gap is made by clipping, not by drawing a shorter line: a caption 60 wide at x = 11
        // takes 7 to 75 out of the region.
        pintor->setClipRegion(QRegion(opcion->rect) - titulo.adjusted(-Holgura, 0, Holgura, 0));
        pintor->setRenderHint(QPainter::Antialiasing);
        const QColor tinta = opcion->palette.color(QPalette::Mid);
        // The straight runs as one-pixel bars, each corner as two arcs of a pen one pixel wide.
        const qreal izquierda = borde.left();
        const qreal arriba = borde.top();
        // This edge and the next are exclusive, one past the last pixel, which is why the bars
        // there start at minus 1.
        const qreal derecha = borde.left() + borde.width();
        const qreal abajo = borde.top() + borde.height();
        pintor->setPen(Qt::NoPen);
        pintor->setBrush(tinta);
        pintor->drawRect(QRectF(izquierda + Radio, abajo - 1, borde.width() - 2 * Radio, 1));
        pintor->drawRect(QRectF(derecha - 1, arriba + Radio, 1, borde.height() - 2 * Radio));
        pintor->drawRect(QRectF(izquierda, arriba + Radio, 1, borde.height() - 2 * Radio));
        pintor->drawRect(QRectF(izquierda + Radio, arriba, borde.width() - 2 * Radio, 1));
        pintor->setPen(QPen(tinta, 1, Qt::SolidLine, Qt::SquareCap));
        pintor->setBrush(Qt::NoBrush);
        // The arc follows the middle of the pen, so its box is half a pixel in on each side: 0.5
        // to 3.5 for a corner that fills 0 to 4. Angles reach drawArc in sixteenths of a degree.
        const qreal lado = 2 * Radio - 1;
        const auto arco = [&](qreal x, qreal y, int desde, int cuanto) {
            pintor->drawArc(QRectF(x + 0.5, y + 0.5, lado, lado), desde * 16, cuanto * 16);
        };
        arco(izquierda, abajo - 2 * Radio, -90, -45);
        arco(derecha - 2 * Radio, abajo - 2 * Radio, -90, 45);
        arco(derecha - 2 * Radio, arriba, 45, -45);
        arco(derecha - 2 * Radio, abajo - 2 * Radio, 315, 45);
        arco(izquierda, arriba, 135, 45);
        arco(izquierda, abajo - 2 * Radio, 180, 45);
        arco(izquierda, arriba, 135, -45);
        arco(derecha - 2 * Radio, arriba, 45, 45);
        pintor->restore();
        // The caption must come after restore(), because the clip shuts out its own rectangle.
        drawItemText(pintor, titulo, Qt::AlignCenter | Qt::TextShowMnemonic, opcion->palette,
                     opcion->state & State_Enabled, grupo->text, QPalette::WindowText);
    }
};

} // namespace

void TituloEnElBorde(QGroupBox& marco) {
    // setStyle does not take ownership, so the box is made the parent and deletes the style with
    // itself. A style set on a widget is not passed on to its children.
    auto* estilo = new Estilo;
    estilo->setParent(&marco);
    marco.setStyle(estilo);
}
