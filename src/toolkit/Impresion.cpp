#include "toolkit/Impresion.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <functional>

namespace {

// Runs one job on the default printer: the drawing gets a painter on the printable area.
// The job counts as printed only when the printer took every step.
bool Trabajo(QPageLayout::Orientation orientacion,
             const std::function<void(QPrinter&, QPainter&)>& dibujar) {
    // A stopped queue would hold the job without printing it.
    const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
    if (predeterminada.isNull() || predeterminada.state() == QPrinter::Error)
        return false;
    QPrinter impresora(predeterminada, QPrinter::HighResolution);
    if (!impresora.isValid())
        return false;
    impresora.setPageOrientation(orientacion);
    // The job's name in the queue, and the name of the file a PDF queue writes.
    impresora.setDocName(QCoreApplication::applicationName());
    QPainter pintor;
    if (!pintor.begin(&impresora))
        return false;
    dibujar(impresora, pintor);
    return pintor.end() && impresora.printerState() != QPrinter::Error;
}

} // namespace

bool ImpresoraPredeterminada::ImprimirImagen(const QImage& imagen) {
    if (imagen.isNull())
        return false;
    // A wide picture goes on a landscape page, so that it fills as much of the sheet as it can.
    const auto orientacion =
        imagen.width() > imagen.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return Trabajo(orientacion, [&](QPrinter&, QPainter& pintor) {
        const QRect pagina = pintor.viewport();
        QRect lugar(QPoint(), imagen.size().scaled(pagina.size(), Qt::KeepAspectRatio));
        lugar.moveCenter(pagina.center());
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.drawImage(lugar, imagen);
    });
}

bool ImpresoraPredeterminada::ImprimirPrueba() {
    return Trabajo(QPageLayout::Portrait, [](QPrinter& impresora, QPainter& pintor) {
        const double puntosPorTwip = impresora.resolution() / 1440.0;
        const QFontMetrics medidas(pintor.font(), &impresora);
        int renglon = 0;
        const auto linea = [&](const QString& texto) {
            pintor.drawText(0, renglon + medidas.ascent(), texto);
            renglon += medidas.lineSpacing();
        };
        linea(QStringLiteral("HolA;"));
        pintor.drawLine(QPointF(100, 100) * puntosPorTwip, QPointF(500, 500) * puntosPorTwip);
        linea(QStringLiteral("Adios;"));
    });
}
