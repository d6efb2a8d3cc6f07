/*
 * Turns the lines of a list file into drawings and writes the drawings out as text files.
 * LeerDibujos hands the list reader a callback that splits a line at its commas and passes each
 * element to Anadir, so one refused element fails the whole reading. Generar writes the drawings
 * first and their list of names last.
 */
#include "generar_dibujos/GeneradorDibujos.h"

#include "base/TextoFichero.h"
#include "models/drawing/FicheroDibujo.h"

namespace GeneradorDibujos {

namespace {

// One element of a line: a line or a circle of the board's pen, added to the drawing.
bool Anadir(const QString& texto, Dibujo& dibujo) {
    // Repeated spaces count as one, so "C 10 20 5" may follow its comma with a space. An empty
    // element, as a trailing comma leaves, has no letter and is refused below.
    const QStringList partes = texto.split(u' ', Qt::SkipEmptyParts);
    QList<float> v;
    for (qsizetype i = 1; i < partes.size(); ++i) {
        bool bien = false;
        v.append(partes[i].toFloat(&bien));
        if (!bien)
            return false;
    }
    if (partes.value(0) == u"L" && v.size() == 4)
        return dibujo.Lineas.Anadir({v[0], v[1], v[2], v[3], GrosorElemento, EnUso}).has_value();
    if (partes.value(0) == u"C" && v.size() == 3)
        return dibujo.Circulos.Anadir({v[0], v[1], v[2], GrosorElemento, EnUso}).has_value();
    return false;
}

} // namespace

Resultado<QList<Muestra>> LeerDibujos(const QString& ruta) {
    QList<Muestra> muestras;
    const auto leer = [&muestras](const QString& nombre, const QString& texto) {
        Muestra muestra{nombre, {}};
        for (const QString& elemento : texto.split(u','))
            if (!Anadir(elemento, muestra.dibujo))
                return false;
        muestras.append(muestra);
        return true;
    };
    // The line number travels with the failure, so that ListaRechazada can name the line.
    if (const Resultado<> leido = TextoFichero::LeerListaNombrada(ruta, leer); !leido)
        return {leido.fallo(), leido.linea()};
    return muestras;
}

Resultado<> Generar(const QList<Muestra>& muestras, const QString& carpeta) {
    QStringList nombres;
    for (const Muestra& muestra : muestras) {
        if (Resultado<> escrito =
                TextoFichero::EscribirLineas(carpeta + muestra.nombre + QStringLiteral(".txt"),
                                             FicheroDibujo::Escribir(muestra.dibujo));
            !escrito)
            return escrito;
        nombres.append(muestra.nombre);
    }
    // Reached once every drawing is written: an early failure leaves the list untouched.
    return TextoFichero::EscribirLineas(carpeta + QStringLiteral("Piezas.txt"), nombres);
}

} // namespace GeneradorDibujos
