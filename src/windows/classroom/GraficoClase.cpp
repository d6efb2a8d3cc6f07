/*
 * Paints one bar per exercise of a TablaClase, split into pupils who were right at first, right
 * later or not yet right. paintEvent whitens the widget and hands over to Pintar, which works only
 * with the painter, area and table passed to it. The order of Partes binds the legend, the
 * segments and the colours that Color returns, so the three have to change together.
 */
#include "windows/classroom/GraficoClase.h"

#include "models/classroom/TablaClase.h"

#include <QPainter>
#include <array>

namespace {

// `texto` is kept untranslated and goes through tr when painted, since this table is built before
// a translator can be installed.
struct Parte {
    QColor color;
    const char* texto;
};
// Colours that stay apart for the commonest colour blindness, and in grey on paper.
const std::array<Parte, 3> Partes = {{
    {QColor(0, 114, 178), QT_TRANSLATE_NOOP("GraficoClase", "Correcto a la primera")},
    {QColor(86, 180, 233), QT_TRANSLATE_NOOP("GraficoClase", "Correcto después")},
    {QColor(230, 159, 0), QT_TRANSLATE_NOOP("GraficoClase", "Todavía no")},
}};

} // namespace

QColor GraficoClase::Color(TablaClase::Estado estado) {
    switch (estado) {
    case TablaClase::Estado::AlPrimero:
        return Partes[0].color;
    case TablaClase::Estado::Despues:
        return Partes[1].color;
    case TablaClase::Estado::Todavia:
        return Partes[2].color;
    // An exercise not attempted has no segment in the bars and gets an invalid QColor.
    case TablaClase::Estado::SinHacer:
        break;
    }
    return {};
}

GraficoClase::GraficoClase(const TablaClase& tabla, QWidget* padre)
    : QWidget(padre), tabla_(tabla) {
    setAccessibleName(tr("Gráfico de la clase"));
    setAccessibleDescription(tr("Por ejercicio, cuántos alumnos acertaron a la primera, después "
                                "o todavía no"));
    setMinimumWidth(260);
}

void GraficoClase::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    Pintar(pintor, rect(), tabla_);
}

void GraficoClase::Pintar(QPainter& pintor, const QRectF& donde, const TablaClase& tabla) {
    // Spacing follows the height of the painter's font, so the layout grows with the text.
    const QFontMetricsF letra(pintor.font());
    const double linea = letra.height();
    const double margen = linea / 2;
    double y = donde.top() + margen;
    // The legend above the bars.
    for (const Parte& parte : Partes) {
        pintor.fillRect(QRectF(donde.left() + margen, y + linea * 0.2, linea * 0.6, linea * 0.6),
                        parte.color);
        pintor.setPen(Qt::black);
        pintor.drawText(QPointF(donde.left() + margen + linea, y + letra.ascent()),
                        tr(parte.texto));
        y += linea;
    }
    y += margen;
    const int alumnos = tabla.Alumnos();
    // Ends here without pupils, since their number divides the widths below. The message uses the
    // black pen left by the legend.
    if (tabla.Ejercicios() == 0 || alumnos == 0) {
        pintor.drawText(QPointF(donde.left() + margen, y + letra.ascent()),
                        tr("Todavía no hay comprobaciones"));
        return;
    }
    const QList<TablaClase::Barra> barras = tabla.Grafico();
    // Every bar and its name fit in the height.
    const double paso = std::min(linea * 2.4, (donde.bottom() - y - margen) / barras.size());
    // What the name line leaves of the step, less a gap of 2. With a line of 20 and 310 of height
    // left, 5 bars get a step of 48 and are 26 high; 10 bars get 31 and 9.
    const double alto = std::max(2.0, paso - linea - 2);
    const double ancho = donde.width() - 2 * margen;
    for (int e = 0; e < barras.size(); ++e) {
        pintor.setPen(Qt::black);
        pintor.drawText(
            QRectF(donde.left() + margen, y, ancho, linea), Qt::AlignLeft,
            tabla.headerData(TablaClase::PrimerEjercicio + e, Qt::Horizontal, Qt::ToolTipRole)
                .toString());
        // Same order as Partes, because `p` indexes both.
        const std::array<int, 3> cuentas = {barras[e].alPrimero, barras[e].despues,
                                            barras[e].todavia};
        double x = donde.left() + margen;
        for (std::size_t p = 0; p < cuentas.size(); ++p) {
            // A share of the whole class: 5 of 20 pupils in a width of 300 take 75. Pupils in none
            // of the three counts leave the right end blank.
            const double w = ancho * cuentas[p] / alumnos;
            const QRectF trozo(x, y + linea, w, alto);
            pintor.fillRect(trozo, Partes[p].color);
            // The number is drawn only where it fits. With a line of 20, a bar 26 high can show it
            // and one 9 high cannot.
            if (cuentas[p] > 0 && letra.horizontalAdvance(QString::number(cuentas[p])) < w &&
                linea <= alto + 2) {
                // White reads better on the dark first colour, black on the two lighter ones.
                pintor.setPen(p == 0 ? Qt::white : Qt::black);
                pintor.drawText(trozo, Qt::AlignCenter, QString::number(cuentas[p]));
            }
            x += w;
        }
        y += paso;
    }
}
