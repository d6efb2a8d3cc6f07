/*
 * Plays a figure as a run of timed steps. Each tick advances the step counter and goes through the
 * same routine as the start command, which starts the timer if needed and then draws that step's
 * segments. Step 1 prepares the surface and places the points that later steps reuse. The last
 * step stops the timer and resets the counter and the command flags.
 */
#include "models/perspectives/MotorPerspectivas.h"

#include "base/Numeros.h"
#include "models/perspectives/Figuras.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

MotorPerspectivas::MotorPerspectivas(SuperficieDibujo& superficie, Temporizador& temporizador)
    : superficie_(superficie), temporizador_(temporizador) {}

int MotorPerspectivas::Intervalo(QStringView texto) {
    const double milisegundos = Numeros::RedondearPar(Numeros::NumeroInicial(texto, true) * 1000);
    // A negative pace means nothing and the timer refuses it, so it stops the run as 0 does;
    // a very slow one is kept as slow as the timer goes instead of wrapping round.
    constexpr double maximo = std::numeric_limits<int>::max();
    // Clamped before the cast, since converting a double outside the range of int is undefined:
    // "0,25" gives 250, "-2" gives 0.
    return static_cast<int>(std::clamp(milisegundos, 0.0, maximo));
}

QString MotorPerspectivas::TextoDetener() const {
    return pausado_ ? QCoreApplication::translate("MotorPerspectivas", "CONTINUAR")
                    : QCoreApplication::translate("MotorPerspectivas", "DETENER");
}

void MotorPerspectivas::ElegirFigura(int n) {
    Limpiar();
    paso_ = 0;
    ejecutarHabilitado_ = true;
    pausado_ = false;
    detenerHabilitado_ = false;
    figura_ = n;
}

void MotorPerspectivas::Ejecutar() {
    ejecutarHabilitado_ = false;
    tiempoHabilitado_ = false;
    pausado_ = false;
    detenerHabilitado_ = true;
    // Armed before drawing, because the last step ends the run by stopping the timer; in the other
    // order it would start again.
    Armar(Intervalo(tiempo_));
    DibujarFigura(figura_);
}

void MotorPerspectivas::Tick() {
    ++paso_;
    Ejecutar();
}

void MotorPerspectivas::DetenerOContinuar() {
    if (pausado_) {
        pausado_ = false;
        Armar(Intervalo(tiempo_));
    } else {
        temporizador_.Detener();
        pausado_ = true;
    }
}

void MotorPerspectivas::Armar(int intervalo) {
    // Starting it again would make the step after a tick wait for the tick's own work too.
    if (!temporizador_.Activo() || temporizador_.Intervalo() != intervalo)
        temporizador_.Iniciar(intervalo);
}

void MotorPerspectivas::Limpiar() {
    superficie_.Limpiar();
}

void MotorPerspectivas::DibujarFigura(int n) {
    const Figuras::Figura& figura = Figuras::De(n);
    if (paso_ == 1) {
        superficie_.Limpiar();
        // The scale must be in pixels before it is read, as the points' offsets are pixels.
        superficie_.EscalaPixeles();
        const QRectF escala = superficie_.Escala();
        origenX_ = static_cast<float>(escala.width()) / 4;
        origenY_ = static_cast<float>(escala.height()) / 4;
        superficie_.GrosorPluma(Figuras::Grosor);
        // Half to even: a width of 802 gives 200.5 and then 200, while 806 gives 201.5 and then
        // 202.
        const QPoint base(static_cast<int>(Numeros::RedondearPar(origenX_)),
                          static_cast<int>(Numeros::RedondearPar(origenY_)));
        for (const Figuras::Punto& p : figura.puntos)
            puntos_.at(static_cast<std::size_t>(p.etiqueta)) = base + QPoint(p.dx, p.dy);
    }
    for (const Figuras::Trazo& t : figura.trazos)
        if (t.paso == paso_)
            superficie_.Linea(puntos_.at(static_cast<std::size_t>(t.desde)),
                              puntos_.at(static_cast<std::size_t>(t.hasta)));
    if (paso_ == figura.ultimoPaso)
        FinAnimacion();
}

void MotorPerspectivas::FinAnimacion() {
    temporizador_.Detener();
    // From 0 the next run's first tick performs step 1, which clears the finished drawing.
    paso_ = 0;
    ejecutarHabilitado_ = true;
    tiempoHabilitado_ = true;
    pausado_ = false;
    detenerHabilitado_ = false;
}
