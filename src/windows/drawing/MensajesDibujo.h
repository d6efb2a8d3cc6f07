#pragma once

#include <QCoreApplication>
#include <QString>

// Texts of the drawing windows; each window titles them with its caption.
namespace MensajesDibujo {

// An element drawn while its store is full.
inline QString AlmacenLleno() {
    return QCoreApplication::translate("MensajesDibujo",
                                       "NO SE PUEDEN DIBUJAR MAS DE 50 LINEAS Y 50 CIRCULOS");
}
// "Escalar" with a factor that is not a number.
inline QString EscalaNoValida() {
    return QCoreApplication::translate("MensajesDibujo", "LA ESCALA NO ES UN NUMERO VALIDO");
}

} // namespace MensajesDibujo
