#pragma once

#include <QtGlobal>

// The clock and the memory figures every benchmark program reports.
namespace Reloj {

// Nanoseconds of the machine's monotonic clock: the same clock in every process, so a start
// taken by one program and a paint seen by another can be subtracted.
qint64 Ahora();

// The resident set now and its peak so far, in kilobytes.
struct Memoria {
    qint64 residente = 0;
    qint64 pico = 0;
};
Memoria MemoriaPropia();

} // namespace Reloj
