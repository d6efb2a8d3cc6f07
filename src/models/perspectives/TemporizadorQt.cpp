#include "models/perspectives/TemporizadorQt.h"

TemporizadorQt::TemporizadorQt(std::function<void()> alVencer) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(alVencer));
}

void TemporizadorQt::Iniciar(int intervalo) {
    // A QTimer of 0 ms would fire at every turn of the event loop; here 0 means no ticks.
    timer_.setInterval(intervalo);
    if (intervalo > 0)
        timer_.start();
    else
        timer_.stop();
}

void TemporizadorQt::Detener() {
    timer_.stop();
}
