#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringView>
#include <array>

// Where the figures are drawn: a surface that keeps what is drawn on it, in pixels, origin at
// its top left corner.
class SuperficieDibujo {
public:
    virtual ~SuperficieDibujo() = default;
    // Fills the whole surface with its background colour.
    virtual void Limpiar() = 0;
    virtual QSize Tamano() const = 0;
    virtual void GrosorPluma(int pixeles) = 0;
    // A solid line in the foreground colour with the current pen.
    virtual void Linea(QPoint desde, QPoint hasta) = 0;
};

// The step timer. Its ticks reach the engine through MotorPerspectivas::Tick.
class Temporizador {
public:
    virtual ~Temporizador() = default;
    // Ticks every `intervalo` milliseconds from now on; an interval of 0 gives no ticks.
    virtual void Iniciar(int intervalo) = 0;
    virtual void Detener() = 0;
};

// The perspective animations: the chosen figure drawn one step per tick, with pausing and
// resuming, and the state of the commands that the window shows.
class MotorPerspectivas {
public:
    MotorPerspectivas(SuperficieDibujo& superficie, Temporizador& temporizador);

    // Milliseconds per step for a time text: its leading number of seconds, with "." or ","
    // as the decimal point, times 1000 and rounded half to even. No number, or a negative one,
    // gives 0 (no ticks); more than the timer takes gives the longest interval it takes.
    static int Intervalo(QStringView texto);

    // The text of the time box, read afresh at every start and every resume.
    void FijarTiempo(const QString& texto) { tiempo_ = texto; }

    // The choice of figure n, 1..11. A running timer keeps ticking, so the next tick performs
    // step 1 of the new figure at the same pace.
    void ElegirFigura(int n);
    // The start routine: EJECUTAR, and every tick after advancing the step.
    void Ejecutar();
    void Tick();
    // DETENER pauses; CONTINUAR resumes with the next step.
    void DetenerOContinuar();
    void Limpiar();
    // Performs step Paso of figure n.
    void DibujarFigura(int n);
    void FinAnimacion();

    int Figura() const { return figura_; }
    bool EjecutarHabilitado() const { return ejecutarHabilitado_; }
    bool DetenerHabilitado() const { return detenerHabilitado_; }
    bool TiempoHabilitado() const { return tiempoHabilitado_; }
    QString TextoDetener() const;

    // The step last performed in this run; 0 before its first step.
    qint16 Paso = 0;
    // The base point of the figure, a quarter of the surface's size, set at step 1.
    float OrigenX = 0;
    float OrigenY = 0;

private:
    SuperficieDibujo& superficie_;
    Temporizador& temporizador_;
    QString tiempo_;
    int figura_ = 1;
    bool ejecutarHabilitado_ = true;
    bool detenerHabilitado_ = false;
    bool tiempoHabilitado_ = true;
    bool pausado_ = false;
    // The figure's points by label, placed at step 1.
    std::array<QPoint, 20> puntos_{};
};
