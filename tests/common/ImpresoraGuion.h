#pragma once

#include "toolkit/Impresion.h"

#include <QImage>
#include <QList>

// A printer for tests: keeps what each job printed, and accepts the jobs while `acepta` says so.
class ImpresoraGuion : public Impresora {
public:
    bool acepta = true;
    QList<QImage> imagenes; // every sheet of every job, in order, painted
    QList<int> trabajos;    // how many sheets each job had
    int pruebas = 0;

    bool ImprimirHojas(const QList<Hoja>& hojas) override {
        trabajos.append(static_cast<int>(hojas.size()));
        for (const Hoja& hoja : hojas)
            imagenes.append(ImagenDe(hoja));
        return acepta;
    }
    bool ImprimirPrueba() override {
        ++pruebas;
        return acepta;
    }
};
