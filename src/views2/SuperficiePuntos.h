#pragma once

#include <QWidget>

// Paints the 85 point marks of the point-joining board as thin square outlines in the
// window-text colour, with nothing inside, so the strokes beneath show through. It takes no
// mouse input: the window finds the mark under a press itself, so a mark that is not shown
// still takes its clicks. The owner places it over its client area from the top-left corner.
class SuperficiePuntos : public QWidget {
    Q_OBJECT
public:
    explicit SuperficiePuntos(QWidget* padre);

protected:
    void paintEvent(QPaintEvent* suceso) override;
};
