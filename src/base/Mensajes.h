#pragma once

#include <QString>

// Texts shown to the user by more than one window; each window titles them with its caption.
namespace Mensajes {

inline const QString FicheroNoExiste = QStringLiteral("EL FICHERO NO EXISTE");
inline const QString NingunFichero = QStringLiteral("NO HAY NINGUN FICHERO SELECCIONADO");
inline const QString OperacionCancelada = QStringLiteral("OPERACION CANCELADA");
inline const QString FicheroCreado = QStringLiteral("EL FICHERO HA SIDO CREADO");
inline const QString YaExiste =
    QStringLiteral("EL FICHERO YA EXISTE. ¿DESEA SOBREESCRIBIR EL FICHERO?");
inline const QString SeguroEliminar = QStringLiteral("¿ESTA SEGURO DE QUERER ELIMINAR EL FICHERO?");
inline const QString IntroduzcaNombre = QStringLiteral("Introduzca el nombre del fichero");

inline const QString FicheroNoValido =
    QStringLiteral("EL FICHERO NO TIENE UN FORMATO VALIDO O NO SE PUEDE LEER");
inline const QString NoSePuedeGuardar = QStringLiteral("NO SE HA PODIDO GUARDAR EL FICHERO");
inline const QString NoSePuedeEliminar = QStringLiteral("NO SE HA PODIDO ELIMINAR EL FICHERO");
inline const QString SinCarpetaDatos = QStringLiteral("NO SE ENCUENTRA LA CARPETA DE DATOS: ");
inline const QString NombreNoValido =
    QStringLiteral("NOMBRE DE FICHERO NO VALIDO: NO PUEDE SER . NI .. NI CONTENER "
                   "\\ / : * ? \" < > | NI CARACTERES ESPECIALES");

} // namespace Mensajes
