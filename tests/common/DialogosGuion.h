#pragma once

#include "toolkit/Dialogos.h"

#include <QList>
#include <QQueue>
#include <QString>

// Dialogs for tests: records what was asked and answers from queues. An unqueued question is
// answered "No" and an unqueued input box is cancelled, so a missing answer never says yes.
class DialogosGuion : public Dialogos {
public:
    struct Visto {
        QString tipo; // "mensaje", "pregunta", "entrada", "formulario" or "guardar"
        QString titulo;
        QString texto;
    };

    QList<Visto> vistos;
    QQueue<bool> respuestas;
    QQueue<QString> entradas;
    QQueue<QStringList> formularios; // answers of forms, which are cancelled when none is left
    QQueue<QString> ficheros; // answers of the save dialog, which is cancelled when none is left

    void Mensaje(const QString& titulo, const QString& texto) override {
        vistos.append({QStringLiteral("mensaje"), titulo, texto});
    }
    bool Pregunta(const QString& titulo, const QString& texto) override {
        vistos.append({QStringLiteral("pregunta"), titulo, texto});
        return !respuestas.isEmpty() && respuestas.dequeue();
    }
    QString Entrada(const QString& titulo, const QString& indicacion,
                    const QString& respuesta) override {
        vistos.append({QStringLiteral("entrada"), titulo, indicacion});
        Q_UNUSED(respuesta);
        return entradas.isEmpty() ? QString() : entradas.dequeue();
    }

    QStringList Formulario(const QString& titulo, const QString& texto, const QStringList& rotulos,
                           const QStringList& respuestas) override {
        vistos.append({QStringLiteral("formulario"), titulo, texto});
        Q_UNUSED(rotulos);
        propuestas.append(respuestas);
        return formularios.isEmpty() ? QStringList() : formularios.dequeue();
    }
    QList<QStringList> propuestas; // what each form started with

    QString GuardarComo(const QString& titulo, const QString& propuesta,
                        const QString& filtro) override {
        vistos.append({QStringLiteral("guardar"), titulo, propuesta});
        Q_UNUSED(filtro);
        return ficheros.isEmpty() ? QString() : ficheros.dequeue();
    }

    // The texts of the messages shown, in order.
    QStringList Mensajes() const {
        QStringList textos;
        for (const Visto& v : vistos)
            if (v.tipo == u"mensaje")
                textos.append(v.texto);
        return textos;
    }
};
