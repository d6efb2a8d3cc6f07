#pragma once

#include <QWidget>

// Small stand-ins for the drawn controls of the designed windows: a separator line and a
// rectangle outline. Neither takes the mouse: presses and clicks reach whatever lies beneath.

class LineaControl : public QWidget {
    Q_OBJECT
public:
    // End points in twips, in the parent's client coordinates.
    LineaControl(QWidget* padre, QPointF desde, QPointF hasta);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointF desde_;
    QPointF hasta_;
};

class RectanguloControl : public QWidget {
    Q_OBJECT
public:
    RectanguloControl(QWidget* padre, const QRect& lugar);

protected:
    void paintEvent(QPaintEvent*) override;
};
