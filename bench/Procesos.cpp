/*
 * Runs the shipped program and its bare counterpart as fresh processes and turns what they print
 * into rows. Each case is a Plan: a describing run first gives the bare program its arguments,
 * then pairs of runs are gathered in two parallel lists, and only after the last run does Figura
 * take one value from each side of every pair. A plan that could not be prepared is not run, but
 * still gives its rows with the reason. Start-up compares a reading made here with one printed by
 * the child, so Reloj must count from the same origin in every process.
 */
#include "Procesos.h"

#include "comun/Reloj.h"

#include <QCoreApplication>
#include <QProcess>
#include <map>
#include <optional>

namespace {

// One stage as the process reported it: two clock readings in nanoseconds, then two memory sizes
// that are divided by 1024 to give MB.
struct Pintado {
    qint64 accion = 0;
    qint64 pintado = 0;
    qint64 residente = 0;
    qint64 pico = 0;
};

// What one watched process printed (comun/Recorrido.h).
struct Salida {
    // Read in this process just before the child is started; the other times come from the child.
    qint64 inicio = 0;
    std::map<int, Pintado> etapas;
    std::map<int, QString> descripciones;
    std::optional<int> falta;
    QString error;
};

Salida Ejecutar(const QString& programa, const QStringList& argumentos) {
    Salida s;
    QProcess proceso;
    // Both programs are looked for in the bench's own folder, not in the search path.
    proceso.setProgram(QCoreApplication::applicationDirPath() + u'/' + programa);
    proceso.setArguments(argumentos);
    // Errors of the child go straight to the bench's own error output, so only its standard output
    // is parsed.
    proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Read before start(), so that creating the process counts as part of the start-up.
    s.inicio = Reloj::Ahora();
    proceso.start();
    if (!proceso.waitForFinished(60000)) {
        proceso.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        proceso.waitForFinished();
        s.error = programa + QStringLiteral(" did not end within a minute");
        return s;
    }
    const QList<QByteArray> lineas = proceso.readAllStandardOutput().split('\n');
    for (const QByteArray& linea : lineas) {
        const QList<QByteArray> campos = linea.split(' ');
        // A line "pintado 1 100 900 2048 4096" fills stage 1 with its four numbers in order. For
        // "descripcion" the search starts at 12, just past the word and its space, and finds the
        // space after the stage number: "descripcion 1 a b" keeps "a b" with its inner space.
        // Other lines are ignored.
        if (campos.size() == 6 && campos[0] == "pintado")
            s.etapas[campos[1].toInt()] = {campos[2].toLongLong(), campos[3].toLongLong(),
                                           campos[4].toLongLong(), campos[5].toLongLong()};
        else if (campos.size() >= 3 && campos[0] == "descripcion")
            s.descripciones[campos[1].toInt()] =
                QString::fromUtf8(linea.mid(linea.indexOf(' ', 12) + 1));
        else if (campos.size() == 2 && campos[0] == "falta")
            s.falta = campos[1].toInt();
    }
    // A process that printed `falta` has explained itself, so its exit status is not reported as
    // an error.
    if (!s.falta && proceso.exitCode() != 0)
        s.error = programa + QStringLiteral(" ended with status %1").arg(proceso.exitCode());
    return s;
}

struct Plan {
    Plan(QString n, bool p, int e = -1, bool i = false)
        : nombre(std::move(n)), profesor(p), entrada(e), imprimir(i) {}

    QString nombre;
    bool profesor;
    // The number passed to --abrir; below 0 the plan stays at the menu.
    int entrada;
    bool imprimir;
    // Filled by the first run, which describes the windows for the bare program.
    QStringList argumentosDesnudo;
    QString falta;
    // The same position in both lists is the same pair of runs.
    std::vector<Salida> kaldovia;
    std::vector<Salida> desnudo;

    // Stage 0 is the menu, 1 the window opened from it and 2 the print view. The result is also
    // the last index used in `opciones`, in Preparar.
    int UltimaEtapa() const { return imprimir ? 2 : entrada >= 0 ? 1 : 0; }

