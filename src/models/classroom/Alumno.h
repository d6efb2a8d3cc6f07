#pragma once

#include <QString>
#include <optional>

// A pupil as they named themselves: their name and their group, such as "2.º B".
struct Alumno {
    QString nombre;
    QString grupo;
    bool operator==(const Alumno&) const = default;

    // Longer names are no one's.
    static constexpr int Largo = 60;

    // Both stay plain files of a folder (Catalogo::NombreValido), hold at most Largo characters
    // and neither starts nor ends with a blank or ends with a dot (which a Windows share drops);
    // the group holds no parentheses, so that the folder's name tells the two apart again.
    bool Valido() const;
    // The name of the pupil's folder, "NOMBRE (GRUPO)", of a valid pupil.
    QString Carpeta() const;
    // The pupil whose folder that is, if any.
    static std::optional<Alumno> DeCarpeta(const QString& carpeta);
};
