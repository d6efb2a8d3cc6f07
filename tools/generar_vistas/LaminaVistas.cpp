/*
 * Draws three projected views of a solid on one image at a shared scale. Solidos::Vista gives the
 * strokes of each view in the solid's units; Extension measures them, and the layout turns the
 * measures into a scale and an origin for each view. Dibujar and the labels both map points as
 * origin plus point times scale, so the two must change together.
 */
#include "generar_vistas/LaminaVistas.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

// Normalizing matters because a stroke running left or up would give a rectangle of negative size.
// The null rectangle at the start adds nothing to the union, so the origin is not drawn into the
// extent.
QRectF Extension(const std::vector<Solidos::Trazo>& trazos) {
    QRectF extension;
    for (const Solidos::Trazo& t : trazos)
        extension |= QRectF(t.linea.p1(), t.linea.p2()).normalized();
    return extension;
}

// The points are scaled here rather than through the painter, so the pens stay 1 and 2 pixels wide
// at any scale.
void Dibujar(QPainter& pintor, const std::vector<Solidos::Trazo>& trazos, double escala,
             QPointF origen) {
    QPen oculta(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
    oculta.setDashPattern({4, 2.5});
    const QPen visible(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // Hidden edges first, so that a visible edge on the same line covers them.
    for (const bool ocultas : {true, false}) {
        pintor.setPen(ocultas ? oculta : visible);
        for (const Solidos::Trazo& t : trazos)
            if (t.oculta == ocultas)
                pintor.drawLine(
                    QLineF(origen + t.linea.p1() * escala, origen + t.linea.p2() * escala));
    }
}

} // namespace

QImage LaminaVistas(const Solidos::Solido& solido, QSize tamano) {
    QImage lamina(tamano, QImage::Format_RGB32);
    lamina.fill(Qt::white);
    QPainter pintor(&lamina);
    pintor.setRenderHint(QPainter::Antialiasing);
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPixelSize(9);
    letra.setBold(true);
    pintor.setFont(letra);
    const QFontMetricsF medidas(letra);

    const std::vector<Solidos::Trazo> alzado = Solidos::Vista(solido, Solidos::Alzado);
    const std::vector<Solidos::Trazo> planta = Solidos::Vista(solido, Solidos::Planta);
    const std::vector<Solidos::Trazo> perfil = Solidos::Vista(solido, Solidos::Perfil);
    const QRectF a = Extension(alzado), p = Extension(planta), l = Extension(perfil);

    // Margins, the gap between the views and the row of each label, in pixels.
    constexpr double margen = 8, separacion = 14;
    const double rotulo = medidas.height() + 3;
    // The tighter direction sets the scale. Two views 200 units wide on a sheet 430 pixels wide
    // allow (430 - 16 - 14) / 400 = 1 pixel per unit across.
    const double escala = std::min(
        (tamano.width() - 2 * margen - separacion) / (a.width() + l.width()),
        (tamano.height() - 2 * margen - separacion - 2 * rotulo) / (a.height() + p.height()));
    const double ancho = (a.width() + l.width()) * escala + separacion;
    const double alto = (a.height() + p.height()) * escala + separacion + 2 * rotulo;
    const QPointF esquina((tamano.width() - ancho) / 2, (tamano.height() - alto) / 2);

    // The views line up: the planta under the alzado, the perfil level with it.
    const QPointF sitioAlzado = esquina - a.topLeft() * escala;
    // Takes the alzado's origin in x, not the planta's own left edge, so equal x coordinates stay
    // on one vertical even if the extents differ. The perfil shares the origin in y likewise.
    const QPointF sitioPlanta =
        QPointF(sitioAlzado.x(), esquina.y() + a.height() * escala + rotulo + separacion) -
        QPointF(0, p.top() * escala);
    const QPointF sitioPerfil(esquina.x() + a.width() * escala + separacion - l.left() * escala,
                              sitioAlzado.y());
    Dibujar(pintor, alzado, escala, sitioAlzado);
    Dibujar(pintor, planta, escala, sitioPlanta);
    Dibujar(pintor, perfil, escala, sitioPerfil);

    const auto rotular = [&](const QString& texto, const QRectF& extension, QPointF sitio) {
        const QRectF vista(sitio + extension.topLeft() * escala, extension.size() * escala);
        pintor.setPen(Qt::black);
        // The 40 extra pixels on each side give a label wider than its view room while keeping it
        // centred.
        pintor.drawText(QRectF(vista.left() - 40, vista.bottom() + 2, vista.width() + 80, rotulo),
                        Qt::AlignHCenter | Qt::AlignTop, texto);
    };
    rotular(QCoreApplication::translate("LaminaVistas", "ALZADO"), a, sitioAlzado);
    rotular(QCoreApplication::translate("LaminaVistas", "PLANTA"), p, sitioPlanta);
    rotular(QCoreApplication::translate("LaminaVistas", "PERFIL"), l, sitioPerfil);
    return lamina;
}
