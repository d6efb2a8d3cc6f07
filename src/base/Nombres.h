#pragma once

#include <QString>

// The program's name and the captions of its windows. Messages are titled with their window's
// caption, a few with the program's name.
namespace Nombres {

inline const QString Programa = QStringLiteral("KALDOVIA");

inline const QString Vistas = QStringLiteral("VISTAS");
inline const QString VistasImprimir = QStringLiteral("VISTAS (IMPRIMIR)");
inline const QString NuevaPieza = QStringLiteral("NUEVA PIEZA");
inline const QString Vistas2 = QStringLiteral("VISTAS 2");
inline const QString Dibujar = QStringLiteral("DIBUJAR");
inline const QString Perspectivas = QStringLiteral("PERSPECTIVAS");
inline const QString Escalas = QStringLiteral("ESCALAS");

} // namespace Nombres
