#pragma once

#include "base/Resultado.h"

#include <QString>

// What a generator says on its error stream when it refuses its list file: the line that is
// not in the list's form, or that the file cannot be read.
template <class T>
QString ListaRechazada(const QString& ruta, const char* forma, const Resultado<T>& leido) {
    if (leido.fallo() == Fallo::NoValido)
        return QStringLiteral("%1:%2: not %3").arg(ruta).arg(leido.linea()).arg(forma);
    return ruta + QStringLiteral(": cannot be read");
}
