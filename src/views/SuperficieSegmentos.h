#pragma once

#include <QWidget>

class Segmentos;
struct Segmento;

// Paints a set of segments in the window-text colour: solid 2 pixels wide, dashed and dotted
// 1 pixel, transparent not at all. It takes no mouse input, so presses reach the window
// beneath. The owner places it over its client area from the top-left corner; the segments'
// twips are the owner's client coordinates. After changing a few segments the owner calls
// ActualizarSegmento for each, after changing many update().
class SuperficieSegmentos : public QWidget {
    Q_OBJECT
public:
    SuperficieSegmentos(const Segmentos& segmentos, QWidget* padre);

    // Repaints only the pixels the segment covers, whatever its style was or is.
    void ActualizarSegmento(const Segmento& segmento);

protected:
    void paintEvent(QPaintEvent* suceso) override;

private:
    // The pixels the segment may cover in this widget: its end points' box, widened on every
    // side by the widest pen, so that a solid line leaves nothing behind when it turns thin.
    QRect Zona(const Segmento& segmento) const;

    const Segmentos& segmentos_;
};
