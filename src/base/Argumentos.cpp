/*
 * Walks the command line once from index 1, filling Opciones as it goes and stopping at the first
 * argument it cannot accept.
 */
#include "base/Argumentos.h"

#include "base/Idioma.h"

namespace Argumentos {

Resultado<Opciones> Leer(const QStringList& argumentos) {
    Opciones opciones;
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& argumento = argumentos[i];
        // Taken before i may move on to a separate value, so a failure points at the option:
        // "--idioma xx" as the first two arguments reports 1, not 2.
        const int posicion = static_cast<int>(i);
        if (argumento == u"--help") {
            opciones.ayuda = true;
            continue;
        }
        if (argumento == u"--version") {
            opciones.version = true;
            continue;
        }
        const QString nombre = argumento.section(u'=', 0, 0);
        if (nombre != u"--datos" && nombre != u"--idioma")
            return {Fallo::NoValido, posicion};
        QString valor;
        // Only the first "=" separates, so "--datos=a=b" gives "a=b".
        if (argumento.contains(u'='))
            valor = argumento.section(u'=', 1);
        else if (i + 1 < argumentos.size())
            valor = argumentos[++i];
        if (valor.isEmpty())
            return {Fallo::NoValido, posicion};
        if (nombre == u"--datos") {
            opciones.datos = valor;
        } else {
            if (!Idioma::Codigos.contains(valor))
                return {Fallo::NoValido, posicion};
            opciones.idioma = valor;
        }
    }
    return opciones;
}

} // namespace Argumentos
