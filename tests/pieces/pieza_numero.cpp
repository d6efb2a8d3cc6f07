#include "models/pieces/PiezaAlAzar.h"

#include <cstdio>
#include <cstdlib>

// Prints the cells of the piece at random of a level and a number, as another machine of the
// class would draw it: pieza_numero NIVEL NUMERO.
int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const auto nivel = static_cast<PiezaAlAzar::Nivel>(std::atoi(argv[1]));
    const auto numero = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    std::puts(PiezaAlAzar::Generar(nivel, numero).Celdas().toUtf8().constData());
    return 0;
}
