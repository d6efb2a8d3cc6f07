#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

// A 3 x 3 grid of square cells that the piece editor shows and the teacher clicks: rows from the
// back of the block to its front, columns from left to right, as the planta shows it. The
// owner says what each cell shows and hears which cell was clicked with which button.
class RejillaCubos : public QWidget {
    Q_OBJECT
public:
    struct Celda {
        QColor fondo;
        QString texto;
    };
    RejillaCubos(std::function<Celda(int fila, int columna)> celda, QWidget* padre);

    // The middle of a cell, in this widget's pixels.
    QPoint Centro(int fila, int columna) const;

signals:
    // A press and release on the same cell.
    void Pulsada(int fila, int columna, Qt::MouseButton boton);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    // The cell under a point as row * 3 + column, or -1 outside the grid.
    int CeldaEn(QPointF punto) const;
    QRect Rectangulo(int fila, int columna) const;

    std::function<Celda(int, int)> celda_;
    int pulsada_ = -1;
};
