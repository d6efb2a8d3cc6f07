#pragma once

#include <QByteArray>
#include <QList>
#include <QPicture>
#include <functional>
#include <optional>

class Dialogos;
class QImage;
class QWidget;

// A sheet to print: what was painted on it, kept as painting commands, so that its lines and
// texts reach the paper and the PDF as lines and text at any size. Its bounding rectangle is the
// sheet.
using Hoja = QPicture;

// The widget as it paints itself now, children and all, as a sheet of its size.
Hoja HojaDe(QWidget& widget);
// The sheet painted on white at its own size.
QImage ImagenDe(const Hoja& hoja);

// The printer as the windows see it: each call is one whole job. A call answers false when the
// job could not be printed (no default printer, the job refused), so the window can tell the
// user and carry on with its next step.
class Impresora {
public:
    virtual ~Impresora() = default;
    // Each sheet on a page of its own, in one job, as large as the page allows with its
    // proportions kept.
    virtual bool ImprimirHojas(const QList<Hoja>& hojas) = 0;
    // The test page: "HolA;" as a line of text, a line from (100, 100) to (500, 500) twips of
    // the printable area in the pen's colour, then "Adios;" as the next line of text.
    virtual bool ImprimirPrueba() = 0;
};

// The system's default printer, looked up anew for every job.
class ImpresoraPredeterminada : public Impresora {
public:
    bool ImprimirHojas(const QList<Hoja>& hojas) override;
    bool ImprimirPrueba() override;
};

// Each sheet on an A4 page of a PDF document titled `titulo`, placed as the printer places it;
// nothing when the document could not be made.
std::optional<QByteArray> DocumentoPdf(const QList<Hoja>& hojas, const QString& titulo);

// "Guardar PDF": asks where to write the PDF (FicheroParaGuardar, proposing `nombre`, any
// question titled `tituloPregunta`), then writes there, whole or not at all, a document titled
// `titulo` of the sheets `hojas` makes (nothing when they could not be made: the user has been
// told why). The path of the file that could not be written, for the window to say so; nothing
// when it was written or the user went back.
std::optional<QString> GuardarPdf(Dialogos& dialogos, const QString& nombre,
                                  const QString& tituloPregunta, const QString& titulo,
                                  const std::function<std::optional<QList<Hoja>>()>& hojas);
