#pragma once

#include "base/Resultado.h"

#include <QString>
#include <functional>

// A lock file shared by every program that changes the same files, on one machine or on a
// classroom share: a change runs only while its program holds the lock.
namespace Cerrojo {

// A lock older than this was left by a program that stopped (or a machine that went off): it is
// taken over, so nobody's crash blocks the class. A change takes milliseconds. A lock another
// machine holds is judged by its age alone, never by looking for its process on this one.
inline constexpr int Abandonado = 5000;

// Runs the change while holding the lock at `ruta`; Cerrojo when the lock could not be had, or
// when its path holds anything but nothing or a small regular file.
Resultado<> Con(const QString& ruta, const std::function<Resultado<>()>& cambio);

} // namespace Cerrojo
