/*
 * Fills a block from a predicate and turns it into text and back; writing and reading both take z
 * outermost, then x, then y, so a piece comes back from its own text unchanged.
 */
#include "models/cubes/Bloque.h"

#include <QStringList>

Bloque::Bloque(const std::function<bool(int, int, int)>& lleno) {
    for (int x = 0; x < Lado; ++x)
        for (int y = 0; y < Lado; ++y)
            for (int z = 0; z < Lado; ++z)
                cubos_[Indice(x, y, z)] = lleno(x, y, z);
}

bool Bloque::Lleno(int x, int y, int z) const {
    return Dentro(x, y, z) && cubos_[Indice(x, y, z)];
}

QString Bloque::Celdas() const {
    QStringList capas;
    for (int z = 0; z < Lado; ++z) {
        QStringList filas;
        for (int x = 0; x < Lado; ++x) {
            QString fila;
            for (int y = 0; y < Lado; ++y)
                fila += Lleno(x, y, z) ? u'#' : u'.';
            filas.append(fila);
        }
        capas.append(filas.join(u' '));
    }
    return capas.join(QStringLiteral(" / "));
}

std::optional<Bloque> Bloque::DeCeldas(QString celdas) {
    celdas.remove(u' ').remove(u'/');
    constexpr qsizetype total = Lado * Lado * Lado;
    if (celdas.size() != total || celdas.count(u'#') + celdas.count(u'.') != total)
        return std::nullopt;
    // The text's order is not that of Indice: cell (2, 1, 0) is character (0 * 3 + 2) * 3 + 1 = 7,
    // but place 21 in cubos_.
    return Bloque(
        [&celdas](int x, int y, int z) { return celdas[(z * Lado + x) * Lado + y] == u'#'; });
}
