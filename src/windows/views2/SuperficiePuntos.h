#pragma once

#include <QWidget>
#include <functional>

class CursorRejilla;
class TableroVistas2;

// Paints the 85 point marks of the point-joining board as thin square outlines in the
// window-text colour, with nothing inside, so the strokes beneath show through. It takes no
// mouse input: the window finds the mark under a press itself, so a mark that is not shown
// still takes its clicks. The owner places it over its client area from the top-left corner.
class SuperficiePuntos : public QWidget {
    Q_OBJECT
public:
    explicit SuperficiePuntos(QWidget* padre);

    // The keyboard's cursor over the 85 marks, whether they are shown or not: `clic` is a click
    // at a mark's centre; a mark tells whether a stroke starts there, a view how many strokes
    // the board holds.
    static CursorRejilla* Cursor(const TableroVistas2& tablero, std::function<void(QPointF)> clic,
                                 QWidget* padre);

protected:
    void paintEvent(QPaintEvent* suceso) override;
};
