#include "toolkit/Impresion.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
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

// A wide picture goes on a landscape page, so that it fills as much of the sheet as it can.
QPageLayout::Orientation Orientacion(const QImage& imagen) {
    return imagen.width() > imagen.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The image as large as the page allows with its proportions kept, in the page's middle.
void Colocar(QPainter& pintor, const QImage& imagen) {
    const QRect pagina = pintor.viewport();
    QRect lugar(QPoint(), imagen.size().scaled(pagina.size(), Qt::KeepAspectRatio));
    lugar.moveCenter(pagina.center());
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawImage(lugar, imagen);
}

} // namespace

namespace {

// Whether there are sheets and each of them is a picture.
bool Validas(const QList<QImage>& hojas) {
    return !hojas.isEmpty() &&
           std::none_of(hojas.begin(), hojas.end(), [](const QImage& h) { return h.isNull(); });
}

// The sheets a page each, in order; false when the device would not take a new page.
bool Paginas(QPagedPaintDevice& dispositivo, QPainter& pintor, const QList<QImage>& hojas) {
    for (qsizetype i = 0; i < hojas.size(); ++i) {
        if (i > 0 && !dispositivo.newPage())
            return false;
        Colocar(pintor, hojas[i]);
    }
    return true;
}

} // namespace

bool ImpresoraPredeterminada::ImprimirHojas(const QList<QImage>& hojas) {
    if (!Validas(hojas))
        return false;
    bool todas = false;
    const bool impreso =
        Trabajo(Orientacion(hojas.first()), [&](QPrinter& impresora, QPainter& pintor) {
            todas = Paginas(impresora, pintor, hojas);
        });
    return impreso && todas;
}

std::optional<QByteArray> DocumentoPdf(const QList<QImage>& hojas, const QString& titulo) {
    if (!Validas(hojas))
        return std::nullopt;
    // Made in memory, so that it reaches a file whole or not at all.
    QBuffer documento;
    documento.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&documento);
        pdf.setTitle(titulo);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), Orientacion(hojas.first()),
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter pintor;
        if (!pintor.begin(&pdf) || !Paginas(pdf, pintor, hojas) || !pintor.end())
            return std::nullopt;
    }
    return documento.data();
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
        //: The first line of the printer's test page.
        linea(QCoreApplication::translate("Impresion", "HolA;"));
        pintor.drawLine(QPointF(100, 100) * puntosPorTwip, QPointF(500, 500) * puntosPorTwip);
        //: The last line of the printer's test page.
        linea(QCoreApplication::translate("Impresion", "Adios;"));
    });
}
