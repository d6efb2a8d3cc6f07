#include "models/pieces/Ficha.h"

#include "base/TextoFichero.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using OpcionesCarga = EjercicioVistas::OpcionesCarga;

// The load options as the file names them, in its order.
const std::array<std::pair<bool OpcionesCarga::*, QString>, 5> Opciones = {{
    {&OpcionesCarga::vistas, QStringLiteral("VISTAS")},
    {&OpcionesCarga::alzado, QStringLiteral("ALZADO")},
    {&OpcionesCarga::planta, QStringLiteral("PLANTA")},
    {&OpcionesCarga::perfil, QStringLiteral("PERFIL")},
    {&OpcionesCarga::perspectiva, QStringLiteral("PERSPECTIVA")},
}};

// In the order of Ficha::Vista3D.
const std::array<QString, 3> Vistas3D = {QStringLiteral("NUNCA"), QStringLiteral("TRAS COMPROBAR"),
                                         QStringLiteral("SIEMPRE")};

const QString Si = QStringLiteral("SI");
const QString No = QStringLiteral("NO");

// In the order of the lines.
const std::array<QString, 4> Claves = {QStringLiteral("CUBOS"), QStringLiteral("CARGAR"),
                                       QStringLiteral("ERRORES"), QStringLiteral("VISTA 3D")};

QString Linea(int n, const QString& valor) {
    const QString cabeza = Claves[static_cast<std::size_t>(n)] + u':';
    return valor.isEmpty() ? cabeza : cabeza + u' ' + valor;
}

// The line with what an editor may change without changing its sense taken away: blanks around
// and between words and the case of letters. Whether it was the key's is seen when its value is
// written back.
QString Normal(const QString& linea) {
    const qsizetype dosPuntos = linea.indexOf(u':');
    const QString clave = linea.left(dosPuntos).simplified().toUpper();
    if (dosPuntos < 0)
        return clave;
    const QString valor = linea.mid(dosPuntos + 1).simplified().toUpper();
    return valor.isEmpty() ? clave + u':' : clave + QStringLiteral(": ") + valor;
}

// The lines in their normal form, without a byte-order mark (read in the code page as it is) and
// without the blank lines at the end.
QStringList Normales(QStringList lineas) {
    static const QString Marca = TextoFichero::Decodificar("\xEF\xBB\xBF");
    if (!lineas.isEmpty() && lineas.first().startsWith(Marca))
        lineas.first().remove(0, Marca.size());
    while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty())
        lineas.removeLast();
    for (QString& linea : lineas)
        linea = Normal(linea);
    return lineas;
}

QString Valor(const QString& linea) {
    return linea.mid(linea.indexOf(u':') + 1).trimmed();
}

// Each line's reader puts the value it reads in the companion; false when it reads none.
bool LeerCubos(const QString& valor, Ficha& ficha) {
    if (valor.isEmpty()) {
        ficha.bloque.reset();
        return true;
    }
    ficha.bloque = Bloque::DeCeldas(valor);
    return ficha.bloque && ficha.bloque->Celdas().contains(u'#');
}

bool LeerCargar(const QString& valor, Ficha& ficha) {
    OpcionesCarga cargar;
    for (const auto& [opcion, nombre] : Opciones)
        cargar.*opcion = false;
    for (const QString& palabra : valor.split(u' ', Qt::SkipEmptyParts)) {
        const auto opcion = std::find_if(Opciones.begin(), Opciones.end(),
                                         [&](const auto& o) { return o.second == palabra; });
        if (opcion == Opciones.end())
            return false;
        cargar.*(opcion->first) = true;
    }
    ficha.ajustes.cargar = cargar;
    return true;
}

bool LeerErrores(const QString& valor, Ficha& ficha) {
    ficha.ajustes.mostrarErrores = valor == Si;
    return true;
}

bool LeerVista3D(const QString& valor, Ficha& ficha) {
    const auto vista = std::find(Vistas3D.begin(), Vistas3D.end(), valor);
    if (vista == Vistas3D.end())
        return false;
    ficha.ajustes.vista3D = static_cast<Ficha::Vista3D>(vista - Vistas3D.begin());
    return true;
}

// In the order of the lines.
const std::array<bool (*)(const QString&, Ficha&), 4> Lectores = {LeerCubos, LeerCargar,
                                                                  LeerErrores, LeerVista3D};

// Reads line n (from 0) of the normal lines into the companion; a line is good when what is read
// from it is written back as it stands, so misspelt, repeated or misordered words and a line
// under another's key are all refused with one rule.
bool LeerLinea(const QStringList& normales, qsizetype n, Ficha& ficha) {
    Ficha leida = ficha;
    if (!Lectores[static_cast<std::size_t>(n)](Valor(normales[n]), leida) ||
        Ficha::Escribir(leida)[n] != normales[n])
        return false;
    ficha = leida;
    return true;
}

QStringList Lineas(const QByteArray& bytes) {
    return TextoFichero::PartirLineas(TextoFichero::Decodificar(bytes));
}

} // namespace

Ficha::Ajustes Ficha::Ajustes::SinLimites() {
    return {OpcionesCarga{}, true, Vista3D::Siempre};
}

