#include "models/drawing/Decimales.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace Decimales {

namespace {

QLocale SinGrupos(QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator |
                            QLocale::RejectGroupSeparator);
    return locale;
}

// The user's regional format without group separators, made again only when the program's
// default locale changes: every number of a drawing file is read or written through it.
const QLocale& Regional() {
    static QLocale origen;
    static QLocale regional = SinGrupos(origen);
    if (QLocale() != origen) {
        origen = QLocale();
        regional = SinGrupos(origen);
    }
    return regional;
}

constexpr int Cifras = 7;

} // namespace

QString Escribir(float valor) {
    return Regional().toString(static_cast<double>(valor), 'g', Cifras);
}

Resultado<double> Leer(const QString& texto) {
    const QString limpio = texto.trimmed();
    bool bien = false;
    double valor = Regional().toDouble(limpio, &bien);
    if (!bien) {
        QString conPunto = limpio;
        conPunto.replace(u',', u'.');
        static const QLocale c = SinGrupos(QLocale::c());
        valor = c.toDouble(conPunto, &bien);
    }
    if (!bien || !std::isfinite(valor))
        return Fallo::NoValido;
    return valor;
}

float SieteCifras(float valor) {
    const double leido = QString::number(static_cast<double>(valor), 'g', Cifras).toDouble();
    // Near the end of the single range the digits may round beyond it.
    if (!(std::abs(leido) <= std::numeric_limits<float>::max()))
        return valor;
    return static_cast<float>(leido);
}

QString Coordenada(float valor) {
    return Regional().toString(static_cast<double>(valor), 'f', 2);
}

} // namespace Decimales
