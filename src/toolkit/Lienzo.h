#pragma once

#include <QImage>
#include <QWidget>

// A retained drawing surface: what is drawn on it is kept in an image, so covering the widget
// or resizing it does not erase it; only Limpiar does. Units are logical pixels from the top
// left corner; lines use the foreground colour of the palette, clearing its background colour.
class Lienzo : public QWidget {
    Q_OBJECT
public:
    explicit Lienzo(QWidget* padre = nullptr);

    void Limpiar();
    void GrosorPluma(int pixeles) { grosor_ = pixeles; }
    void Linea(QPointF desde, QPointF hasta);

    // What is drawn, at the screen's pixel ratio; it may be larger than the widget after the
    // widget has shrunk.
    const QImage& Imagen() const { return imagen_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // Grows the image to the widget's size, keeping what it holds.
    void Ajustar();

    QImage imagen_;
    int grosor_ = 1;
};
