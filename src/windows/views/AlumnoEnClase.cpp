/*
 * Ties an exercise window to the class's record of one pupil. The identity is kept by the Aula and
 * set here through the form of Cambiar(); checks, hand-ins and results then use it to reach that
 * pupil's files. They differ when nobody is known: a check may ask once, a hand-in opens the form
 * again, and reading the results does not ask. Failed reads and writes are told to the pupil in a
 * message.
 */
#include "windows/views/AlumnoEnClase.h"

#include "models/views/RegistroSesion.h"
#include "toolkit/Dialogos.h"

#include <QDir>

AlumnoEnClase::AlumnoEnClase(Aula& aula, QString ventana, QString titulo, Dialogos& dialogos,
                             QObject* padre)
    : QObject(padre), aula_(aula), ventana_(std::move(ventana)), titulo_(std::move(titulo)),
      dialogos_(dialogos) {}

std::optional<Alumno> AlumnoEnClase::Quien() {
    if (aula_.Quien() || aula_.Preguntado())
        return aula_.Quien();
    // Noted before the form opens, so that a cancelled form counts as asked too and later checks
    // do not bring it up again.
    aula_.Preguntar();
    return Cambiar();
}

std::optional<Alumno> AlumnoEnClase::Cambiar() {
    // The first round proposes the known pupil, or the account's name with an empty group. After a
    // refusal this holds what was typed, so the form reopens with it.
    Alumno propuesta = aula_.Quien().value_or(Alumno{Aula::NombreCuenta(), QString()});
    for (;;) {
        const QStringList escrito = dialogos_.Formulario(
            titulo_,
            tr("Escribe tu nombre y tu grupo: tus comprobaciones se guardarán con ellos en la "
               "carpeta de la clase, para que las vea tu profesor."),
            {tr("Nombre:"), tr("Grupo (por ejemplo, 2.º B):")},
            {propuesta.nombre, propuesta.grupo});
        // Anything but two fields is a cancelled form: the earlier pupil, if any, stays and
        // Cambiado is not emitted.
        if (escrito.size() != 2)
            return aula_.Quien();
        propuesta = {escrito[0].trimmed(), escrito[1].trimmed()};
        if (propuesta.Valido())
            break;
        dialogos_.Mensaje(titulo_,
                          tr("EL NOMBRE Y EL GRUPO DEBEN TENER DE 1 A %1 LETRAS, SIN PUNTO AL "
                             "FINAL NI LOS SIGNOS \\ / : * ? \" < > |; EL GRUPO, SIN PARÉNTESIS")
                              .arg(Alumno::Largo));
    }
    // A failure here does not stop the change: the signal still goes out and the new pupil is
    // returned.
    if (!aula_.Recordar(propuesta))
        dialogos_.Mensaje(titulo_, tr("TU NOMBRE SE USARÁ EN ESTA SESIÓN, PERO NO SE PODRÁ "
                                      "RECORDAR: NO SE PUEDEN GUARDAR LOS AJUSTES"));
    emit Cambiado(propuesta);
    return propuesta;
}

void AlumnoEnClase::Anotar(const QString& ejercicio, bool correcto, int mal, int faltan) {
    const std::optional<Alumno> alumno = Quien();
    if (!alumno)
        return;
    // Read once, so that date and time belong to the same instant: two readings around midnight
    // could pair the old day with 00:00.
    const QDateTime ahora = QDateTime::currentDateTime();
    const Resultado<> anotado = aula_.Registro().Anotar(
        *alumno, {ahora.date(), ahora.time(), ventana_, ejercicio, correcto, mal, faltan});
    if (!anotado)
        dialogos_.Mensaje(
            titulo_, tr("ESTA COMPROBACIÓN NO SE HA GUARDADO EN TUS RESULTADOS: NO SE PUEDE "
                        "ESCRIBIR %1. LAS ANTERIORES SIGUEN GUARDADAS")
                         .arg(QDir::toNativeSeparators(aula_.Registro().RutaRegistro(*alumno))));
}

void AlumnoEnClase::Entregar(const QString& ejercicio, const QStringList& lineas) {
    // A hand-in is asked for on purpose: without a name, the pupil is asked again.
    const std::optional<Alumno> alumno = aula_.Quien() ? aula_.Quien() : Cambiar();
    if (!alumno) {
        dialogos_.Mensaje(titulo_, tr("PARA ENTREGAR UN EJERCICIO HAY QUE DECIR QUIÉN ERES"));
        return;
    }
    const RegistroClase& registro = aula_.Registro();
    // The question comes only when there is an earlier hand-in; a "no" leaves without writing.
    if (registro.Entrega(*alumno, ventana_, ejercicio) &&
        !dialogos_.Pregunta(titulo_, tr("YA ENTREGASTE «%1». ¿DESEAS SUSTITUIR AQUELLA ENTREGA "
                                        "POR ESTE DIBUJO?")
                                         .arg(ejercicio)))
        return;
    if (!registro.Entregar(*alumno, ventana_, ejercicio, lineas)) {
        // The arg() of two strings fills both places in one pass, so a "%2" inside the exercise's
        // name is not taken for the path's place.
        dialogos_.Mensaje(
            titulo_,
            tr("«%1» NO SE HA ENTREGADO: NO SE PUEDE ESCRIBIR %2. LO QUE YA ESTABA ENTREGADO "
               "SIGUE COMO ESTABA")
                .arg(ejercicio,
                     QDir::toNativeSeparators(registro.RutaEntrega(*alumno, ventana_, ejercicio))));
        return;
    }
    dialogos_.Mensaje(titulo_, tr("«%1» ENTREGADO").arg(ejercicio));
}

std::optional<RegistroSesion> AlumnoEnClase::Registro() {
    const std::optional<Alumno> alumno = aula_.Quien();
    if (!alumno)
        return std::nullopt;
    const Resultado<RegistroClase::Registro> leido = aula_.Registro().Leer(*alumno);
    if (!leido) {
        dialogos_.Mensaje(
            titulo_, tr("TUS RESULTADOS NO SE PUEDEN LEER EN %1; ESTOS SON LOS DE ESTA "
                        "SESIÓN")
                         .arg(QDir::toNativeSeparators(aula_.Registro().RutaRegistro(*alumno))));
        return std::nullopt;
    }
    RegistroSesion registro;
    for (const Comprobacion& c : leido->comprobaciones) {
        // The pupil's record holds the checks of other windows too.
        if (c.ventana != ventana_)
            continue;
        // A check of a random piece is listed by its readable name, as "Pieza al azar (nivel 2,
        // n.º 57)" for level 2 and number 57; the others keep the name recorded.
        const std::optional<Comprobacion::PiezaAlAzar> azar = Comprobacion::DeAlAzar(c.ejercicio);
        registro.Anotar(azar ? NombreAlAzar(azar->nivel, azar->numero) : c.ejercicio, c.correcto);
    }
    return registro;
}

QString AlumnoEnClase::NombreAlAzar(int nivel, quint32 numero) {
    return tr("Pieza al azar (nivel %1, n.º %2)").arg(nivel).arg(numero);
}
