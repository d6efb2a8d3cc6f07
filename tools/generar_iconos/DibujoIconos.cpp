#include "generar_iconos/DibujoIconos.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace IconosDibujo {

namespace {

// The generator writes the pixels raw, with no size beside them: 32 x 32 at 4 bytes each makes
// 4096 bytes a file, and a new side changes that.
constexpr int Lado = 32;
const QColor Tinta(30, 30, 30);
const QColor Rojo(200, 0, 0);

// As a pixmap with an alpha channel holds it: premultiplied, clear where nothing is drawn.
QImage Dibujado(const std::function<void(QPainter&)>& dibujo) {
    QImage imagen(Lado, Lado, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the undrawn parts would be noise.
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    dibujo(pintor);
    return imagen;
}

void Trazo(QPainter& p, QPointF a, QPointF b, const QColor& color, double grosor) {
    // The round cap reaches half the thickness past each end: a stroke 3 thick ending at x = 29
    // reaches 30.5, still inside the picture. The brush is left alone.
    p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// The radius is measured along each axis, not along the arm: centre (16, 16) with radius 6 gives
// arms between the corners 10 and 22.
void Cruz(QPainter& p, QPointF centro, double radio, double grosor) {
    Trazo(p, centro + QPointF(-radio, -radio), centro + QPointF(radio, radio), Rojo, grosor);
    Trazo(p, centro + QPointF(-radio, radio), centro + QPointF(radio, -radio), Rojo, grosor);
}

// The board's element: a line whose ends lie on grid points.
void LineaConPuntos(QPainter& p, QPointF a, QPointF b) {
    Trazo(p, a, b, Tinta, 3);
    // Without a pen the dots keep their radius of 3; an outline would widen them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 90, 200));
    p.drawEllipse(a, 3, 3);
    p.drawEllipse(b, 3, 3);
}

QImage Dibujar() {
    return Dibujado([](QPainter& p) { LineaConPuntos(p, {6, 26}, {26, 6}); });
}

QImage AnularDibujar() {
    return Dibujado([](QPainter& p) {
        LineaConPuntos(p, {6, 26}, {26, 6});
        p.setPen(QPen(Rojo, 3));
        // LineaConPuntos leaves its blue brush set, which would fill the circle and cover the
        // line.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        Trazo(p, {7, 7}, {25, 25}, Rojo, 3);
    });
}

QImage BorrarElemento() {
    return Dibujado([](QPainter& p) {
        LineaConPuntos(p, {4, 28}, {28, 4});
        Cruz(p, {16, 16}, 6, 3);
    });
}

QImage BorrarSeleccion() {
    return Dibujado([](QPainter& p) {
        p.setPen(QPen(Tinta, 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 26, 26));
        Trazo(p, {9, 22}, {22, 9}, Tinta, 3);
        // Its arms span 19 to 27, within the dashed rectangle, which ends at 29.
        Cruz(p, {23, 23}, 4, 2.5);
    });
}

QImage BorrarTodo() {
    return Dibujado([](QPainter& p) {
        p.setPen(QPen(Tinta, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 3, 22, 26));
        Trazo(p, {9, 10}, {20, 10}, Tinta, 1.5);
        Trazo(p, {9, 15}, {23, 15}, Tinta, 1.5);
        Trazo(p, {9, 20}, {17, 20}, Tinta, 1.5);
        // Drawn last, so that it lies over the sheet and its lines of writing.
        Cruz(p, {16, 16}, 10, 3);
    });
}

QImage Cuadricula() {
    return Dibujado([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Tinta);
        // The centres run from 5 to 5 + 7.3 * 3 = 26.9, which with the radius of 1.8 leaves a
        // margin of about 3 on each side.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                p.drawEllipse(QPointF(5 + 7.3 * i, 5 + 7.3 * j), 1.8, 1.8);
    });
}

QImage Cargar() {
    return Dibujado([](QPainter& p) {
        p.setPen(QPen(QColor(120, 90, 0), 1.5));
        p.setBrush(QColor(230, 180, 40));
        p.drawPolygon(QPolygonF({{3, 8}, {12, 8}, {15, 11}, {27, 11}, {27, 27}, {3, 27}}));
        // The front leans over the back, which must be drawn first; the pen stays the same for
        // both.
        p.setBrush(QColor(250, 215, 90));
        p.drawPolygon(QPolygonF({{7, 15}, {30, 15}, {26, 27}, {3, 27}}));
    });
}

QImage Guardar() {
    return Dibujado([](QPainter& p) {
        p.setPen(QPen(QColor(10, 40, 100), 1.5));
        p.setBrush(QColor(40, 90, 180));
        p.drawPolygon(QPolygonF({{4, 4}, {25, 4}, {28, 7}, {28, 28}, {4, 28}}));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 4, 15, 9));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(8, 18, 16, 10));
    });
}

QImage Eliminar() {
    return Dibujado([](QPainter& p) {
        p.setPen(QPen(Tinta, 1.5));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(5, 6, 22, 4));
        p.drawRect(QRectF(13, 3, 6, 3));
        p.setBrush(QColor(200, 200, 200));
        p.drawPolygon(QPolygonF({{7, 10}, {25, 10}, {23, 29}, {9, 29}}));
        // Trazo replaces the outline's pen, so the ribs come after the shapes that need it.
        for (const double x : {12.0, 16.0, 20.0})
            Trazo(p, {x, 13}, {x, 26}, Tinta, 1.2);
    });
}

QImage Imprimir() {
    return Dibujado([](QPainter& p) {
        p.setPen(QPen(Tinta, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(150, 150, 150));
        // The body starts at 12 and hides the foot of the upper sheet, which ends at 13; the lower
        // sheet is then drawn over the body, as if coming out of it.
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 19, 14, 10));
        Trazo(p, {12, 23}, {20, 23}, Tinta, 1);
        Trazo(p, {12, 26}, {18, 26}, Tinta, 1);
    });
}

QImage Salir() {
    return Dibujado([](QPainter& p) {
        p.setPen(QPen(Tinta, 1.5));
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(4, 3, 13, 26));
        // The shaft starts inside the door, whose right edge is at 17, and both strokes of the
        // head end at its tip.
        Trazo(p, {13, 16}, {29, 16}, Rojo, 3);
        Trazo(p, {24, 11}, {29, 16}, Rojo, 3);
        Trazo(p, {24, 21}, {29, 16}, Rojo, 3);
    });
}

} // namespace

const std::vector<Icono>& Todos() {
    // Drawn at the first call and kept until the program ends, so the reference returned stays
    // valid and later calls draw nothing.
    static const std::vector<Icono> iconos = {
        {"dibujar", Dibujar()},
        {"anular_dibujar", AnularDibujar()},
        {"borrar_elemento", BorrarElemento()},
        {"borrar_seleccion", BorrarSeleccion()},
        {"borrar_todo", BorrarTodo()},
        {"cuadricula", Cuadricula()},
        {"cargar", Cargar()},
        {"guardar", Guardar()},
        {"eliminar", Eliminar()},
        {"imprimir", Imprimir()},
        {"salir", Salir()},
    };
    return iconos;
}

} // namespace IconosDibujo
