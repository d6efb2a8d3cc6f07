#pragma once

#include "base/Twips.h"
#include "models/views/Segmentos.h"
#include "windows/views/MarcaAlzado.h"

#include <QApplication>
#include <QImage>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>

// What the views windows show on the screen: the red of the mistakes and the arrow "A".
namespace PantallaVistas {

inline const QColor Rojo(255, 0, 0);

// The window as the screen shows it once every pending repaint is done, so that a part left
// unrepainted shows as it was.
inline QImage Pantalla(QWidget& ventana) {
    QCoreApplication::processEvents();
    return ventana.screen()->grabWindow(ventana.winId()).toImage();
}

// The pixels a segment may cover, its 2-pixel pen included.
inline QRect Zona(const Segmento& s) {
    return QRect(Twips::Punto(s.desde.x(), s.desde.y()), Twips::Punto(s.hasta.x(), s.hasta.y()))
        .normalized()
        .adjusted(-2, -2, 2, 2);
}

inline int Rojos(const QImage& imagen, const QRect& zona) {
    int rojos = 0;
    const QRect dentro = zona & imagen.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            rojos += imagen.pixelColor(x, y) == Rojo;
    return rojos;
}

// Red pixels outside the given boxes.
inline int RojosFuera(const QImage& imagen, const QList<QRect>& zonas) {
    int rojos = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            rojos += imagen.pixelColor(x, y) == Rojo &&
                     std::none_of(zonas.begin(), zonas.end(),
                                  [&](const QRect& z) { return z.contains(x, y); });
    return rojos;
}

// The two pictures agree pixel for pixel outside one box.
inline bool IgualesSalvo(const QImage& a, const QImage& b, const QRect& salvo) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!salvo.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

inline int Oscuros(const QImage& imagen, const QRect& zona) {
    int oscuros = 0;
    const QRect dentro = zona & imagen.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            oscuros += imagen.pixelColor(x, y).lightness() < 128;
    return oscuros;
}

// The arrow "A" of a window where it stands: at the place the grid's geometry gives, over no
// control of the window (the layers as large as the window aside, and inside the frame, clear
// of its outline), no segment and none of `otros` (pixels of the window); drawn, with its head at
// the tip; and letting presses through to the window.
inline void FlechaEnSuSitio(QWidget& ventana, MarcaAlzado& marca, const Segmentos& segmentos,
                            const QWidget& marco, const QList<QRect>& otros = {}) {
    const Flecha esperada = segmentos.FlechaAlzado();
    QCOMPARE(marca.flecha().punta, esperada.punta);
    QCOMPARE(marca.flecha().cola, esperada.cola);
    QCOMPARE(marca.flecha().letra, esperada.letra);
    QVERIFY(marca.isVisible());
    QVERIFY(marca.testAttribute(Qt::WA_TransparentForMouseEvents));
    const QRect caja = marca.geometry();
    QVERIFY(marco.geometry().adjusted(2, 2, -2, -2).contains(caja));
    for (const QWidget* otro : ventana.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (otro != &marca && otro != &marco && otro->geometry() != ventana.rect())
            QVERIFY2(!otro->geometry().intersects(caja), otro->metaObject()->className());
    for (const QRect& otro : otros)
        QVERIFY(!otro.intersects(caja));
    // Along every segment, a pixel apart, nothing lies in the box or next to it.
    const QRectF cerca = QRectF(caja).adjusted(-1, -1, 1, 1);
    for (const Segmento& s : segmentos.Todos())
        for (int i = 0; i <= 100; ++i)
            QVERIFY(!cerca.contains((s.desde + (s.hasta - s.desde) * i / 100.0) / Twips::PorPixel));

    const QImage con = Pantalla(ventana);
    marca.hide();
    const QImage sin = Pantalla(ventana);
    marca.show();
    QCOMPARE(Oscuros(sin, caja), 0);
    QVERIFY(Oscuros(con, caja) >= 40);
    // The head is at the tip: just behind it there is much more ink than just before the tail.
    const QPointF punta = esperada.punta / Twips::PorPixel, cola = esperada.cola / Twips::PorPixel;
    const QPointF hacia = (cola - punta) / std::hypot(cola.x() - punta.x(), cola.y() - punta.y());
    QRect trasPunta(0, 0, 7, 7), anteCola(0, 0, 7, 7);
    trasPunta.moveCenter((punta + 5 * hacia).toPoint());
    anteCola.moveCenter((cola - 5 * hacia).toPoint());
    QVERIFY(Oscuros(con, trasPunta) > 2 * Oscuros(con, anteCola));
    QVERIFY(Oscuros(con, anteCola) > 0);
}

} // namespace PantallaVistas
