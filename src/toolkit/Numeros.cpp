/*
 * Reads, rounds and recognises numbers. The functions share no state, and they judge text
 * differently: NumeroInicial takes what it can from the start, while EsNumero needs the whole
 * trimmed text to be a number.
 */
#include "toolkit/Numeros.h"

#include <QLocale>
#include <cmath>

namespace Numeros {

// With admiteComa, "12,5 cm" gives 12.5; without it the comma ends the number, giving 12. No
// leading digits give 0.
double NumeroInicial(QStringView texto, bool admiteComa) {
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && (texto[i] == u' ' || texto[i] == u'\t'))
        ++i;
    double signo = 1;
    if (i < n && (texto[i] == u'+' || texto[i] == u'-')) {
        signo = texto[i] == u'-' ? -1 : 1;
        ++i;
    }
    const auto esDigito = [&](qsizetype k) {
        // ASCII only, because subtracting u'0' gives the value of no other digit.
        return k < n && texto[k].isDigit() && texto[k] < u'\x80';
    };
    double valor = 0;
    while (esDigito(i))
        valor = valor * 10 + (texto[i++].unicode() - u'0');
    if (i < n && (texto[i] == u'.' || (admiteComa && texto[i] == u','))) {
        ++i;
        double peso = 0.1;
        while (esDigito(i)) {
            valor += (texto[i++].unicode() - u'0') * peso;
            peso /= 10;
        }
    }
    return signo * valor;
}

double RedondearPar(double valor) {
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(valor);
}

bool EsNumero(const QString& texto) {
    const QString limpio = texto.trimmed();
    bool ok = false;
    QLocale().toDouble(limpio, &ok);
    if (!ok)
        QLocale::c().toDouble(limpio, &ok);
    return ok;
}

} // namespace Numeros
