#include "base/Numeros.h"
#include "fuzz/Exigir.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

namespace {

// The leading number the plain way: a pattern for the text, the C library for the value.
double Referencia(const QString& texto, bool admiteComa) {
    std::string latin;
    for (const QChar c : texto)
        latin += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x01';
    static const std::regex conPunto(R"(^[ \t]*([+-]?)([0-9]*)(?:\.([0-9]*))?)");
    static const std::regex conComa(R"(^[ \t]*([+-]?)([0-9]*)(?:[.,]([0-9]*))?)");
    std::smatch partes;
    std::regex_search(latin, partes, admiteComa ? conComa : conPunto);
    const std::string entera = partes[2].str();
    const std::string fraccion = partes[3].str();
    const double valor = entera.empty() && fraccion.empty()
                             ? 0.0
                             : std::strtod((entera + "." + fraccion + "0").c_str(), nullptr);
    return partes[1].str() == "-" ? -valor : valor;
}

void Comparar(const QString& texto) {
    for (const bool coma : {false, true}) {
        const double leido = Numeros::NumeroInicial(texto, coma);
        const double esperado = Referencia(texto, coma);
        EXIGIR(leido == esperado || (std::isnan(leido) && std::isnan(esperado)));
    }
}

// Halves to the even neighbour, everything else to the nearest whole number.
void Redondeo(double valor) {
    if (!std::isfinite(valor))
        return;
    const double r = Numeros::RedondearPar(valor);
    EXIGIR(r == std::floor(r));
    const double distancia = std::fabs(valor - r);
    EXIGIR(distancia <= 0.5);
    if (distancia == 0.5)
        EXIGIR(std::fmod(r, 2.0) == 0.0);
}

} // namespace

// The number readers agree with a plain reference on any text, and rounding goes half to even.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes = Entrada(datos, tamano);
    Comparar(QString::fromLatin1(bytes));
    Comparar(ComoUtf16(bytes));
    Redondeo(Numeros::NumeroInicial(QString::fromLatin1(bytes)));
    if (tamano >= sizeof(double)) {
        double valor = 0;
        std::memcpy(&valor, datos, sizeof valor);
        Redondeo(valor);
    }
    Numeros::EsNumero(QString::fromLatin1(bytes));
    return 0;
}
