#pragma once

#include "perspectives/MotorPerspectivas.h"

// A timer that only notes how it was set, so a test gives every tick itself.
class TemporizadorGrabado : public Temporizador {
public:
    bool activo = false;
    int intervalo = 0;
    void Iniciar(int ms) override {
        activo = true;
        intervalo = ms;
    }
    void Detener() override { activo = false; }
};
