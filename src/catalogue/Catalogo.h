#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The exercises of one folder and their list "Piezas.txt", one name a line, in the order shown.
class Catalogo {
public:
    // The folder ends in a separator.
    explicit Catalogo(QString carpeta);

    const QString& CarpetaEjercicios() const { return carpeta_; }
    QString RutaEjercicio(const QString& nombre) const;
    QString RutaLista() const;
    QString RutaCopia() const;

    // A name that stays inside the folder and that the file system and the code page can
    // store: no separators, not "." or "..", no control or reserved characters.
    static bool NombreValido(const QString& nombre);

    // The listed names; empty when the list is missing or unreadable.
    QStringList LeerLista() const;

    // Appends the name unless the list already holds it. False when it could not be written.
    bool Anadir(const QString& nombre) const;

    // Writes the remaining names to "PiezasCopia.txt" and puts that file in place of the list in
    // one step. False when either could not be done; the old list then stays whole.
    bool Sustituir(const QStringList& nombres) const;

private:
    // Missing list: no names. A list that exists but cannot be read: nothing.
    std::optional<QStringList> Leer() const;

    QString carpeta_;
};
