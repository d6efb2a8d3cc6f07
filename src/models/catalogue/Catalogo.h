#pragma once

#include "base/Resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The exercises of one folder and their list "Piezas.txt", one name a line, in the order shown.
// Several programs may share the folder (a classroom share): every change of the list is made
// under the folder's lock, on the list as it stands on disk, and changes only its own name.
// An exercise "NAME.txt" may have beside it its companion "NAME.pieza", a few lines about the
// exercise that its own reader knows (models/pieces/Ficha.h); the catalogue keeps it with its
// exercise. Its ending is no exercise's, so no name's companion is another name's exercise.
class Catalogo {
public:
    // The folder ends in a separator.
    explicit Catalogo(QString carpeta);

    // The list is read whole into memory and into the window's list; no class comes near it.
    static constexpr qint64 LimiteLista = 1024 * 1024;

    // A companion is a few short lines.
    static constexpr qint64 LimiteFicha = 1024;

    const QString& CarpetaEjercicios() const { return carpeta_; }
    QString RutaEjercicio(const QString& nombre) const;
    QString RutaFicha(const QString& nombre) const;
    QString RutaLista() const;
    QString RutaCerrojo() const;

    // A name that stays inside the folder and that the file system and the code page can
    // store: no separators, not "." or "..", no control or reserved characters, not hidden
    // (a leading "."), and not one of the list's own files.
    static bool NombreValido(const QString& nombre);

    // The listed names: none when the list is missing.
    Resultado<QStringList> LeerLista() const;

    // Given the companion as it stands under the lock (nothing when there is none), the lines
    // to put in its place, or nothing to leave it as it is.
    using FichaNueva =
        std::function<std::optional<QStringList>(const std::optional<QByteArray>& antes)>;

    // Writes the exercise and then lists it (once: a listed name is not added again). When it
    // cannot be listed, a file that did not exist before is taken away again. Given a
    // FichaNueva, reads the companion first (NoLegible when its path holds anything but a
    // regular file within its limit) and writes what it gives before the exercise, putting the
    // old one back (or taking the new one away) when the exercise does not follow; without one
    // an existing companion is left as it is.
    Resultado<> Guardar(const QString& nombre, const QStringList& contenido,
                        const FichaNueva& ficha = {}) const;

    // What an exercise's file and its companion hold, each nothing when it is not there.
    struct Copia {
        std::optional<QByteArray> ejercicio;
        std::optional<QByteArray> ficha;
        bool operator==(const Copia&) const = default;
    };

    // Writes the companion of an exercise that is there (NoExiste otherwise, as a companion
    // stands only beside its exercise), worked out under the lock from both files as they stand
    // then, leaving the exercise and the list as they are; the working out may refuse, and then
    // nothing is written.
    Resultado<>
    GuardarFicha(const QString& nombre,
                 const std::function<Resultado<QStringList>(const Copia& ahora)>& ficha) const;
    // Both as they stand, to put back later; NoLegible when either path holds anything but a
    // regular file within its limit, which could not be put back as it was.
    Resultado<Copia> Copiar(const QString& nombre) const;
    // Puts both back as copied, under the lock, writing each file or taking it away when it was
    // not there, and leaving the list as it is: the undoing of a save that a later step could
    // not follow.
    Resultado<> Reponer(const QString& nombre, const Copia& copia) const;

    struct Eliminacion {
        bool existia = false; // the exercise file was there
        bool cambio = false;  // the list or the folder changed
    };
    // Takes every line naming the exercise off the list and then deletes its companion and its
    // file, whole or not at all. A listed name whose file has gone is still taken off the list.
    // When a file cannot be removed the companion and the name go back (Deshecho), or not all of
    // them can (AMedias: the folder changed). A companion's path that holds anything but a
    // regular file within its limit, which could not be put back, is NoLegible and changes
    // nothing.
    Resultado<Eliminacion> Eliminar(const QString& nombre) const;

private:
    // Runs the change while holding the folder's lock; Cerrojo when the lock could not be had,
    // or when its path holds anything but nothing or a small regular file.
    Resultado<> ConCerrojo(const std::function<Resultado<>()>& cambio) const;
    // Appends the name unless the list already holds it.
    Resultado<> Anadir(const QString& nombre) const;

    QString carpeta_;
};