    QStringList ArgumentosKaldovia() const {
        QStringList a;
        if (profesor)
            a << QStringLiteral("--profesor");
        if (entrada >= 0)
            a << QStringLiteral("--abrir") << QString::number(entrada);
        if (imprimir)
            a << QStringLiteral("--imprimir");
        return a;
    }
};

// The shipped run that describes every window of the plan, then the bare program's arguments.
void Preparar(Plan& plan) {
    const Salida s = Ejecutar(QStringLiteral("kaldovia-banco-arnes"),
                              plan.ArgumentosKaldovia() << QStringLiteral("--describir"));
    if (!s.error.isEmpty()) {
        plan.falta = s.error;
        return;
    }
    if (s.falta) {
        plan.falta = QStringLiteral("the window is not there yet");
        return;
    }
    const QStringList opciones = {QStringLiteral("--menu"), QStringLiteral("--ventana"),
                                  QStringLiteral("--dialogo")};
    // Option and description go in pairs by stage: a plan up to stage 1 gives --menu with the
    // first description, then --ventana with the second. A gap ends the preparation, as the bare
    // program would lack a window.
    for (int etapa = 0; etapa <= plan.UltimaEtapa(); ++etapa) {
        const auto d = s.descripciones.find(etapa);
        if (d == s.descripciones.end()) {
            plan.falta = QStringLiteral("no description of window %1").arg(etapa);
            return;
        }
        plan.argumentosDesnudo << opciones[etapa] << d->second;
    }
    // One bare run unrecorded, as the describing run was for the shipped program.
    Ejecutar(QStringLiteral("kaldovia-banco-desnudo"), plan.argumentosDesnudo);
}

bool Completa(const Salida& s, int etapa) {
    return s.error.isEmpty() && !s.falta && s.etapas.count(etapa);
}

double Milisegundos(qint64 desde, qint64 hasta) {
    return double(hasta - desde) / 1e6;
}

// The figures of stage `etapa` from every pair of runs that both completed.
Fila Figura(const Plan& plan, const QString& medida, const QString& unidad, int etapa,
            double (*valor)(const Salida&, int), Objetivo objetivo) {
    // Starts with the reason of the plan. For a plan that was not run the lists are empty, the
    // loop does nothing and the row carries only that reason.
    Fila f{medida, unidad, {}, {}, objetivo, plan.falta};
    for (std::size_t i = 0; i < plan.kaldovia.size(); ++i) {
        const Salida& k = plan.kaldovia[i];
        const Salida& d = plan.desnudo[i];
        // Stops at the first incomplete pair; the figures of the pairs before it stay in the row.
        if (!Completa(k, etapa) || !Completa(d, etapa)) {
            f.falta = !k.error.isEmpty() ? k.error : d.error;
            if (f.falta.isEmpty())
                f.falta = QStringLiteral("a run did not reach the window");
            return f;
        }
        f.kaldovia.push_back(valor(k, etapa));
        f.desnudo.push_back(valor(d, etapa));
    }
    return f;
}

double Arranque(const Salida& s, int etapa) {
    return Milisegundos(s.inicio, s.etapas.at(etapa).pintado);
}
double Apertura(const Salida& s, int etapa) {
    const Pintado& p = s.etapas.at(etapa);
    return Milisegundos(p.accion, p.pintado);
}
double Residente(const Salida& s, int etapa) {
    return double(s.etapas.at(etapa).residente) / 1024;
}
double Pico(const Salida& s, int etapa) {
    return double(s.etapas.at(etapa).pico) / 1024;
}

} // namespace

std::vector<Fila> MedirProcesos(int veces, QStringList& notas) {
    std::vector<Plan> planes;
    for (const bool profesor : {false, true})
        planes.emplace_back(profesor ? QStringLiteral("teacher") : QStringLiteral("student"),
                            profesor);
    struct Entrada {
        const char* nombre;
        int indice;
    };
    // The index is the number given to --abrir and does not follow the order of this list.
    for (const Entrada& e : {Entrada{"VISTAS", 0},
                             {"VISTAS 2", 1},
                             {"DIBUJAR", 2},
                             {"ESCALAS", 5},
                             {"PERSPECTIVAS", 4}})
        planes.emplace_back(QString::fromLatin1(e.nombre), true, e.indice);
    planes.emplace_back(QStringLiteral("print view from VISTAS"), true, 0, true);

    // All the plans are prepared before the first timed run, since the bare runs need the
    // arguments found here.
    for (Plan& plan : planes)
        Preparar(plan);
    // Run by run, every plan in turn, the shipped program first in one run and second in the
    // next, so that a drift of the machine falls on both alike.
    for (int vez = 0; vez < veces; ++vez) {
        for (Plan& plan : planes) {
            if (!plan.falta.isEmpty())
                continue;
            const auto kaldovia = [&] {
                plan.kaldovia.push_back(
                    Ejecutar(QStringLiteral("kaldovia-banco-arnes"), plan.ArgumentosKaldovia()));
            };
            const auto desnudo = [&] {
                plan.desnudo.push_back(
                    Ejecutar(QStringLiteral("kaldovia-banco-desnudo"), plan.argumentosDesnudo));
            };
            if (vez % 2 == 0) {
                kaldovia();
                desnudo();
            } else {
                desnudo();
                kaldovia();
            }
        }
    }

    const Objetivo arranque{Objetivo::Tipo::Razon, 1.05};
    const Objetivo ventana{Objetivo::Tipo::Razon, 1.15};
    std::vector<Fila> filas;
    for (const Plan& plan : planes) {
        if (plan.entrada < 0) {
            // The three rows of a menu plan come from the same runs, read at stage 0. With two
            // such plans, five windows and the print view there are twelve rows.
            filas.push_back(Figura(plan, QStringLiteral("start-up to menu painted, ") + plan.nombre,
                                   QStringLiteral("ms"), 0, Arranque, arranque));
            filas.push_back(Figura(plan, QStringLiteral("memory at the menu, ") + plan.nombre,
                                   QStringLiteral("MB"), 0, Residente, arranque));
            filas.push_back(Figura(plan, QStringLiteral("peak memory, ") + plan.nombre,
                                   QStringLiteral("MB"), 0, Pico, arranque));
        } else if (plan.imprimir) {
            filas.push_back(Figura(plan, QStringLiteral("Imprimir to print view painted"),
                                   QStringLiteral("ms"), 2, Apertura, ventana));
        } else {
            filas.push_back(Figura(plan, QStringLiteral("menu to %1 painted").arg(plan.nombre),
                                   QStringLiteral("ms"), 1, Apertura, ventana));
        }
    }
    notas << QStringLiteral("Start-up: from starting the process to the menu's first paint "
                            "done; windows: from the press to the window's first paint done. "
                            "Each run a fresh process.");
    return filas;
}
