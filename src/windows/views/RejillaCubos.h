#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

// A 3 x 3 grid of square cells that the piece editor shows and the teacher clicks: rows from the
// back of the block to its front, columns from left to right, as the planta shows it. The
// owner says what each cell shows and hears which cell was clicked with which button. It takes
// the focus by Tab: the arrows then move a marked cursor from cell to cell, Space or Enter is a
// click on the cursor's cell and Delete a right click; assistive technology reads the cell and
// what it holds.
class RejillaCubos : public QWidget {
    Q_OBJECT
public:
    struct Celda {
        QColor fondo;
        QString texto;
        QString lectura; // what assistive technology reads of it
    };
    RejillaCubos(std::function<Celda(int fila, int columna)> celda, QWidget* padre);

    // The middle of a cell, in this widget's pixels.
    QPoint Centro(int fila, int columna) const;
    // The cursor's cell as row * 3 + column, and what assistive technology reads of it.
    int Cursor() const { return cursor_; }
    QString Valor() const;

signals:
    // A press and release on the same cell, or a key on the cursor's.
    void Pulsada(int fila, int columna, Qt::MouseButton boton);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    // The cell under a point as row * 3 + column, or -1 outside the grid.
    int CeldaEn(QPointF punto) const;
    QRect Rectangulo(int fila, int columna) const;
    // Repaints the cursor and tells assistive technology what it now reads.
    void Avisar();

    std::function<Celda(int, int)> celda_;
    int pulsada_ = -1;
    int cursor_ = 0;
};
