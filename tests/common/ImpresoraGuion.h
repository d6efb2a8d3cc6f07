#pragma once

#include "toolkit/Impresion.h"

#include <QImage>
#include <QList>

// A printer for tests: keeps what each job printed, and accepts the jobs while `acepta` says so.
class ImpresoraGuion : public Impresora {
public:
    bool acepta = true;
    QList<QImage> imagenes;
    int pruebas = 0;

    bool ImprimirImagen(const QImage& imagen) override {
        imagenes.append(imagen);
        return acepta;
    }
    bool ImprimirPrueba() override {
        ++pruebas;
        return acepta;
    }
};
