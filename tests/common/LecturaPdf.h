#pragma once

#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reading back the PDF files the program writes or the test print queue makes, with poppler's
// tools (pdfinfo, pdftotext): tests that need them skip without them.
namespace LecturaPdf {

// What the program wrote on its standard output; empty when it failed or did not end in time.
inline QString Salida(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0)
        return QString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The document's number of pages; -1 when it cannot be read (yet).
inline int Paginas(const QString& pdf) {
    const auto paginas = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                            QRegularExpression::MultilineOption)
                             .match(Salida(QStringLiteral("pdfinfo"), {pdf}));
    return paginas.hasMatch() ? paginas.captured(1).toInt() : -1;
}

// The texts of each page, in their compatibility form, so that the font's ligatures read as
// their letters.
inline QStringList Textos(const QString& pdf) {
    QStringList paginas = Salida(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                              .normalized(QString::NormalizationForm_KC)
                              .split(u'\f');
    paginas.removeLast(); // after the last page's end
    return paginas;
}

// Why a test cannot print on the private PDF queue that scripts/test starts, whose files land in
// KALDOVIA_PDF_DIR; empty when it can.
inline QString SinCola() {
    if (qEnvironmentVariableIsEmpty("KALDOVIA_PDF_DIR"))
        return QStringLiteral("KALDOVIA_PDF_DIR is not set: no PDF queue was started for this "
                              "run (scripts/test starts one when CUPS can run).");
    if (QPrinterInfo::defaultPrinter().printerName() != u"KaldoviaPDF")
        return QStringLiteral("The default printer is not the PDF queue KaldoviaPDF.");
    return QString();
}

// The PDF files the PDF queue has written so far.
inline QStringList Pdfs(const QString& carpeta) {
    return QDir(carpeta).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// The one PDF that is in the folder and not in `antes`; empty while there is none.
inline QString Nuevo(const QString& carpeta, const QStringList& antes) {
    QStringList nuevos = Pdfs(carpeta);
    for (const QString& viejo : antes)
        nuevos.removeAll(viejo);
    return nuevos.size() == 1 ? QDir(carpeta).filePath(nuevos.first()) : QString();
}

// Pages of that new PDF; -1 while there is none or it cannot be read yet (the queue may still
// be writing it).
inline int PaginasDelNuevo(const QString& carpeta, const QStringList& antes) {
    const QString nuevo = Nuevo(carpeta, antes);
    return nuevo.isEmpty() ? -1 : Paginas(nuevo);
}

} // namespace LecturaPdf
