/*
 * Adds each check to its exercise's entry, appending an entry at the first one.
 */
#include "models/views/RegistroSesion.h"

#include <algorithm>

void RegistroSesion::Anotar(const QString& ejercicio, bool correcto) {
    auto entrada = std::find_if(entradas_.begin(), entradas_.end(),
                                [&](const Entrada& e) { return e.ejercicio == ejercicio; });
    if (entrada == entradas_.end()) {
        entradas_.append({ejercicio});
        entrada = entradas_.end() - 1;
    }
    // Counted before acierto is taken: wrong, wrong, right stores 3.
    ++entrada->intentos;
    if (correcto && entrada->acierto == 0)
        entrada->acierto = entrada->intentos;
}