Ficha::Ajustes Ficha::Ajustes::Minimos() {
    OpcionesCarga cargar;
    cargar.vistas = cargar.alzado = cargar.planta = cargar.perfil = false;
    return {cargar, false, Vista3D::Nunca};
}

OpcionesCarga Ficha::Ajustes::Limitar(const OpcionesCarga& marcadas) const {
    OpcionesCarga limitadas;
    for (const auto& [opcion, nombre] : Opciones)
        limitadas.*opcion = marcadas.*opcion && cargar.*opcion;
    return limitadas;
}

bool Ficha::Ajustes::Ver3D(bool comprobado) const {
    return vista3D == Vista3D::Siempre || (vista3D == Vista3D::TrasComprobar && comprobado);
}

QStringList Ficha::Escribir(const Ficha& ficha) {
    QStringList opciones;
    for (const auto& [opcion, nombre] : Opciones)
        if (ficha.ajustes.cargar.*opcion)
            opciones.append(nombre);
    return {Linea(0, ficha.bloque ? ficha.bloque->Celdas() : QString()),
            Linea(1, opciones.join(u' ')), Linea(2, ficha.ajustes.mostrarErrores ? Si : No),
            Linea(3, Vistas3D[static_cast<std::size_t>(ficha.ajustes.vista3D)])};
}

Resultado<Ficha> Ficha::Interpretar(const QStringList& lineas) {
    const QStringList normales = Normales(lineas);
    Ficha ficha;
    for (qsizetype n = 0; n < qsizetype(Claves.size()); ++n) {
        if (n >= normales.size())
            return {Fallo::NoValido, 0};
        if (!LeerLinea(normales, n, ficha))
            return {Fallo::NoValido, static_cast<int>(n + 1)};
    }
    if (normales.size() > qsizetype(Claves.size()))
        return {Fallo::NoValido, static_cast<int>(Claves.size() + 1)};
    return ficha;
}

Ficha Ficha::Rescatar(const QStringList& lineas) {
    const QStringList normales = Normales(lineas);
    Ficha ficha{std::nullopt, Ajustes::Minimos()};
    // A line that does not read leaves the least in place.
    for (qsizetype n = 0; n < std::min(normales.size(), qsizetype(Claves.size())); ++n)
        LeerLinea(normales, n, ficha);
    return ficha;
}

QString Ficha::Clave(int linea) {
    return linea >= 1 && linea <= int(Claves.size()) ? Claves[std::size_t(linea - 1)] : QString();
}

bool Ficha::Danada(const Resultado<Ficha>& leida) {
    return !leida && leida.fallo() != Fallo::NoExiste;
}

Ficha::Ajustes Ficha::AjustesDe(const Resultado<Ficha>& leida) {
    if (leida)
        return leida->ajustes;
    return Danada(leida) ? Ajustes::Minimos() : Ajustes{};
}

Resultado<Ficha> Ficha::Leer(const Catalogo& catalogo, const QString& nombre) {
    if (!Catalogo::NombreValido(nombre))
        return Fallo::NombreNoValido;
    const QString ruta = catalogo.RutaFicha(nombre);
    // A FIFO there would hold the window for good; a link could show any file of the machine.
    if (!TextoFichero::SitioDeFichero(ruta, Catalogo::LimiteFicha))
        return Fallo::NoLegible;
    const Resultado<QStringList> lineas = TextoFichero::LeerLineas(ruta, Catalogo::LimiteFicha);
    if (!lineas)
        return lineas.fallo();
    return Interpretar(*lineas);
}

Resultado<> Ficha::Guardar(const Catalogo& catalogo, const QString& nombre, const Ficha& ficha) {
    if (!Catalogo::NombreValido(nombre))
        return Fallo::NombreNoValido;
    return catalogo.GuardarFicha(nombre, [&](const Catalogo::Copia&) { return Escribir(ficha); });
}

Resultado<> Ficha::FijarAjustes(const Catalogo& catalogo, const QString& nombre,
                                const Ajustes& ajustes,
                                const std::optional<Catalogo::Copia>& visto) {
    if (!Catalogo::NombreValido(nombre))
        return Fallo::NombreNoValido;
    return catalogo.GuardarFicha(
        nombre, [&](const Catalogo::Copia& ahora) -> Resultado<QStringList> {
            if (visto && ahora != *visto)
                return Fallo::Cambiado;
            Ficha ficha = ahora.ficha ? Rescatar(Lineas(*ahora.ficha)) : Ficha{};
            ficha.ajustes = ajustes;
            return Escribir(ficha);
        });
}

std::optional<QStringList> Ficha::AlGuardar(const std::optional<QByteArray>& antes,
                                            const std::optional<Bloque>& pieza,
                                            const std::function<bool(const Bloque&)>& esSuya) {
    const std::optional<Ficha> vieja =
        antes ? std::optional(Rescatar(Lineas(*antes))) : std::nullopt;
    Ficha nueva{std::nullopt, vieja ? vieja->ajustes : Ajustes{}};
    for (const auto& candidata : {pieza, vieja ? vieja->bloque : std::nullopt})
        if (candidata && !nueva.bloque && esSuya(*candidata))
            nueva.bloque = candidata;
    if (!vieja && !nueva.bloque)
        return std::nullopt;
    return Escribir(nueva);
}
