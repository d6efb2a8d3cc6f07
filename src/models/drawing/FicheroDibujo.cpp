/*
 * Turns a drawing into the lines of its file and back. Fields have no names in the file, only
 * their position, so the writing and the reading loops must go through slots and fields in exactly
 * the same order. Reading checks the number of lines first, then takes the fields through one
 * Lector, which remembers a failure until the end, when the whole drawing is accepted or refused.
 */
#include "models/drawing/FicheroDibujo.h"

#include "base/Numeros.h"
#include "base/TextoFichero.h"
#include "models/drawing/Decimales.h"

#include <cmath>
#include <limits>

namespace FicheroDibujo {

namespace {

QString TextoEntero(qint16 valor) {
    return QString::number(valor);
}

// Reads the fields of the file one line after another; the first field it cannot take makes
// the whole reading fail.
class Lector {
public:
    // Keeps a reference, so the list must outlive the reader.
    explicit Lector(const QStringList& lineas) : lineas_(lineas) {}

    bool Bien() const { return bien_; }

    void Saltar() { ++siguiente_; }

    qint16 Entero() {
        // The position moves on even when the field is refused, so later fields stay aligned.
        // Halves go to the even number: "2.5" gives 2 and "3.5" gives 4.
        const double valor = Numeros::RedondearPar(Numeros::NumeroInicial(lineas_[siguiente_++]));
        // Written as a negated range so that NaN, which fails both comparisons, is refused too;
        // the cast below needs a value within range.
        if (!(valor >= std::numeric_limits<qint16>::min() &&
              valor <= std::numeric_limits<qint16>::max())) {
            bien_ = false;
            // Only a filler: Bien() is now false for good and Interpretar discards the drawing.
            return Libre;
        }
        return static_cast<qint16>(valor);
    }

    float Decimal() {
        const Resultado<double> valor = Decimales::Leer(lineas_[siguiente_++]);
        if (!valor || !(std::abs(*valor) <= std::numeric_limits<float>::max())) {
            bien_ = false;
            return Libre;
        }
        return static_cast<float>(*valor);
    }

private:
    const QStringList& lineas_;
    qsizetype siguiente_ = 0;
    bool bien_ = true;
};

} // namespace

QStringList Escribir(const Dibujo& dibujo) {
    QStringList lineas;
    lineas.reserve(NumeroLineas);
    // Free slots are written as well, which keeps the length fixed: 50 × 7 + 50 × 6 = 650 lines.
    for (int slot : Almacen<Linea>::Todas()) {
        const Linea& l = dibujo.Lineas(slot);
        lineas << QString::number(slot) << TextoEntero(l.Grosor) << Decimales::Escribir(l.X1)
               << Decimales::Escribir(l.Y1) << Decimales::Escribir(l.X2)
               << Decimales::Escribir(l.Y2) << TextoEntero(l.Estado);
    }
    for (int slot : Almacen<Circulo>::Todas()) {
        const Circulo& c = dibujo.Circulos(slot);
        lineas << QString::number(slot) << TextoEntero(c.Grosor) << Decimales::Escribir(c.X)
               << Decimales::Escribir(c.Y) << Decimales::Escribir(c.Radio) << TextoEntero(c.Estado);
    }
    return lineas;
}

Resultado<Dibujo> Interpretar(const QStringList& lineas) {
    // Lector indexes the list without checking bounds; this test guarantees the 650 lines that the
    // loops below consume.
    if (lineas.size() < NumeroLineas)
        return Fallo::NoValido;
    Lector lector(lineas);
    Dibujo dibujo;
    for (int slot : Almacen<Linea>::Todas()) {
        Linea l;
        lector.Saltar();
        l.Grosor = lector.Entero();
        l.X1 = lector.Decimal();
        l.Y1 = lector.Decimal();
        l.X2 = lector.Decimal();
        l.Y2 = lector.Decimal();
        l.Estado = lector.Entero();
        dibujo.Lineas.Fijar(slot, l);
    }
    for (int slot : Almacen<Circulo>::Todas()) {
        Circulo c;
        lector.Saltar();
        c.Grosor = lector.Entero();
        c.X = lector.Decimal();
        c.Y = lector.Decimal();
        c.Radio = lector.Decimal();
        c.Estado = lector.Entero();
        dibujo.Circulos.Fijar(slot, c);
    }
    if (!lector.Bien())
        return Fallo::NoValido;
    return dibujo;
}

Resultado<Dibujo> Leer(const QString& ruta) {
    const Resultado<QStringList> lineas = TextoFichero::LeerLineas(ruta);
    if (!lineas)
        return lineas.fallo();
    return Interpretar(*lineas);
}

} // namespace FicheroDibujo
