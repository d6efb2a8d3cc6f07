/*
 * Leads a program through its windows, each first paint setting off the next step. Instalar hooks
 * a Vigia into the application, which reports paints to AlPintar; that prints the figures and runs
 * the step that opens the next window, until no steps are left and the process ends. etapa_ counts
 * the steps taken, and accion_ keeps the clock read just before the latest.
 */
#include "comun/Recorrido.h"

#include "comun/Desnudo.h"
#include "comun/Reloj.h"
#include "comun/Vigia.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string_view>

Guion Guion::Leer(int argc, char** argv) {
    Guion g;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // An option that needs a value is ignored when it comes last, as are unknown words.
        const bool hayValor = i + 1 < argc;
        if (a == "--profesor")
            g.profesor = true;
        else if (a == "--imprimir")
            g.imprimir = true;
        else if (a == "--describir")
            g.describir = true;
        else if (a == "--abrir" && hayValor)
            g.entrada = std::atoi(argv[++i]);
        else if (a == "--menu" && hayValor)
            g.menu = QString::fromUtf8(argv[++i]);
        else if (a == "--ventana" && hayValor)
            g.ventana = QString::fromUtf8(argv[++i]);
        else if (a == "--dialogo" && hayValor)
            g.dialogo = QString::fromUtf8(argv[++i]);
    }
    return g;
}

Recorrido::Recorrido(bool describir, std::vector<Paso> pasos)
    : describir_(describir), pasos_(std::move(pasos)) {}

// Defined here because the unique_ptr needs the complete Vigia to delete it.
Recorrido::~Recorrido() = default;

void Recorrido::Instalar() {
    vigia_ = std::make_unique<Vigia>([this](QWidget* v, qint64 t) { AlPintar(v, t); });
    QCoreApplication::instance()->installEventFilter(vigia_.get());
}

void Recorrido::AlPintar(QWidget* ventana, qint64 cuando) {
    const Reloj::Memoria memoria = Reloj::MemoriaPropia();
    std::printf("pintado %zu %lld %lld %lld %lld\n", etapa_, static_cast<long long>(accion_),
                static_cast<long long>(cuando), static_cast<long long>(memoria.residente),
                static_cast<long long>(memoria.pico));
    if (describir_)
        std::printf("descripcion %zu %s\n", etapa_,
                    Desnudo::Codificar(Desnudo::Describir(*ventana)).toUtf8().constData());
    // Ending here leaves the program's shutdown out of every figure.
    if (etapa_ == pasos_.size()) {
        // _Exit() does not flush the standard streams, so the lines still buffered would be lost.
        std::fflush(stdout);
        std::_Exit(0);
    }
    // The stage advances before the step runs, so a failing first step prints "falta 1", the
    // window that did not come.
    const Paso& paso = pasos_[etapa_++];
    if (paso.preparar)
        paso.preparar(*ventana);
    // What the painted window still has pending is its own, not the next window's.
    QCoreApplication::sendPostedEvents();
    accion_ = Reloj::Ahora();
    if (!paso.abrir(*ventana)) {
        std::printf("falta %zu\n", etapa_);
        std::fflush(stdout);
        std::_Exit(3);
    }
}
