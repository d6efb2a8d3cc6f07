#include "generar_dibujos/GeneradorDibujos.h"

#include "base/TextoFichero.h"
#include "drawing/modelo/FicheroDibujo.h"

namespace GeneradorDibujos {

namespace {

// One element of a line: a line or a circle of the board's pen, added to the drawing.
bool Anadir(const QString& texto, Dibujo& dibujo) {
    const QStringList partes = texto.split(u' ', Qt::SkipEmptyParts);
    QList<float> v;
    for (qsizetype i = 1; i < partes.size(); ++i) {
        bool bien = false;
        v.append(partes[i].toFloat(&bien));
        if (!bien)
            return false;
    }
    if (partes.value(0) == u"L" && v.size() == 4)
        return dibujo.Lineas.Anadir({v[0], v[1], v[2], v[3], GrosorElemento, EnUso}) != -1;
    if (partes.value(0) == u"C" && v.size() == 3)
        return dibujo.Circulos.Anadir({v[0], v[1], v[2], GrosorElemento, EnUso}) != -1;
    return false;
}

} // namespace

std::optional<QList<Muestra>> LeerDibujos(const QString& ruta, QString* error) {
    QList<Muestra> muestras;
    const auto leer = [&muestras](const QString& nombre, const QString& texto) {
        Muestra muestra{nombre, {}};
        for (const QString& elemento : texto.split(u','))
            if (!Anadir(elemento, muestra.dibujo))
                return false;
        muestras.append(muestra);
        return true;
    };
    if (!TextoFichero::LeerListaNombrada(
            ruta, QStringLiteral("NAME: L X1 Y1 X2 Y2, C X Y RADIUS, ... (at most 50 of each)"),
            leer, error))
        return std::nullopt;
    return muestras;
}

bool Generar(const QList<Muestra>& muestras, const QString& carpeta) {
    QStringList nombres;
    for (const Muestra& muestra : muestras) {
        if (!TextoFichero::EscribirLineas(carpeta + muestra.nombre + QStringLiteral(".txt"),
                                          FicheroDibujo::Escribir(muestra.dibujo)))
            return false;
        nombres.append(muestra.nombre);
    }
    return TextoFichero::EscribirLineas(carpeta + QStringLiteral("Piezas.txt"), nombres);
}

} // namespace GeneradorDibujos
