#pragma once

#include <QList>
#include <QString>

// The pupil's record of this session: every exercise checked, in the order it was first
// checked, with its checks and the one that first found it correct. It lives in memory only,
// for as long as the program runs.
class RegistroSesion {
public:
    struct Entrada {
        QString ejercicio;
        int intentos = 0; // checks made
        int acierto = 0;  // the check, counted from 1, that first said correct; 0 for none yet
        bool operator==(const Entrada&) const = default;
    };

    void Anotar(const QString& ejercicio, bool correcto);
    const QList<Entrada>& Entradas() const { return entradas_; }

private:
    QList<Entrada> entradas_;
};
