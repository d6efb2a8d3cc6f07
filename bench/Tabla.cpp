/*
 * Condenses the runs of each measured figure into a median and its extremes, judges them against a
 * goal and lays the rows out as plain text. Resumir is the base of the cells, the ratios and the
 * verdicts, so they rest on the same summaries. Tabla collects every cell as text before it pads,
 * because a column's width is known only after the last row. Nothing is kept between calls.
 */
#include "Tabla.h"

#include <algorithm>
#include <cmath>

// The list is taken by value because it gets sorted; the caller's copy keeps its run order, which
// RazonesPares needs to pair runs by index. An empty list gives zeros.
Resumen Resumir(std::vector<double> valores) {
    if (valores.empty())
        return {};
    std::sort(valores.begin(), valores.end());
    const std::size_t n = valores.size();
    // An even count averages the two middle values: 1, 2, 4, 9 gives (2 + 4) / 2 = 3, while 1, 2,
    // 9 gives 2.
    const double mediana = n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
    return {mediana, valores.front(), valores.back()};
}

namespace {

double RazonMedianas(const Fila& f) {
    const double desnudo = Resumir(f.desnudo).mediana;
    // A bare median of zero, which an empty list also gives, yields 0 instead of a division by
    // zero.
    return desnudo > 0 ? Resumir(f.kaldovia).mediana / desnudo : 0;
}

// The ratio of each run to the bare run next to it.
Resumen RazonesPares(const Fila& f) {
    std::vector<double> razones;
    // Runs beyond the shorter list are ignored, and a pair whose bare value is not positive is
    // dropped, so the range may rest on fewer runs than the medians.
    for (std::size_t i = 0; i < std::min(f.kaldovia.size(), f.desnudo.size()); ++i)
        if (f.desnudo[i] > 0)
            razones.push_back(f.kaldovia[i] / f.desnudo[i]);
    return Resumir(std::move(razones));
}

QString Numero(double valor) {
    const double a = std::abs(valor);
    // Larger values get fewer decimals, to keep about three digits: 123.4 becomes "123", 12.34
    // "12.3", 1.234 "1.23" and 0.1234 "0.123".
    const int decimales = a >= 100 ? 0 : a >= 10 ? 1 : a >= 1 ? 2 : 3;
    return QString::number(valor, 'f', decimales);
}

QString Valores(const std::vector<double>& valores, const QString& unidad) {
    if (valores.empty())
        return QStringLiteral("-");
    const Resumen r = Resumir(valores);
    return QStringLiteral("%1 %2 (%3-%4)")
        .arg(Numero(r.mediana), unidad, Numero(r.minimo), Numero(r.maximo));
}

QString TextoObjetivo(const Fila& f) {
    const Objetivo& o = f.objetivo;
    const QString signo = o.estricto ? QStringLiteral("<") : QStringLiteral("<=");
    const QString cual = o.peorCaso ? QStringLiteral("max ") : QString();
    switch (o.tipo) {
    case Objetivo::Tipo::Ninguno:
        return QStringLiteral("-");
    case Objetivo::Tipo::Razon:
        // A worst-case limit of 1.1 reads "max <= 1.10 x bare".
        return QStringLiteral("%1%2 %3 x bare").arg(cual, signo, Numero(o.limite));
    case Objetivo::Tipo::Absoluto:
        return QStringLiteral("%1%2 %3 %4").arg(cual, signo, Numero(o.limite), f.unidad);
    }
    return {};
}

QString Ajustar(const QString& texto, qsizetype ancho) {
    return texto.leftJustified(ancho, u' ');
}

} // namespace

bool Cumple(const Fila& f) {
    const Objetivo& o = f.objetivo;
    if (o.tipo == Objetivo::Tipo::Ninguno || f.kaldovia.empty())
        return true;
    double valor = 0;
    // The worst ratio is the largest of the pairs, not a ratio of maxima: 10, 12 against 5, 10
    // gives pairs 2 and 1.2, so 2 is judged, where the medians give 11 / 7.5, about 1.47.
    if (o.tipo == Objetivo::Tipo::Razon)
        valor = o.peorCaso ? RazonesPares(f).maximo : RazonMedianas(f);
    else
        valor = o.peorCaso ? Resumir(f.kaldovia).maximo : Resumir(f.kaldovia).mediana;
    return o.estricto ? valor < o.limite : valor <= o.limite;
}

QString Tabla(const std::vector<Fila>& filas, const QStringList& notas) {
    // The header fixes the number of columns: the widths are sized from it and indexed unchecked,
    // so no row may have more cells.
    const QStringList cabecera = {QStringLiteral("Measure"),
                                  QStringLiteral("KALDOVIA median (min-max)"),
                                  QStringLiteral("bare Qt median (min-max)"),
                                  QStringLiteral("ratio"),
                                  QStringLiteral("pairs min-max"),
                                  QStringLiteral("goal"),
                                  QStringLiteral("")};
    std::vector<QStringList> lineas{cabecera};
    for (const Fila& f : filas) {
        // An unmeasured row still shows its goal but gets no verdict.
        if (!f.falta.isEmpty()) {
            lineas.push_back({f.medida,
                              QStringLiteral("not measured: ") + f.falta,
                              {},
                              {},
                              {},
                              TextoObjetivo(f),
                              {}});
            continue;
        }
        const Resumen pares = RazonesPares(f);
        const bool conRazon = Resumir(f.desnudo).mediana > 0;
        const bool conObjetivo = f.objetivo.tipo != Objetivo::Tipo::Ninguno;
        lineas.push_back(
            {f.medida, Valores(f.kaldovia, f.unidad), Valores(f.desnudo, f.unidad),
             conRazon ? Numero(RazonMedianas(f)) : QStringLiteral("-"),
             conRazon ? QStringLiteral("%1-%2").arg(Numero(pares.minimo), Numero(pares.maximo))
                      : QStringLiteral("-"),
             TextoObjetivo(f),
             conObjetivo ? (Cumple(f) ? QStringLiteral("met") : QStringLiteral("MISSED"))
                         : QString()});
    }
    std::vector<qsizetype> anchos(cabecera.size(), 0);
    for (const QStringList& l : lineas)
        for (qsizetype i = 0; i < l.size(); ++i)
            anchos[std::size_t(i)] = std::max(anchos[std::size_t(i)], l[i].size());
    QString texto;
    for (std::size_t n = 0; n < lineas.size(); ++n) {
        QStringList celdas;
        for (qsizetype i = 0; i < lineas[n].size(); ++i)
            celdas << Ajustar(lineas[n][i], anchos[std::size_t(i)]);
        texto += celdas.join(QStringLiteral("  ")).trimmed() + u'\n';
        if (n == 0) {
            qsizetype total = 0;
            for (const qsizetype a : anchos)
                total += a + 2;
            // Each width was added with its two-space gap, and the last column has none: widths 5
            // and 8 give 7 + 10 - 2 = 15 dashes.
            texto += QString(total - 2, u'-') + u'\n';
        }
    }
    for (const QString& nota : notas)
        texto += QStringLiteral("* ") + nota + u'\n';
    return texto;
}
