/*
 * Reads the monotonic clock and this process's memory figures from Linux, keeping no state.
 */
#include "comun/Reloj.h"

#include <cstdio>
#include <ctime>

namespace Reloj {

qint64 Ahora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Widened to 64 bits before multiplying; 2 s and 5 ns give 2000000005.
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

Memoria MemoriaPropia() {
    // The kernel's own lines "VmRSS:  1234 kB" and "VmHWM:  1234 kB".
    Memoria m;
    // Without this file both figures stay 0.
    std::FILE* estado = std::fopen("/proc/self/status", "r");
    if (!estado)
        return m;
    char linea[256];
    while (std::fgets(linea, sizeof linea, estado)) {
        long long kb = 0;
        if (std::sscanf(linea, "VmRSS: %lld", &kb) == 1)
            m.residente = kb;
        else if (std::sscanf(linea, "VmHWM: %lld", &kb) == 1)
            m.pico = kb;
    }
    std::fclose(estado);
    return m;
}

} // namespace Reloj
