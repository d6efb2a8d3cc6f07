/*
 * Works out a session's language code from the command line, then the settings, then the system
 * locale, and holds the one in use in a single string. Elegido only computes a code; the session
 * changes when Usar stores it, and EnUso reads that same string. Recordar writes the key Elegido
 * reads, without touching the session.
 */
#include "base/Idioma.h"

#include <QRegularExpression>
#include <QSettings>

namespace {

const QString Clave = QStringLiteral("idioma");

QString& Actual() {
    static QString actual = Idioma::Espanol;
    return actual;
}

bool Conocido(const QString& codigo) {
    return Idioma::Codigos.contains(codigo);
}

} // namespace

namespace Idioma {

QString NombrePropio(const QString& codigo) {
    static const QStringList nombres = {QStringLiteral("Español"), QStringLiteral("Català"),
                                        QStringLiteral("Galego"), QStringLiteral("Euskara"),
                                        QStringLiteral("English")};
    // The names must keep the order of Codigos. An unknown code has index -1, for which value()
    // gives an empty string.
    return nombres.value(Codigos.indexOf(codigo));
}

QString DelSistema(const QString& locale) {
    // The language is what stands before the territory, the code set or the variant.
    const QString lengua = locale.section(QRegularExpression(QStringLiteral("[_.@-]")), 0, 0);
    static const QStringList regionales = {QStringLiteral("ca"), QStringLiteral("gl"),
                                           QStringLiteral("eu")};
    for (const QString& codigo : regionales)
        if (lengua.compare(codigo, Qt::CaseInsensitive) == 0)
            return codigo;
    return Espanol;
}

QString Elegido(const QStringList& argumentos, const QSettings& ajustes, const QString& locale) {
    QString pedido;
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        // The last option wins even if its code is unknown: "--idioma=ca --idioma=xx" leaves "xx",
        // so the settings decide.
        if (argumentos[i] == u"--idioma" && i + 1 < argumentos.size())
            pedido = argumentos[++i];
        else if (argumentos[i].startsWith(u"--idioma="))
            pedido = argumentos[i].mid(9);
    }
    if (Conocido(pedido))
        return pedido;
    const QString recordado = ajustes.value(Clave).toString();
    if (Conocido(recordado))
        return recordado;
    return DelSistema(locale);
}

const QString& EnUso() {
    return Actual();
}

void Usar(const QString& codigo) {
    Actual() = codigo;
}

void Recordar(QSettings& ajustes, const QString& codigo) {
    ajustes.setValue(Clave, codigo);
    ajustes.sync();
}

} // namespace Idioma
