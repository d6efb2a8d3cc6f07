/*
 * Reads the number a text starts with, tests whether a whole text is a number, and rounds to whole
 * numbers. NumeroInicial scans the characters itself, while EsNumero relies on Qt's locales.
 */
#include "base/Numeros.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace Numeros {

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
        return k < n && texto[k] >= u'0' && texto[k] <= u'9';
    };
    // The digits are handed whole to the C library's conversion, which rounds once and
    // correctly; adding them up one by one would not.
    std::string cifras;
    while (esDigito(i))
        cifras += static_cast<char>(texto[i++].unicode());
    // With admiteComa, "-3,5x" collects "3.5" and gives -3.5; without it the scan stops at the
    // comma and gives -3.
    if (i < n && (texto[i] == u'.' || (admiteComa && texto[i] == u','))) {
        cifras += '.';
        ++i;
        while (esDigito(i))
            cifras += static_cast<char>(texto[i++].unicode());
    }
    // This locale, made once and kept, holds "." as the decimal point whatever locale the process
    // has set.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const double valor = cifras.find_first_of("0123456789") == std::string::npos
                             ? 0.0
                             : strtod_l(cifras.c_str(), nullptr, c);
    return signo * valor;
}

double RedondearPar(double valor) {
    // Halves go to even under the default floating-point rounding mode, which nearbyint follows.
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
