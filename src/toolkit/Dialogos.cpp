#include "toolkit/Dialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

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
    return caja.exec() == QMessageBox::Yes;
}

QString DialogosQt::Entrada(const QString& titulo, const QString& indicacion,
                            const QString& respuesta) {
    bool aceptada = false;
    const QString texto = QInputDialog::getText(QApplication::activeWindow(), titulo, indicacion,
                                                QLineEdit::Normal, respuesta, &aceptada);
    return aceptada ? texto : QString();
}

QString DialogosQt::GuardarComo(const QString& titulo, const QString& propuesta,
                                const QString& filtro) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, propuesta, filtro);
}
