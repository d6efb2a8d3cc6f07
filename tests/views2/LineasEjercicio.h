#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "models/views2/Trazos.h"

// Exercise files of the point-joining window built line by line for the tests: 162 styles,
// the separator, then 50 records of slot number, Grosor, Punto1, Punto2, Estado.
struct Registro {
    int slot;
    int punto1;
    int punto2;
    int grosor = 2;
    int estado = 1;
};

// Every segment dotted except those given (place in file order, 0..161, and style); every
// slot free except those given.
inline QStringList LineasEjercicio(const QMap<int, int>& estilos = {},
                                   const QList<Registro>& registros = {}) {
    QStringList lineas;
    for (int p = 0; p < 162; ++p)
        lineas.append(QString::number(estilos.value(p, 3)));
    lineas.append(QStringLiteral("-"));
    for (int s = 1; s <= 50; ++s) {
        Registro r{s, -1, -1, -1, -1};
        for (const Registro& dado : registros)
            if (dado.slot == s)
                r = dado;
        for (const int v : {s, r.grosor, r.punto1, r.punto2, r.estado})
            lineas.append(QString::number(v));
    }
    return lineas;
}

// The used slots as "slot:from-to", in slot order.
inline QString TrazosUsados(const ListaTrazos& trazos) {
    QStringList partes;
    for (int s = 1; s <= ListaTrazos::Capacidad; ++s)
        if (trazos(s).EnUso())
            partes.append(
                QStringLiteral("%1:%2-%3").arg(s).arg(trazos(s).Punto1).arg(trazos(s).Punto2));
    return partes.join(u' ');
}
