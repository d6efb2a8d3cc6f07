#pragma once

#include "base/Resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The exercises of one folder and their list "Piezas.txt", one name a line, in the order shown.
// Several programs may share the folder (a classroom share): every change of the list is made
// under the folder's lock, on the list as it stands on disk, and changes only its own name.
class Catalogo {
public:
    // The folder ends in a separator.
    explicit Catalogo(QString carpeta);

    // The list is read whole into memory and into the window's list; no class comes near it.
    static constexpr qint64 LimiteLista = 1024 * 1024;

    const QString& CarpetaEjercicios() const { return carpeta_; }
    QString RutaEjercicio(const QString& nombre) const;
    QString RutaLista() const;
    QString RutaCerrojo() const;

    // A name that stays inside the folder and that the file system and the code page can
    // store: no separators, not "." or "..", no control or reserved characters, not hidden
    // (a leading "."), and not one of the list's own files.
    static bool NombreValido(const QString& nombre);

    // The listed names: none when the list is missing.
    Resultado<QStringList> LeerLista() const;

    // Writes the exercise and then lists it (once: a listed name is not added again). When it
    // cannot be listed, a file that did not exist before is taken away again.
    Resultado<> Guardar(const QString& nombre, const QStringList& contenido) const;

    // Puts an exercise's earlier bytes back in its file, under the lock, leaving the list as it
    // is: the undoing of a save that a later step could not follow.
    Resultado<> Reponer(const QString& nombre, const QByteArray& bytes) const;

    struct Eliminacion {
        bool existia = false; // the exercise file was there
        bool cambio = false;  // the list or the folder changed
    };
    // Takes every line naming the exercise off the list and then deletes its file, whole or not
    // at all. A listed name whose file has gone is still taken off the list. When the file
    // cannot be removed its name goes back on the list (Deshecho), or stays off it when the list
    // cannot be put back either (AMedias: the list changed).
    Resultado<Eliminacion> Eliminar(const QString& nombre) const;

private:
    // Runs the change while holding the folder's lock; Cerrojo when the lock could not be had,
    // or when its path holds anything but nothing or a small regular file.
    Resultado<> ConCerrojo(const std::function<Resultado<>()>& cambio) const;
    // Appends the name unless the list already holds it.
    Resultado<> Anadir(const QString& nombre) const;

    QString carpeta_;
};
