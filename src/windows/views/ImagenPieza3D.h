#pragma once

#include "models/cubes/Vista3D.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>

// The picture of a piece as a solid of unit cubes, painted from its Vista3D: the lit faces in
// their order, the edges of the solid over them and the arrow "A" of the front. A drag turns
// the piece the way the mouse goes and the wheel zooms it. With the hidden edges shown the
// faces are translucent and the hidden edges dashed. Its accessible description says from which
// sides the piece is seen.
class ImagenPieza3D : public QWidget {
    Q_OBJECT
public:
    ImagenPieza3D(const Bloque& bloque, QWidget* padre);

    static constexpr double GradosPorPixel = 0.5; // of a drag
    static constexpr double Translucido = 0.3;    // the opacity of faces with hidden edges shown

    const Vista3D& vista() const { return vista_; }
    // Changes the view and shows the piece as it stands then.
    void Cambiar(const std::function<void(Vista3D&)>& cambio);
    void VerOcultas(bool ver);
    // Shows another piece as this one is seen now, as a piece being built grows.
    void MostrarPieza(const Bloque& bloque);

    // Where a place of the view's picture stands in this widget, in pixels: the block and its
    // arrow fit the smaller side at zoom 1.
    QPointF EnPixeles(QPointF lugar) const;
    // The colour of a face in this light.
    static QColor Color(double tono);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    void PintarMarca(QPainter& pintor, const Vista3D::Marca& marca) const;
    void Describir();

    Vista3D vista_;
    bool ocultas_ = false;
    std::optional<QPointF> arrastre_; // where the drag last was
    int rueda_ = 0;                   // the wheel's turn not yet a whole step
};
