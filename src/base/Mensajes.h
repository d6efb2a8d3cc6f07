#pragma once

#include <QCoreApplication>
#include <QString>

// Texts shown to the user by more than one window; each window titles them with its caption.
// Each is looked up in the language in force when it is shown.
namespace Mensajes {

inline QString FicheroNoExiste() {
    return QCoreApplication::translate("Mensajes", "EL FICHERO NO EXISTE");
}
inline QString NingunFichero() {
    return QCoreApplication::translate("Mensajes", "NO HAY NINGUN FICHERO SELECCIONADO");
}
inline QString OperacionCancelada() {
    return QCoreApplication::translate("Mensajes", "OPERACION CANCELADA");
}
inline QString FicheroCreado() {
    return QCoreApplication::translate("Mensajes", "EL FICHERO HA SIDO CREADO");
}
inline QString YaExiste() {
    return QCoreApplication::translate("Mensajes",
                                       "EL FICHERO YA EXISTE. ¿DESEA SOBREESCRIBIR EL FICHERO?");
}
inline QString SeguroEliminar() {
    return QCoreApplication::translate("Mensajes", "¿ESTA SEGURO DE QUERER ELIMINAR EL FICHERO?");
}
inline QString IntroduzcaNombre() {
    return QCoreApplication::translate("Mensajes", "Introduzca el nombre del fichero");
}

inline QString FicheroNoValido() {
    return QCoreApplication::translate("Mensajes",
                                       "EL FICHERO NO TIENE UN FORMATO VALIDO O NO SE PUEDE LEER");
}
inline QString NoSePuedeGuardar() {
    return QCoreApplication::translate("Mensajes", "NO SE HA PODIDO GUARDAR EL FICHERO");
}
inline QString NoSePuedeEliminar() {
    return QCoreApplication::translate("Mensajes", "NO SE HA PODIDO ELIMINAR EL FICHERO");
}
//: Followed by the folder's path.
inline QString SinCarpetaDatos() {
    return QCoreApplication::translate("Mensajes", "NO SE ENCUENTRA LA CARPETA DE DATOS: ");
}
//: Followed by the folder's path.
inline QString CarpetaDatosIlegible() {
    return QCoreApplication::translate("Mensajes", "NO SE PUEDE LEER LA CARPETA DE DATOS: ");
}
inline QString NombreNoValido() {
    return QCoreApplication::translate("Mensajes",
                                       "NOMBRE DE FICHERO NO VALIDO: NO PUEDE SER . NI .. NI "
                                       "CONTENER \\ / : * ? \" < > | NI CARACTERES ESPECIALES");
}

} // namespace Mensajes
