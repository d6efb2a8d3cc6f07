#pragma once

#include <QWidget>

class Segmentos;

// Paints a set of segments in the window-text colour: solid 2 pixels wide, dashed and dotted
// 1 pixel, transparent not at all. It takes no mouse input, so presses reach the window
// beneath. The owner places it over its client area from the top-left corner; the segments'
// twips are the owner's client coordinates. Call update() after changing the segments.
class SuperficieSegmentos : public QWidget {
    Q_OBJECT
public:
    SuperficieSegmentos(const Segmentos& segmentos, QWidget* padre);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Segmentos& segmentos_;
};
