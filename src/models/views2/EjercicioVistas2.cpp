/*
 * Turns the lines of a point-joining exercise into styles and strokes, and back. Reading leaves
 * the styles to EjercicioVistas, then finds each slot by a computed offset and stops at the first
 * bad field, so the caller gets a whole exercise or a failure. Writing puts out free slots too,
 * which keeps those offsets valid.
 */
#include "models/views2/EjercicioVistas2.h"

#include "base/Numeros.h"

#include <algorithm>
#include <limits>

namespace EjercicioVistas2 {

namespace {

constexpr int Separador = Segmentos::Total; // line 163, counted from 0

// A decimal integer as the writer puts it: an optional "-" and digits, nothing else.
Resultado<std::int16_t> Entero(const QString& linea) {
    // A lone "-" leaves no digits and is refused.
    const QStringView cifras = linea.startsWith(u'-') ? QStringView(linea).mid(1) : linea;
    if (cifras.isEmpty() ||
        !std::all_of(cifras.begin(), cifras.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return Fallo::NoValido;
    // The range is tested on the double, because casting one that does not fit is undefined:
    // "40000" is refused here.
    const double valor = Numeros::NumeroInicial(linea);
    if (valor < std::numeric_limits<std::int16_t>::min() ||
        valor > std::numeric_limits<std::int16_t>::max())
        return Fallo::NoValido;
    return static_cast<std::int16_t>(valor);
}

bool Dibujable(const Trazo& t) {
    return Puntos::Valido(t.Punto1) && Puntos::Valido(t.Punto2) && t.Grosor >= 1 &&
           t.Grosor <= GrosorMaximo;
}

} // namespace

Resultado<Ejercicio> Interpretar(const QStringList& lineas) {
    if (lineas.size() < LineasTotales)
        return Fallo::NoValido;
    const Resultado<Segmentos::Estilos> estilos = EjercicioVistas::Interpretar(lineas);
    if (!estilos)
        return estilos.fallo();
    Ejercicio ejercicio{*estilos, {}};
    for (int s : ListaTrazos::Todas()) {
        // The slot's first line is its number, written for the reader's eye only.
        const int primera = Separador + 1 + 5 * (s - 1) + 1;
        // Slot 1 has its fields at places 164 to 167 and slot 50 at 409 to 412, the last line the
        // size check guarantees.
        std::array<std::int16_t, 4> campos{};
        for (int c = 0; c < 4; ++c) {
            const Resultado<std::int16_t> valor = Entero(lineas[primera + c]);
            if (!valor)
                return valor.fallo();
            campos[c] = *valor;
        }
        // The file puts Grosor first, Trazo takes the two marks first.
        const Trazo trazo{campos[1], campos[2], campos[0], campos[3]};
        if (trazo.EnUso() && !Dibujable(trazo))
            return Fallo::NoValido;
        ejercicio.trazos.Fijar(s, trazo);
    }
    return ejercicio;
}

QStringList Escribir(const Segmentos& segmentos, const ListaTrazos& trazos) {
    QStringList lineas = EjercicioVistas::Escribir(segmentos);
    lineas.append(QStringLiteral("-"));
    for (int s : ListaTrazos::Todas()) {
        const Trazo& t = trazos(s);
        // The casts give the braced list a single element type.
        for (const int valor : {s, int(t.Grosor), int(t.Punto1), int(t.Punto2), int(t.Estado)})
            lineas.append(QString::number(valor));
    }
    return lineas;
}

} // namespace EjercicioVistas2
