/*
 * Adapts a QTimer to the engine's timer interface, handing each timeout to the callback given at
 * construction; an interval of 0 leaves it stopped.
 */
#pragma once

#include "models/perspectives/MotorPerspectivas.h"

#include <QTimer>
#include <functional>

// The step timer on the user-interface thread's event loop.
class TemporizadorQt : public Temporizador {
public:
    explicit TemporizadorQt(std::function<void()> alVencer);

    void Iniciar(int intervalo) override;
    void Detener() override;

    bool Activo() const override { return timer_.isActive(); }
    int Intervalo() const override { return timer_.interval(); }

private:
    QTimer timer_;
};
