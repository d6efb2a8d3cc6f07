#pragma once

#include <QString>

// Texts of the drawing windows; each window titles them with its caption.
namespace MensajesDibujo {

// An element drawn while its store is full.
inline const QString AlmacenLleno =
    QStringLiteral("NO SE PUEDEN DIBUJAR MAS DE 50 LINEAS Y 50 CIRCULOS");
// "Escalar" with a factor that is not a number.
inline const QString EscalaNoValida = QStringLiteral("LA ESCALA NO ES UN NUMERO VALIDO");

} // namespace MensajesDibujo
