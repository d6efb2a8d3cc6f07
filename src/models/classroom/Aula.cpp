/*
 * Keeps who the pupil is in memory and, when there are settings, under two keys there. The
 * constructor takes the stored pair back only if it is valid; Recordar replaces both copies, while
 * NombreCuenta reads the system's account and changes neither.
 */
#include "models/classroom/Aula.h"

#include <QSettings>
#include <pwd.h>
#include <unistd.h>

namespace {

const QString ClaveNombre = QStringLiteral("alumno/nombre");
const QString ClaveGrupo = QStringLiteral("alumno/grupo");

} // namespace

Aula::Aula(const QString& datos, QSettings* ajustes)
    : registro_(datos + QStringLiteral("Resultados/")), ajustes_(ajustes) {
    if (!ajustes_)
        return;
    const Alumno recordado{ajustes_->value(ClaveNombre).toString(),
                           ajustes_->value(ClaveGrupo).toString()};
    if (recordado.Valido())
        alumno_ = recordado;
}

bool Aula::Recordar(const Alumno& alumno) {
    alumno_ = alumno;
    if (!ajustes_)
        return false;
    ajustes_->setValue(ClaveNombre, alumno.nombre);
    ajustes_->setValue(ClaveGrupo, alumno.grupo);
    // setValue may only hold the value in memory; sync writes it out, so that status tells of a
    // failed write.
    ajustes_->sync();
    return ajustes_->status() == QSettings::NoError;
}

QString Aula::NombreCuenta() {
    // The first field of the account's comment is its owner's full name.
    const passwd* cuenta = ::getpwuid(::geteuid());
    if (!cuenta || !cuenta->pw_gecos)
        return QString();
    return QString::fromLocal8Bit(cuenta->pw_gecos).section(u',', 0, 0).trimmed();
}
