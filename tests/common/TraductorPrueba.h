#pragma once

#include <QCoreApplication>
#include <QTranslator>

// A translation made by the test: every text of the program in brackets ("VISTAS" reads
// "[VISTAS]"), Qt's own and empty ones left alone. Installed for as long as it lives, so a text the
// program looks up while it stands shows it went through the translation system.
class TraductorPrueba : public QTranslator {
public:
    TraductorPrueba() { QCoreApplication::installTranslator(this); }
    ~TraductorPrueba() override { QCoreApplication::removeTranslator(this); }
    TraductorPrueba(const TraductorPrueba&) = delete;
    TraductorPrueba& operator=(const TraductorPrueba&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* fuente, const char* = nullptr,
                      int = -1) const override {
        if (contexto[0] == 'Q' || fuente[0] == '\0')
            return QString();
        return u'[' + QString::fromUtf8(fuente) + u']';
    }
};
