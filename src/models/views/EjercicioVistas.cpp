/*
 * Carries the styles of a drawing to and from lines of text, one number a segment in position
 * order, and compares the two. Interpretar refuses a whole exercise for one bad line, whereas
 * Comprobar and Senalar take the number of each line through Numeros::NumeroInicial. The positions
 * Diferencias returns are of the kind Senalar sorts into wrong and missing lines.
 */
#include "models/views/EjercicioVistas.h"

#include "base/Numeros.h"

#include <algorithm>

namespace EjercicioVistas {

namespace {

// Whether the segments of a group are loaded under the options.
bool SeCarga(Grupo grupo, const OpcionesCarga& o) {
    // The vistas option governs the three views together: without it their own options have no
    // effect.
    switch (grupo) {
    case Grupo::Alzado:
        return o.vistas && o.alzado;
    case Grupo::Planta:
        return o.vistas && o.planta;
    case Grupo::Perfil:
        return o.vistas && o.perfil;
    case Grupo::Perspectiva:
        return o.perspectiva;
    }
    return false;
}

} // namespace

Resultado<Segmentos::Estilos> Interpretar(const QStringList& lineas) {
    // Lines after the last segment's are ignored; only too few are refused.
    if (lineas.size() < Segmentos::Total)
        return Fallo::NoValido;
    Segmentos::Estilos estilos{};
    for (int i = 0; i < Segmentos::Total; ++i) {
        const QString& linea = lineas[i];
        // toInt alone would also take a sign or spaces around the number, so "+1" is refused here,
        // while "01" still reads as 1. A run of digits too long for an int leaves bien false and
        // is refused as well.
        const bool soloCifras =
            !linea.isEmpty() &&
            std::all_of(linea.begin(), linea.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool bien = false;
        const int valor = soloCifras ? linea.toInt(&bien) : -1;
        if (!bien || valor < 0 || valor > 3)
            return Fallo::NoValido;
        estilos[i] = static_cast<EstiloLinea>(valor);
    }
    return estilos;
}

Resultado<Segmentos::Estilos> Interpretar(const Resultado<QStringList>& lineas) {
    return lineas ? Interpretar(*lineas) : lineas.fallo();
}

void Cargar(Segmentos& segmentos, const Segmentos::Estilos& estilos,
            const OpcionesCarga& opciones) {
    // Segments of a group that is not loaded keep the style they had.
    for (int posicion = 0; posicion < Segmentos::Total; ++posicion)
        if (SeCarga(Segmentos::Grupo(posicion), opciones))
            segmentos.FijarEstilo(posicion, estilos[posicion]);
}

QStringList Escribir(const Segmentos& segmentos) {
    QStringList lineas;
    for (const Segmento& s : segmentos.Todos())
        lineas.append(QString::number(static_cast<int>(s.estilo)));
    return lineas;
}

std::vector<int> Diferencias(const Segmentos& segmentos, const Segmentos::Estilos& estilos) {
    std::vector<int> diferentes;
    for (int posicion = 0; posicion < Segmentos::Total; ++posicion)
        if (segmentos.Todos()[posicion].estilo != estilos[posicion])
            diferentes.push_back(posicion);
    return diferentes;
}

Senalados Senalar(const Segmentos& dibujo, const std::vector<int>& diferencias,
                  const QStringList& lineas) {
    const auto esLinea = [](int estilo) {
        return estilo == static_cast<int>(EstiloLinea::Continua) ||
               estilo == static_cast<int>(EstiloLinea::Discontinua);
    };
    Senalados senalados;
    for (const int posicion : diferencias) {
        // A line drawn at a differing place is listed by its position; a missing one is only
        // counted for its group.
        if (esLinea(static_cast<int>(dibujo.Todos()[posicion].estilo)))
            senalados.mal.push_back(posicion);
        else if (esLinea(static_cast<int>(Numeros::NumeroInicial(lineas.value(posicion)))))
            ++senalados.faltan[static_cast<std::size_t>(Segmentos::Grupo(posicion))];
    }
    return senalados;
}

Resultado<Comprobacion> Comprobar(const Segmentos& segmentos, const QStringList& lineas) {
    Comprobacion comprobacion;
    const auto leidas = static_cast<int>(std::min<qsizetype>(lineas.size(), Segmentos::Total));
    for (int posicion = 0; posicion < leidas; ++posicion)
        if (Numeros::NumeroInicial(lineas[posicion]) !=
            static_cast<int>(segmentos.Todos()[posicion].estilo))
            comprobacion.errores.push_back(posicion);
    // A short file can prove a drawing wrong but not right: 100 lines that all match give
    // NoValido, while one mismatch among them gives Incorrecto.
    if (comprobacion.errores.empty() && leidas < Segmentos::Total)
        return Fallo::NoValido;
    comprobacion.veredicto =
        comprobacion.errores.empty() ? Veredicto::Correcto : Veredicto::Incorrecto;
    return comprobacion;
}

} // namespace EjercicioVistas
