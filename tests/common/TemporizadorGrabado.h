#pragma once

#include "models/perspectives/MotorPerspectivas.h"

// A timer that only notes how it was set, so a test gives every tick itself.
class TemporizadorGrabado : public Temporizador {
public:
    // Whether it ticks, at what interval, and how many times it was started counting afresh.
    bool activo = false;
    int intervalo = 0;
    int arranques = 0;
    void Iniciar(int ms) override {
        activo = ms > 0;
        intervalo = ms;
        ++arranques;
    }
    void Detener() override { activo = false; }
    bool Activo() const override { return activo; }
    int Intervalo() const override { return intervalo; }
};
