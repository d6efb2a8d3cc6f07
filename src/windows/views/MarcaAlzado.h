#pragma once

#include "models/views/Segmentos.h"

#include <QPolygonF>
#include <QWidget>

// The arrow "A" that marks the front of the piece beside the isometric grid, in the
// window-text colour: a shaft with a filled head at its tip and the letter beside it. It covers
// only the box of its own drawing and takes no mouse input, so a press there reaches the window
// as a press on its surface.
class MarcaAlzado : public QWidget {
    Q_OBJECT
public:
    // The arrow's twips are the parent's client coordinates.
    MarcaAlzado(const Flecha& flecha, QWidget* padre);

    const Flecha& flecha() const { return flecha_; }
    //: The initial of "alzado", the front view, beside the arrow pointing at the front.
    static QString Letra() { return tr("A"); }

protected:
    void changeEvent(QEvent* suceso) override;
    void paintEvent(QPaintEvent* suceso) override;

private:
    // From the arrow's twips to the parent's pixels, at the window's factor.
    QPointF EnPixeles(QPointF twips) const;
    // Covers the box of the drawing, as the type and the window's factor make it.
    void Colocar();
    // In the parent's pixels.
    QPolygonF Cabeza() const;
    QRectF CajaLetra() const;

    Flecha flecha_;
};
