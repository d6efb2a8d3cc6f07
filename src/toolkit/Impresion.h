#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// The printer as the windows see it: each call is one whole job. A call answers false when the
// job could not be printed (no default printer, the job refused), so the window can tell the
// user and carry on with its next step.
class Impresora {
public:
    virtual ~Impresora() = default;
    // The image on one page, as large as the page allows with its proportions kept.
    virtual bool ImprimirImagen(const QImage& imagen) = 0;
    // The test page: "HolA;" as a line of text, a line from (100, 100) to (500, 500) twips of
    // the printable area in the pen's colour, then "Adios;" as the next line of text.
    virtual bool ImprimirPrueba() = 0;
};

// The system's default printer, looked up anew for every job.
class ImpresoraPredeterminada : public Impresora {
public:
    bool ImprimirImagen(const QImage& imagen) override;
    bool ImprimirPrueba() override;
};

// The image on one A4 page of a PDF document titled `titulo`, placed as the printer places it;
// nothing when the document could not be made.
std::optional<QByteArray> DocumentoPdf(const QImage& imagen, const QString& titulo);
