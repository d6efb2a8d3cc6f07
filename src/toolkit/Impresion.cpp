#include "toolkit/Impresion.h"

#include "base/TextoFichero.h"
#include "toolkit/Dialogos.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <functional>

Hoja HojaDe(QWidget& widget) {
    Hoja hoja;
    QPainter pintor(&hoja);
    widget.render(&pintor);
    pintor.end();
    hoja.setBoundingRect(widget.rect());
    return hoja;
}

QImage ImagenDe(const Hoja& hoja) {
    QImage imagen(hoja.boundingRect().size(), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.drawPicture(-hoja.boundingRect().topLeft(), hoja);
    return imagen;
}

namespace {

// A sheet keeps its texts in the sizes of the screen it was painted for: played on a device of
// another resolution they would come out larger or smaller than its lines. So paper and PDF are
// given the sheets' resolution, and the painter's scale fits the sheet to the page.
int Resolucion() {
    return Hoja().logicalDpiX();
}

// Runs one job on the default printer: the drawing gets a painter on the printable area.
// The job counts as printed only when the printer took every step.
bool Trabajo(QPageLayout::Orientation orientacion,
             const std::function<void(QPrinter&, QPainter&)>& dibujar) {
    // A stopped queue would hold the job without printing it.
    const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
    if (predeterminada.isNull() || predeterminada.state() == QPrinter::Error)
        return false;
    QPrinter impresora(predeterminada);
    if (!impresora.isValid())
        return false;
    impresora.setResolution(Resolucion());
    impresora.setPageOrientation(orientacion);
    // The job's name in the queue, and the name of the file a PDF queue writes.
    impresora.setDocName(QCoreApplication::applicationName());
    QPainter pintor;
    if (!pintor.begin(&impresora))
        return false;
    dibujar(impresora, pintor);
    return pintor.end() && impresora.printerState() != QPrinter::Error;
}

// A wide sheet goes on a landscape page, so that it fills as much of the paper as it can.
QPageLayout::Orientation Orientacion(const Hoja& hoja) {
    const QRect caja = hoja.boundingRect();
    return caja.width() > caja.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The sheet as large as the page allows with its proportions kept, in the page's middle.
void Colocar(QPainter& pintor, const Hoja& hoja) {
    const QRect pagina = pintor.viewport();
    const QRect caja = hoja.boundingRect();
    QRectF lugar(QPointF(), QSizeF(caja.size()).scaled(pagina.size(), Qt::KeepAspectRatio));
    lugar.moveCenter(QRectF(pagina).center());
    pintor.save();
    pintor.translate(lugar.topLeft());
    pintor.scale(lugar.width() / caja.width(), lugar.height() / caja.height());
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawPicture(-caja.topLeft(), hoja);
    pintor.restore();
}

// Whether there are sheets and each of them has a size.
bool Validas(const QList<Hoja>& hojas) {
    return !hojas.isEmpty() && std::none_of(hojas.begin(), hojas.end(), [](const Hoja& h) {
        return h.boundingRect().isEmpty();
    });
}

// The sheets a page each, in order; false when the device would not take a new page.
bool Paginas(QPagedPaintDevice& dispositivo, QPainter& pintor, const QList<Hoja>& hojas) {
    for (qsizetype i = 0; i < hojas.size(); ++i) {
        if (i > 0 && !dispositivo.newPage())
            return false;
        Colocar(pintor, hojas[i]);
    }
    return true;
}

} // namespace

bool ImpresoraPredeterminada::ImprimirHojas(const QList<Hoja>& hojas) {
    if (!Validas(hojas))
        return false;
    bool todas = false;
    const bool impreso =
        Trabajo(Orientacion(hojas.first()), [&](QPrinter& impresora, QPainter& pintor) {
            todas = Paginas(impresora, pintor, hojas);
        });
    return impreso && todas;
}

std::optional<QByteArray> DocumentoPdf(const QList<Hoja>& hojas, const QString& titulo) {
    if (!Validas(hojas))
        return std::nullopt;
    // Made in memory, so that it reaches a file whole or not at all.
    QBuffer documento;
    documento.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&documento);
        pdf.setTitle(titulo);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setResolution(Resolucion());
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), Orientacion(hojas.first()),
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter pintor;
        if (!pintor.begin(&pdf) || !Paginas(pdf, pintor, hojas) || !pintor.end())
            return std::nullopt;
    }
    return documento.data();
}

std::optional<QString> GuardarPdf(Dialogos& dialogos, const QString& nombre,
                                  const QString& tituloPregunta, const QString& titulo,
                                  const std::function<std::optional<QList<Hoja>>()>& hojas) {
    const QString ruta =
        FicheroParaGuardar(dialogos, QCoreApplication::translate("Impresion", "Guardar PDF"),
                           nombre, QStringLiteral(".pdf"),
                           QCoreApplication::translate("Impresion", "PDF (*.pdf)"), tituloPregunta);
    if (ruta.isEmpty())
        return std::nullopt;
    const std::optional<QList<Hoja>> hechas = hojas();
    if (!hechas)
        return std::nullopt;
    const std::optional<QByteArray> documento = DocumentoPdf(*hechas, titulo);
    if (documento && TextoFichero::EscribirBytes(ruta, *documento))
        return std::nullopt;
    return ruta;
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
