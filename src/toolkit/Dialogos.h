#pragma once

#include <QString>
#include <QStringList>

// The modal dialogs every window uses, so that tests can answer them.
class Dialogos {
public:
    virtual ~Dialogos() = default;
    // A message with an "OK" button.
    virtual void Mensaje(const QString& titulo, const QString& texto) = 0;
    // A "Yes"/"No" question before something is overwritten or deleted; true for "Yes". "No"
    // is the default: Enter and Escape answer it.
    virtual bool Pregunta(const QString& titulo, const QString& texto) = 0;
    // An input box; cancelling gives an empty answer.
    virtual QString Entrada(const QString& titulo, const QString& indicacion,
                            const QString& respuesta) = 0;
    // A form of a few lines to fill in, each with its label and the answer it starts with;
    // the answers in their order, or none when it is cancelled.
    virtual QStringList Formulario(const QString& titulo, const QString& texto,
                                   const QStringList& rotulos, const QStringList& respuestas) = 0;
    // The platform's dialog that chooses a file to write, starting at `propuesta`, showing the
    // files of `filtro` ("PDF (*.pdf)"); cancelling gives an empty answer.
    virtual QString GuardarComo(const QString& titulo, const QString& propuesta,
                                const QString& filtro) = 0;
};

// A file to write, chosen through GuardarComo starting at `nombre` + `extension` in the user's
// documents folder (their home without one): the extension is added when the answer lacks it,
// and then, as the dialog asked only about the name typed, an existing file is replaced only
// after a question titled `tituloPregunta`. Empty when cancelled or not to be replaced.
QString FicheroParaGuardar(Dialogos& dialogos, const QString& titulo, const QString& nombre,
                           const QString& extension, const QString& filtro,
                           const QString& tituloPregunta);

// The real dialogs, raised over the application's active window.
class DialogosQt : public Dialogos {
public:
    void Mensaje(const QString& titulo, const QString& texto) override;
    bool Pregunta(const QString& titulo, const QString& texto) override;
    QString Entrada(const QString& titulo, const QString& indicacion,
                    const QString& respuesta) override;
    QStringList Formulario(const QString& titulo, const QString& texto, const QStringList& rotulos,
                           const QStringList& respuestas) override;
    QString GuardarComo(const QString& titulo, const QString& propuesta,
                        const QString& filtro) override;
};
