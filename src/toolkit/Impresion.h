#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <optional>

// The printer as the windows see it: each call is one whole job. A call answers false when the
// job could not be printed (no default printer, the job refused), so the window can tell the
// user and carry on with its next step.
class Impresora {
public:
    virtual ~Impresora() = default;
    // Each image on a page of its own, in one job, as large as the page allows with its
    // proportions kept.
    virtual bool ImprimirHojas(const QList<QImage>& hojas) = 0;
    bool ImprimirImagen(const QImage& imagen) { return ImprimirHojas({imagen}); }
    // The test page: "HolA;" as a line of text, a line from (100, 100) to (500, 500) twips of
    // the printable area in the pen's colour, then "Adios;" as the next line of text.
    virtual bool ImprimirPrueba() = 0;
};

// The system's default printer, looked up anew for every job.
class ImpresoraPredeterminada : public Impresora {
public:
    bool ImprimirHojas(const QList<QImage>& hojas) override;
    bool ImprimirPrueba() override;
};

// Each image on an A4 page of a PDF document titled `titulo`, placed as the printer places it;
// nothing when the document could not be made.
std::optional<QByteArray> DocumentoPdf(const QList<QImage>& hojas, const QString& titulo);
