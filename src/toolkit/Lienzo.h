#pragma once

#include "base/SuperficieDibujo.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

// The retained drawing surface of the windows: what is drawn on it is kept in an image, so
// covering the widget or resizing it does not erase it; only Limpiar does. It may be a
// window's whole client area beneath its controls or a picture area of its own.
//
// Colours come from the widget's palette: the background is its backgroundRole() (Window by
// default) and the foreground its foregroundRole() (WindowText by default); a window that
// wants other system colours sets those roles. Changing them later colours what is drawn
// or cleared from then on, not what is already there.
//
// Every drawing call repaints only the rectangle it may have changed, the pen's width
// included (after many calls between two paints, the box around them all); clearing repaints
// the whole surface.
//
// The mouse is reported in user units: a press with its button, every movement (with or
// without a button held), and a click: the left button pressed and released over the surface.
class Lienzo : public QWidget, public SuperficieDibujo {
    Q_OBJECT
public:
    explicit Lienzo(QWidget* padre = nullptr);

    void FijarEscala(const QRectF& escala) override;
    void EscalaPixeles() override;
    QRectF Escala() const override;
    MarcoDibujo Marco() const override;

    void Limpiar() override;
    void GrosorPluma(int pixeles) override;
    void Punto(QPointF p) override;
    void Puntos(const QList<QPointF>& puntos) override;
    void Linea(QPointF desde, QPointF hasta) override;
    void Circulo(QPointF centro, double radio) override;

    // From user units to the widget's logical pixels, and back.
    QPointF APixeles(QPointF usuario) const {
        const QPointF d = usuario - origen_;
        return {d.x() / unidad_.x(), d.y() / unidad_.y()};
    }
    QPointF AUsuario(QPointF pixeles) const;

    // A keyboard cursor, off until the owner calls this: the surface then takes the focus by
    // Tab and shows a cross at the cursor while it has it. An arrow key moves the cursor to
    // where `mover` puts it from where it stands, given the arrow's direction on the screen (the
    // first time the surface takes the focus, from its middle with no direction), and reports
    // it as the mouse's movement there; Enter or Space reports a press and a click of the left
    // button at it, as the mouse does.
    using MoverCursor = std::function<QPointF(QPointF desde, QPoint direccion)>;
    void TomarTeclado(MoverCursor mover);
    // Where the cursor stands, user units; nothing before the surface first took the focus.
    std::optional<QPointF> Cursor() const { return cursor_; }

    // What is drawn, at the screen's pixel ratio; it may be larger than the widget after the
    // widget has shrunk.
    QImage Imagen() const;

signals:
    void RatonPulsado(Qt::MouseButton boton, QPointF posicion);
    void RatonMovido(Qt::MouseButtons botones, QPointF posicion);
    void Clic();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    // Makes the image, or grows it to the surface's size keeping what it holds.
    void Ajustar();
    // The image's size once grown so, in physical pixels.
    QSize Necesario() const;
    QPen Pluma() const;
    // Shows a change within `pixeles`, logical pixels, grown by the pen's reach.
    void Mostrar(const QRectF& pixeles);

    // The colour of a surface that holds nothing else: the clearing's, or before any the
    // background's.
    QColor Fondo() const;
    // An image as large as Necesario, all of that colour.
    QImage Lisa(const QColor& color) const;

    // Made at the first drawing: a surface that only shows its background needs none. It is
    // as large as the surface has ever been, physical pixels, which it is kept to before too.
    QImage imagen_;
    QSize alcanzado_;
    // Whether the surface holds nothing but Fondo(), as it does after clearing: it is then
    // painted as that colour, far quicker than the image.
    bool liso_ = true;
    QColor fondo_;
    // What the drawing calls since the last paint have asked to repaint: the box around them,
    // and how many asked.
    QRect pendiente_;
    int pendientes_ = 0;
    int grosor_ = 1;
    // The user coordinates of the top left corner, and the size of a pixel in user units.
    QPointF origen_{0, 0};
    QPointF unidad_{1, 1};
    bool pulsadoIzquierdo_ = false;
    MoverCursor moverCursor_;
    std::optional<QPointF> cursor_;
};
