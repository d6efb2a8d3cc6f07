#pragma once

#include "base/SuperficieDibujo.h"

#include <QSize>
#include <QStringList>

// A drawing surface that records every call, in order, as text: "limpiar", "pixeles",
// "escala L,T WxH", "pluma N", "punto X,Y", "X1,Y1-X2,Y2" for a line, "circulo X,Y R".
// It is `tamano` pixels large and starts with `unidad` user units a pixel, both settable.
class SuperficieGrabada : public SuperficieDibujo {
public:
    QSize tamano{1016, 728};
    double unidad = 1;
    QStringList registro;

    void FijarEscala(const QRectF& escala) override {
        registro.append(QStringLiteral("escala %1,%2 %3x%4")
                            .arg(escala.left())
                            .arg(escala.top())
                            .arg(escala.width())
                            .arg(escala.height()));
    }
    void EscalaPixeles() override {
        unidad = 1;
        registro.append(QStringLiteral("pixeles"));
    }
    QRectF Escala() const override { return {QPointF(0, 0), QSizeF(tamano) * unidad}; }
    MarcoDibujo Marco() const override { return {Escala(), unidad}; }
    void Limpiar() override { registro.append(QStringLiteral("limpiar")); }
    void GrosorPluma(int pixeles) override {
        registro.append(QStringLiteral("pluma %1").arg(pixeles));
    }
    void Punto(QPointF p) override {
        registro.append(QStringLiteral("punto %1,%2").arg(p.x()).arg(p.y()));
    }
    void Linea(QPointF desde, QPointF hasta) override {
        registro.append(QStringLiteral("%1,%2-%3,%4")
                            .arg(desde.x())
                            .arg(desde.y())
                            .arg(hasta.x())
                            .arg(hasta.y()));
    }
    void Circulo(QPointF centro, double radio) override {
        registro.append(
            QStringLiteral("circulo %1,%2 %3").arg(centro.x()).arg(centro.y()).arg(radio));
    }

    // The lines drawn since the last clearing.
    QStringList Lineas() const {
        QStringList lineas = registro.mid(registro.lastIndexOf(QStringLiteral("limpiar")) + 1);
        lineas.removeIf(
            [](const QString& s) { return !s.front().isDigit() && !s.startsWith(u'-'); });
        return lineas;
    }
};
