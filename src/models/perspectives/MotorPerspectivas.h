#pragma once

#include "base/SuperficieDibujo.h"
#include "models/perspectives/Figuras.h"

#include <QPoint>
#include <QString>
#include <QStringView>
#include <array>

// The step timer. Its ticks reach the engine through MotorPerspectivas::Tick.
class Temporizador {
public:
    virtual ~Temporizador() = default;
    // Ticks every `intervalo` milliseconds, counting afresh from now; an interval of 0 gives
    // no ticks.
    virtual void Iniciar(int intervalo) = 0;
    virtual void Detener() = 0;
    // Whether it ticks, and the interval it was last given.
    virtual bool Activo() const = 0;
    virtual int Intervalo() const = 0;
};

// The perspective animations: the chosen figure drawn one step per tick, with pausing and
// resuming, and the state of the commands that the window shows. The figures are drawn in
// pixels: at step 1 the engine sets the surface's scale to pixels.
class MotorPerspectivas {
public:
    MotorPerspectivas(SuperficieDibujo& superficie, Temporizador& temporizador);

    // Milliseconds per step for a time text: its leading number of seconds, with "." or ","
    // as the decimal point, times 1000 and rounded half to even. No number, or a negative one,
    // gives 0 (no ticks); more than the timer takes gives the longest interval it takes.
    static int Intervalo(QStringView texto);

    // The text of the time box, read afresh at every start and every resume.
    void FijarTiempo(const QString& texto) { tiempo_ = texto; }

    // The choice of figure n, 1..Figuras::Cantidad. A running timer keeps ticking, so the next tick
    // performs step 1 of the new figure at the same pace.
    void ElegirFigura(int n);
    // The start routine: EJECUTAR, and every tick after advancing the step. A timer that
    // already ticks at the interval of the time text goes on undisturbed, so the steps keep
    // their pace; one at another interval starts afresh at the new one.
    void Ejecutar();
    void Tick();
    // DETENER pauses; CONTINUAR resumes with the next step.
    void DetenerOContinuar();
    void Limpiar();

    int Figura() const { return figura_; }
    // The step last performed in this run; 0 before its first step.
    int Paso() const { return paso_; }
    // The base point of the figure, a quarter of the surface's size in pixels, set at step 1.
    float OrigenX() const { return origenX_; }
    float OrigenY() const { return origenY_; }
    bool EjecutarHabilitado() const { return ejecutarHabilitado_; }
    bool DetenerHabilitado() const { return detenerHabilitado_; }
    bool TiempoHabilitado() const { return tiempoHabilitado_; }
    QString TextoDetener() const;

private:
    // Performs step paso_ of figure n.
    void DibujarFigura(int n);
    void FinAnimacion();
    // The timer ticking at `intervalo`, undisturbed if it already does.
    void Armar(int intervalo);

    SuperficieDibujo& superficie_;
    Temporizador& temporizador_;
    QString tiempo_;
    int figura_ = 1;
    bool ejecutarHabilitado_ = true;
    bool detenerHabilitado_ = false;
    bool tiempoHabilitado_ = true;
    bool pausado_ = false;
    qint16 paso_ = 0;
    float origenX_ = 0;
    float origenY_ = 0;
    // The figure's points by label, placed at step 1.
    std::array<QPoint, Figuras::UltimaEtiqueta + 1> puntos_{};
};
