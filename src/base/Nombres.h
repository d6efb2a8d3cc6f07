#pragma once

#include <QCoreApplication>
#include <QString>

// The program's name and the captions of its windows. Messages are titled with their window's
// caption, a few with the program's name. The name is the same in every language; the captions
// are looked up in the language in force.
namespace Nombres {

inline const QString Programa = QStringLiteral("KALDOVIA");

inline QString Vistas() {
    return QCoreApplication::translate("Nombres", "VISTAS");
}
inline QString VistasImprimir() {
    return QCoreApplication::translate("Nombres", "VISTAS (IMPRIMIR)");
}
inline QString HojaEjercicios() {
    return QCoreApplication::translate("Nombres", "HOJA DE EJERCICIOS");
}
inline QString NuevaPieza() {
    return QCoreApplication::translate("Nombres", "NUEVA PIEZA");
}
inline QString Vistas2() {
    return QCoreApplication::translate("Nombres", "VISTAS 2");
}
inline QString Dibujar() {
    return QCoreApplication::translate("Nombres", "DIBUJAR");
}
inline QString Perspectivas() {
    return QCoreApplication::translate("Nombres", "PERSPECTIVAS");
}
inline QString Escalas() {
    return QCoreApplication::translate("Nombres", "ESCALAS");
}
inline QString Pieza3D() {
    return QCoreApplication::translate("Nombres", "PIEZA EN 3D");
}
inline QString ConstruirPieza() {
    return QCoreApplication::translate("Nombres", "CONSTRUIR LA PIEZA");
}
inline QString ResultadosClase() {
    return QCoreApplication::translate("Nombres", "RESULTADOS DE LA CLASE");
}

} // namespace Nombres
