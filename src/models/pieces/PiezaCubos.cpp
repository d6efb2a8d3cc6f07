#include "models/pieces/PiezaCubos.h"

#include "base/basBasico.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr int Lado = Bloque::Lado;

} // namespace

int PiezaCubos::Indice(int x, int y, int z) {
    if (!Bloque::Dentro(x, y, z))
        throw std::out_of_range("cube " + std::to_string(x) + ", " + std::to_string(y) + ", " +
                                std::to_string(z));
    return (x * Lado + y) * Lado + z;
}

bool PiezaCubos::Lleno(int x, int y, int z) const {
    return Bloque::Dentro(x, y, z) && cubos_[Indice(x, y, z)];
}

int PiezaCubos::Altura(int x, int y) const {
    Indice(x, y, 0);
    int altura = Lado;
    while (altura > 0 && !Lleno(x, y, altura - 1))
        --altura;
    return altura;
}

int PiezaCubos::Cubos() const {
    return static_cast<int>(std::count(cubos_.begin(), cubos_.end(), true));
}

bool PiezaCubos::Subir(int x, int y) {
    const int altura = Altura(x, y);
    if (altura == Lado)
        return false;
    Recordar();
    cubos_[Indice(x, y, altura)] = true;
    return true;
}

bool PiezaCubos::Bajar(int x, int y) {
    const int altura = Altura(x, y);
    if (altura == 0)
        return false;
    Recordar();
    cubos_[Indice(x, y, altura - 1)] = false;
    return true;
}

void PiezaCubos::Conmutar(int x, int y, int z) {
    const int indice = Indice(x, y, z);
    Recordar();
    cubos_[indice] = !cubos_[indice];
}

void PiezaCubos::Vaciar() {
    if (Cubos() == 0)
        return;
    Recordar();
    cubos_.fill(false);
}

void PiezaCubos::Recordar() {
    deshechos_.push_back(cubos_);
    rehechos_.clear();
}

bool PiezaCubos::Deshacer() {
    if (deshechos_.empty())
        return false;
    rehechos_.push_back(cubos_);
    cubos_ = deshechos_.back();
    deshechos_.pop_back();
    return true;
}

bool PiezaCubos::Rehacer() {
    if (rehechos_.empty())
        return false;
    deshechos_.push_back(cubos_);
    cubos_ = rehechos_.back();
    rehechos_.pop_back();
    return true;
}

Bloque PiezaCubos::Pieza() const {
    return Bloque([this](int x, int y, int z) { return Lleno(x, y, z); });
}

Segmentos::Estilos PiezaCubos::Estilos() const {
    return GeneradorPiezas::Estilos(Pieza());
}

Resultado<ListaTrazos> PiezaCubos::Trazos() const {
    return GeneradorPiezas::Trazos(Estilos());
}

Resultado<> PiezaCubos::Impedimento() const {
    if (Cubos() == 0)
        return Fallo::Vacio;
    if (const Resultado<ListaTrazos> trazos = Trazos(); !trazos)
        return trazos.fallo();
    return {};
}

bool PiezaCubos::Existe(const QString& nombre, const Catalogo& vistas, const Catalogo& puntos) {
    return basBasico::ExisteFichero(vistas.RutaEjercicio(nombre)) ||
           basBasico::ExisteFichero(puntos.RutaEjercicio(nombre));
}

Resultado<> PiezaCubos::Guardar(const QString& nombre, const Catalogo& vistas,
                                const Catalogo& puntos,
                                const std::optional<Ficha::Ajustes>& ajustes) const {
    if (Resultado<> impedimento = Impedimento(); !impedimento)
        return impedimento;
    if (!Catalogo::NombreValido(nombre))
        return Fallo::NombreNoValido;
    const Bloque bloque = Pieza();
    // The strokes fit: Impedimento has seen them.
    const QStringList lineasPuntos = *GeneradorPiezas::LineasPuntos(bloque);
    // A new piece over an exercise does not lift the limits its teacher set.
    const auto ficha = [&](const std::optional<QByteArray>& antes) {
        return ajustes ? Ficha::Escribir({bloque, *ajustes})
                       : *Ficha::AlGuardar(antes, bloque, [](const Bloque&) { return true; });
    };
    // The views exercise that stood under the name, to put back if the second one fails; one
    // that cannot be read could not be put back, so nothing is started.
    const Resultado<Catalogo::Copia> anterior = vistas.Copiar(nombre);
    if (!anterior)
        return anterior.fallo();
    if (Resultado<> primero = vistas.Guardar(nombre, GeneradorPiezas::LineasVistas(bloque), ficha);
        !primero)
        return primero;
    if (puntos.Guardar(nombre, lineasPuntos, ficha))
        return {};
    // A new exercise goes off the list with its files; an old one gets its old bytes back and
    // stays listed, as it was listed or at least present before.
    const bool devuelto = anterior->ejercicio ? bool(vistas.Reponer(nombre, *anterior))
                                              : bool(vistas.Eliminar(nombre));
    return devuelto ? Fallo::Deshecho : Fallo::AMedias;
}
