/*
 * Turns the record kept beside an exercise into text lines and back, and applies the limits it
 * sets. Both directions share the line writers: Interpretar reads a value from each line, writes
 * it again and accepts the line only if the two match, so a change to a writer also changes which
 * files can be read. Leer and Guardar put the name check and the file access around that
 * conversion.
 */
#include "pieces/modelo/Ficha.h"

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

// An empty value leaves no space after the colon, so a record that allows no load option has the
// line "CARGAR:", and only that form is accepted when read.
QString Linea(const char* clave, const QString& valor) {
    const QString cabeza = QString::fromLatin1(clave) + u':';
    return valor.isEmpty() ? cabeza : cabeza + u' ' + valor;
}

// What follows the key, or the whole line when it has none; whether the line was the key's is
// seen when its value is written back.
QString Valor(const QString& linea) {
    return linea.mid(linea.indexOf(u':') + 1).trimmed();
}

QString LineaCubos(const GeneradorPiezas::Bloque& bloque) {
    return Linea("CUBOS", GeneradorPiezas::Celdas(bloque));
}

// The words come out in the table's order. "CARGAR: PLANTA ALZADO" is therefore read, but written
// back as "CARGAR: ALZADO PLANTA", and the mismatch refuses it.
QString LineaCargar(const OpcionesCarga& cargar) {
    QStringList nombres;
    for (const auto& [opcion, nombre] : Opciones)
        if (cargar.*opcion)
            nombres.append(nombre);
    return Linea("CARGAR", nombres.join(u' '));
}

QString LineaErrores(bool mostrar) {
    return Linea("ERRORES", mostrar ? Si : No);
}

// The enum's value is the index into Vistas3D, and LeerVista3D turns the index back into the enum,
// so both lists must keep the same order: TrasComprobar is 1, "TRAS COMPROBAR".
QString LineaVista3D(Ficha::Vista3D vista) {
    return Linea("VISTA 3D", Vistas3D[static_cast<std::size_t>(vista)]);
}

std::optional<OpcionesCarga> LeerCargar(const QString& valor) {
    OpcionesCarga cargar;
    // Everything starts switched off, whatever the defaults of OpcionesCarga, because the line
    // names just the options that are allowed.
    for (const auto& [opcion, nombre] : Opciones)
        cargar.*opcion = false;
    for (const QString& palabra : valor.split(u' ', Qt::SkipEmptyParts)) {
        const auto opcion = std::find_if(Opciones.begin(), Opciones.end(),
                                         [&](const auto& o) { return o.second == palabra; });
        // One unknown word, or a known one in another case, refuses the whole line instead of
        // being skipped.
        if (opcion == Opciones.end())
            return std::nullopt;
        cargar.*(opcion->first) = true;
    }
    return cargar;
}

std::optional<Ficha::Vista3D> LeerVista3D(const QString& valor) {
    const auto vista = std::find(Vistas3D.begin(), Vistas3D.end(), valor);
    if (vista == Vistas3D.end())
        return std::nullopt;
    return static_cast<Ficha::Vista3D>(vista - Vistas3D.begin());
}

} // namespace

// The load options are the defaults of OpcionesCarga, so one switched off there would be missing
// here too.
Ficha::Ajustes Ficha::Ajustes::SinLimites() {
    return {OpcionesCarga{}, true, Vista3D::Siempre};
}

// An option passes only if it is both ticked and allowed: with VISTAS and PLANTA ticked and just
// PLANTA allowed, PLANTA remains.
OpcionesCarga Ficha::Ajustes::Limitar(const OpcionesCarga& marcadas) const {
    OpcionesCarga limitadas;
    for (const auto& [opcion, nombre] : Opciones)
        limitadas.*opcion = marcadas.*opcion && cargar.*opcion;
    return limitadas;
}

// Nunca matches neither test and so gives false, checked or not.
bool Ficha::Ajustes::Ver3D(bool comprobado) const {
    return vista3D == Vista3D::Siempre || (vista3D == Vista3D::TrasComprobar && comprobado);
}

QStringList Ficha::Escribir(const Ficha& ficha) {
    return {LineaCubos(ficha.bloque), LineaCargar(ficha.ajustes.cargar),
            LineaErrores(ficha.ajustes.mostrarErrores), LineaVista3D(ficha.ajustes.vista3D)};
}

Resultado<Ficha> Ficha::Interpretar(const QStringList& lineas) {
    // A line is good when what is read from it is written back as it stands, so spellings,
    // spaces, repeated or misordered words are all refused with one rule.
    const auto linea = [&](qsizetype n) { return n < lineas.size() ? lineas[n] : QString(); };
    // Takes an index from 0 and reports a line number from 1: a wrong third line, mala(2), reports
    // 3, but with just three lines mala(3) reports 0.
    const auto mala = [&](qsizetype n) {
        return Resultado<Ficha>(Fallo::NoValido, n < lineas.size() ? static_cast<int>(n + 1) : 0);
    };
    const std::optional<GeneradorPiezas::Bloque> bloque =
        GeneradorPiezas::BloqueDeCeldas(Valor(linea(0)));
    // A block without cubes would survive being written back, so the need for at least one "#" is
    // a test of its own.
    if (!bloque || LineaCubos(*bloque) != linea(0) || !linea(0).contains(u'#'))
        return mala(0);
    const std::optional<OpcionesCarga> cargar = LeerCargar(Valor(linea(1)));
    if (!cargar || LineaCargar(*cargar) != linea(1))
        return mala(1);
    // Whatever is not "SI" counts as no here; "ERRORES: si" is then written back as "ERRORES: NO"
    // and refused by the comparison.
    const bool mostrarErrores = Valor(linea(2)) == Si;
    if (LineaErrores(mostrarErrores) != linea(2))
        return mala(2);
    const std::optional<Vista3D> vista3D = LeerVista3D(Valor(linea(3)));
    if (!vista3D || LineaVista3D(*vista3D) != linea(3))
        return mala(3);
    if (lineas.size() > 4)
        return mala(4);
    return Ficha{*bloque, {*cargar, mostrarErrores, *vista3D}};
}

Resultado<Ficha> Ficha::Leer(const Catalogo& catalogo, const QString& nombre) {
    // The name is checked before a path is made from it, so a refused name never touches the disk.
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
    return catalogo.GuardarFicha(nombre, Escribir(ficha));
}
