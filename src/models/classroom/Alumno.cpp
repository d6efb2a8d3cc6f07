/*
 * Turns a pupil into a folder name and back, and the way back refuses what Valido would not pass.
 */
#include "models/classroom/Alumno.h"

#include "models/catalogue/Catalogo.h"

namespace {

bool Parte(const QString& texto) {
    return Catalogo::NombreValido(texto) && texto.size() <= Alumno::Largo &&
           texto.trimmed() == texto && !texto.endsWith(u'.');
}

} // namespace

bool Alumno::Valido() const {
    return Parte(nombre) && Parte(grupo) && !grupo.contains(u'(') && !grupo.contains(u')');
}

QString Alumno::Carpeta() const {
    return nombre + QStringLiteral(" (") + grupo + u')';
}

std::optional<Alumno> Alumno::DeCarpeta(const QString& carpeta) {
    // The last " (" splits the two, even if the name holds another: "Ana (B) (2A)" gives "Ana (B)"
    // and "2A".
    const qsizetype abre = carpeta.lastIndexOf(QStringLiteral(" ("));
    if (abre < 0 || !carpeta.endsWith(u')'))
        return std::nullopt;
    const Alumno alumno{carpeta.left(abre), carpeta.mid(abre + 2).chopped(1)};
    return alumno.Valido() ? std::optional(alumno) : std::nullopt;
}
