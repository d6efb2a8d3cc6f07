/*
 * Holds the exercise a window works on and decides what may be done with it. Leer and AlAzar build
 * an Ejercicio without touching the one in course; Empezar installs it, and from then on Vigentes,
 * Ver3D and Pieza answer for it. Anotar and GuardarAjustes change it in place, but only when the
 * name they are given is its own. Teacher mode puts SinLimites in place of the exercise's
 * settings.
 */
#include "models/exercise/EjercicioEnCurso.h"

#include "base/TextoFichero.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/views/RegistroSesion.h"

#include <QDir>

std::optional<QStringList> EjercicioEnCurso::Ejercicio::Vistas(bool ficheroDeVistas) const {
    if (pieza)
        return GeneradorPiezas::LineasVistas(*pieza);
    // Interpretar serves only as a test here: the lines are returned as they were read, not
    // rebuilt from what it parsed.
    if (ficheroDeVistas && EjercicioVistas::Interpretar(lineas))
        return *lineas;
    return std::nullopt;
}

EjercicioEnCurso::EjercicioEnCurso(Catalogo catalogo, bool modoProfesor, RegistroSesion& registro)
    : catalogo_(std::move(catalogo)), modoProfesor_(modoProfesor), registro_(registro) {}

EjercicioEnCurso::Ejercicio EjercicioEnCurso::Leer(const QString& nombre) const {
    const QString ruta = catalogo_.RutaEjercicio(nombre);
    Resultado<Ficha> ficha = Ficha::Leer(catalogo_, nombre);
    // The piece and the settings are taken before `ficha` is moved into the result. A companion
    // that does not read leaves the piece unknown.
    std::optional<Bloque> pieza = ficha ? ficha->bloque : std::nullopt;
    const Ficha::Ajustes ajustes = Ficha::AjustesDe(ficha);
    return {nombre,
            nombre,
            QDir::toNativeSeparators(ruta),
            TextoFichero::LeerLineas(ruta),
            std::move(ficha),
            std::move(pieza),
            ajustes};
}

EjercicioEnCurso::Ejercicio EjercicioEnCurso::AlAzar(const QString& nombre, const QString& clave,
                                                     const Bloque& pieza, QStringList lineas) {
    // With no file behind it, the name stands in for the path shown and the companion is NoExiste.
    return {nombre,          clave, nombre,           std::move(lineas),
            Fallo::NoExiste, pieza, Ficha::Ajustes{}, true};
}

EjercicioVistas::OpcionesCarga
EjercicioEnCurso::Opciones(const Ejercicio& ejercicio,
                           const EjercicioVistas::OpcionesCarga& marcadas) const {
    // Works on the exercise passed in, not the one in course, so it can be asked before Empezar.
    return (modoProfesor_ ? Ficha::Ajustes::SinLimites() : ejercicio.ajustes).Limitar(marcadas);
}

void EjercicioEnCurso::Empezar(Ejercicio ejercicio) {
    // Loading the same exercise again also resets the check, so a 3D view that waits for one is
    // closed again.
    enCurso_ = EnCurso{std::move(ejercicio), false};
}

std::optional<EjercicioEnCurso::Ejercicio> EjercicioEnCurso::AlAzarEnCurso() const {
    if (!enCurso_ || !enCurso_->ejercicio.alAzar)
        return std::nullopt;
    return enCurso_->ejercicio;
}

void EjercicioEnCurso::Anotar(const QString& nombre, bool correcto, bool intento) {
    registro_.Anotar(nombre, correcto);
    // The verdict plays no part: a wrong attempt counts as checked too. A check of another
    // exercise is recorded but leaves this one's state alone.
    if (intento && enCurso_ && enCurso_->ejercicio.nombre == nombre)
        enCurso_->comprobado = true;
}

Ficha::Ajustes EjercicioEnCurso::Vigentes() const {
    if (modoProfesor_)
        return Ficha::Ajustes::SinLimites();
    return enCurso_ ? enCurso_->ejercicio.ajustes : Ficha::Ajustes{};
}

EjercicioEnCurso::Permiso3D EjercicioEnCurso::Ver3D() const {
    return enCurso_ ? Ver3D(enCurso_->ejercicio.pieza, Vigentes(), enCurso_->comprobado)
                    : Permiso3D::SinPieza;
}

EjercicioEnCurso::Permiso3D EjercicioEnCurso::Ver3D(const std::optional<Bloque>& pieza,
                                                    const Ficha::Ajustes& ajustes,
                                                    bool comprobado) {
    // Tested before the settings, so an unknown piece gives SinPieza in teacher mode too.
    if (!pieza)
        return Permiso3D::SinPieza;
    if (ajustes.Ver3D(comprobado))
        return Permiso3D::Permitido;
    return ajustes.vista3D == Ficha::Vista3D::Nunca ? Permiso3D::NoOfrecido
                                                    : Permiso3D::TrasComprobar;
}

std::optional<Bloque> EjercicioEnCurso::Pieza() const {
    return enCurso_ ? enCurso_->ejercicio.pieza : std::nullopt;
}

std::optional<QStringList>
EjercicioEnCurso::FichaAlGuardar(const std::optional<QByteArray>& antes,
                                 const std::function<bool(const Bloque&)>& esSuya) const {
    return Ficha::AlGuardar(antes, Pieza(), esSuya);
}

Resultado<EjercicioEnCurso::AjustesVistos>
EjercicioEnCurso::AbrirAjustes(const QString& nombre) const {
    Resultado<Catalogo::Copia> visto = catalogo_.Copiar(nombre);
    if (!visto)
        return visto.fallo();
    // Asked before the companion, so a companion left without its exercise gives NoExiste, not
    // Vacio.
    if (!visto->ejercicio)
        return Fallo::NoExiste;
    if (!visto->ficha)
        return Fallo::Vacio;
    // Read from the copied bytes, not from the disk again, so that the settings offered belong to
    // the same state that `visto` hands to GuardarAjustes for comparison.
    const QStringList lineas = TextoFichero::PartirLineas(TextoFichero::Decodificar(*visto->ficha));
    Resultado<Ficha> ficha = Ficha::Interpretar(lineas);
    const Ficha::Ajustes ajustes = ficha ? ficha->ajustes : Ficha::Rescatar(lineas).ajustes;
    return AjustesVistos{*std::move(visto), std::move(ficha), ajustes};
}

Resultado<> EjercicioEnCurso::GuardarAjustes(const QString& nombre, const Ficha::Ajustes& ajustes,
                                             const std::optional<Catalogo::Copia>& visto) {
    const Resultado<> guardado = Ficha::FijarAjustes(catalogo_, nombre, ajustes, visto);
    // A piece at random is left out even if its name matches, since the files saved are not its
    // own.
    if (guardado && enCurso_ && !enCurso_->ejercicio.alAzar &&
        enCurso_->ejercicio.nombre == nombre) {
        // Read back because the companion may hold another piece by now. If that reading fails,
        // the settings just saved are used and the piece becomes unknown, so Ver3D answers
        // SinPieza.
        const Resultado<Ficha> ficha = Ficha::Leer(catalogo_, nombre);
        enCurso_->ejercicio.ajustes = ficha ? ficha->ajustes : ajustes;
        enCurso_->ejercicio.pieza = ficha ? ficha->bloque : std::nullopt;
    }
    return guardado;
}
