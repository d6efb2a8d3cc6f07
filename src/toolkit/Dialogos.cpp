/*
 * Asks the user for messages, confirmations, typed answers and a file to save to, through modal Qt
 * dialogs. Each dialog lives on the stack of its call and takes the active window as parent, so
 * nothing is kept between calls. The choice of a file is written against the abstract interface,
 * so it runs alike over these dialogs or a substitute. Cancelling comes back as an empty string,
 * an empty list or false, which callers must test before using the answer.
 */
#include "toolkit/Dialogos.h"

#include "base/Mensajes.h"
#include "toolkit/Accesible.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <utility>

// With `nombre` "informe" and `extension` ".pdf" the dialog starts at "informe.pdf". An answer
// "copia" becomes "copia.pdf", "copia.PDF" stays as typed, and "copia.txt" becomes
// "copia.txt.pdf". The extension must carry its own dot. Nothing is created or written here.
QString FicheroParaGuardar(Dialogos& dialogos, const QString& titulo, const QString& nombre,
                           const QString& extension, const QString& filtro,
                           const QString& tituloPregunta) {
    QDir carpeta(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!carpeta.exists())
        carpeta = QDir::home();
    QString ruta = dialogos.GuardarComo(titulo, carpeta.filePath(nombre + extension), filtro);
    // This test comes before the extension is added: a cancelled answer would otherwise turn into
    // a file named just ".pdf".
    if (ruta.isEmpty())
        return {};
    if (!ruta.endsWith(extension, Qt::CaseInsensitive)) {
        ruta += extension;
        if (QFileInfo::exists(ruta) && !dialogos.Pregunta(tituloPregunta, Mensajes::YaExiste()))
            return {};
    }
    return ruta;
}

void DialogosQt::Mensaje(const QString& titulo, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok,
                     QApplication::activeWindow());
    caja.exec();
}

bool DialogosQt::Pregunta(const QString& titulo, const QString& texto) {
    QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                     QApplication::activeWindow());
    // Every question asks before something is overwritten or deleted: a reflex Enter or Escape
    // keeps it.
    caja.setDefaultButton(QMessageBox::No);
    caja.setEscapeButton(QMessageBox::No);
    // The icon says it is a question to one who sees it; Qt leaves its picture unnamed.
    if (auto* icono = caja.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icono->setAccessibleName(QCoreApplication::translate("Dialogos", "Pregunta"));
    // Closing the box without choosing counts as its escape button, so it gives false too.
    return caja.exec() == QMessageBox::Yes;
}

QString DialogosQt::Entrada(const QString& titulo, const QString& indicacion,
                            const QString& respuesta) {
    bool aceptada = false;
    const QString texto = QInputDialog::getText(QApplication::activeWindow(), titulo, indicacion,
                                                QLineEdit::Normal, respuesta, &aceptada);
    // An empty text that was accepted also passes isEmpty(), so a caller testing that treats it as
    // cancelled.
    return aceptada ? texto : QString();
}

QStringList DialogosQt::Formulario(const QString& titulo, const QString& texto,
                                   const QStringList& rotulos, const QStringList& respuestas) {
    QDialog dialogo(QApplication::activeWindow());
    dialogo.setWindowTitle(titulo);
    auto* forma = new QFormLayout(&dialogo);
    auto* explicacion = new QLabel(texto, &dialogo);
    explicacion->setWordWrap(true);
    forma->addRow(explicacion);
    QList<QLineEdit*> campos;
    for (qsizetype i = 0; i < rotulos.size(); ++i) {
        // value(i) gives an empty string past the end, so `respuestas` may be shorter than
        // `rotulos`; answers beyond the last label are ignored.
        auto* campo = new QLineEdit(respuestas.value(i), &dialogo);
        // Room for a full name.
        campo->setMinimumWidth(campo->fontMetrics().averageCharWidth() * 40);
        auto* rotulo = new QLabel(rotulos[i], &dialogo);
        // The buddy ties label and field: an "&" in the label makes a shortcut to the field, and a
        // screen reader can name the field by it.
        rotulo->setBuddy(campo);
        forma->addRow(rotulo, campo);
        campos.append(campo);
    }
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    forma->addRow(botones);
    QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    // The fields belong to `dialogo`, which is hidden but still alive here. Accepted, the list has
    // one entry for each label, even where a field was left blank.
    QStringList escritas;
    for (const QLineEdit* campo : campos)
        escritas.append(campo->text());
    return escritas;
}

QString DialogosQt::GuardarComo(const QString& titulo, const QString& propuesta,
                                const QString& filtro) {
    QFileDialog dialogo(QApplication::activeWindow(), titulo, propuesta, filtro);
    // In save mode a name that does not exist yet is accepted, and Qt by default asks before an
    // existing one is replaced.
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog leaves two of its lists unlabelled: each is named by the label beside it.
    // The platform's own dialog has neither.
    for (const auto& [rotulo, lista] :
         {std::pair{"lookInLabel", "lookInCombo"}, std::pair{"fileTypeLabel", "fileTypeCombo"}}) {
        auto* texto = dialogo.findChild<QLabel*>(QString::fromLatin1(rotulo));
        auto* desplegable = dialogo.findChild<QComboBox*>(QString::fromLatin1(lista));
        if (texto && desplegable) {
            texto->setBuddy(desplegable);
            // The "&" only marks the shortcut letter and would otherwise stay in the name:
            // "&Tipo:" is read as "Tipo:".
            Accesible::NombrarLista(*desplegable, QString(texto->text()).remove(u'&'), {});
        }
    }
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
}
