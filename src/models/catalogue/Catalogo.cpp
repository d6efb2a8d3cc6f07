#include "models/catalogue/Catalogo.h"

#include "base/Cerrojo.h"
#include "base/TextoFichero.h"
#include "base/basBasico.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Puts the bytes back in the file, or takes the file away when there were none; whether the
// file now stands as it did.
bool Poner(const QString& ruta, const std::optional<QByteArray>& bytes) {
    if (bytes)
        return bool(TextoFichero::EscribirBytes(ruta, *bytes));
    return QFile::remove(ruta) || !QFileInfo::exists(ruta);
}

} // namespace

Catalogo::Catalogo(QString carpeta) : carpeta_(std::move(carpeta)) {}

QString Catalogo::RutaEjercicio(const QString& nombre) const {
    return carpeta_ + nombre + QStringLiteral(".txt");
}

QString Catalogo::RutaFicha(const QString& nombre) const {
    return carpeta_ + nombre + QStringLiteral(".pieza");
}

QString Catalogo::RutaLista() const {
    return carpeta_ + QStringLiteral("Piezas.txt");
}

QString Catalogo::RutaCerrojo() const {
    return carpeta_ + QStringLiteral("Piezas.lock");
}

bool Catalogo::NombreValido(const QString& nombre) {
    // The list and the copy older versions made while deleting, in any case of letters, as
    // the folder may be on a share that does not tell them apart.
    static const QStringList propios = {QStringLiteral("Piezas"), QStringLiteral("PiezasCopia")};
    if (nombre.isEmpty() || nombre.startsWith(u'.') ||
        propios.contains(nombre, Qt::CaseInsensitive) || !TextoFichero::EsCodificable(nombre))
        return false;
    static const QString reservados = QStringLiteral("\\/:*?\"<>|");
    // Control characters of both ranges, C0 and C1 (the code page keeps five bytes of the
    // latter), would make a name nobody can see or type.
    return std::none_of(nombre.begin(), nombre.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || reservados.contains(c);
    });
}

Resultado<QStringList> Catalogo::LeerLista() const {
    if (!basBasico::ExisteFichero(RutaLista()))
        return QStringList();
    return TextoFichero::LeerLineas(RutaLista(), LimiteLista);
}

Resultado<> Catalogo::ConCerrojo(const std::function<Resultado<>()>& cambio) const {
    return Cerrojo::Con(RutaCerrojo(), cambio);
}

Resultado<> Catalogo::Anadir(const QString& nombre) const {
    Resultado<QStringList> nombres = LeerLista();
    if (!nombres)
        return nombres.fallo();
    if (nombres->contains(nombre))
        return {};
    nombres->append(nombre);
    return TextoFichero::EscribirLineas(RutaLista(), *nombres);
}

Resultado<> Catalogo::Guardar(const QString& nombre, const QStringList& contenido,
                              const FichaNueva& ficha) const {
    // The exercise is written under the lock too, so a lock that cannot be had changes nothing.
    return ConCerrojo([&]() -> Resultado<> {
        const QString ruta = RutaEjercicio(nombre);
        const QString rutaFicha = RutaFicha(nombre);
        const bool nuevo = !QFileInfo::exists(ruta);
        // The companion as it stood, put back as far as it can be when the exercise does not
        // follow it; the step that failed is the one reported.
        const Resultado<std::optional<QByteArray>> fichaAntes =
            ficha ? TextoFichero::LeerSiHay(rutaFicha, LimiteFicha) : std::optional<QByteArray>();
        if (!fichaAntes)
            return fichaAntes.fallo();
        const std::optional<QStringList> nueva = ficha ? ficha(*fichaAntes) : std::nullopt;
        if (nueva) {
            if (Resultado<> escrita = TextoFichero::EscribirLineas(rutaFicha, *nueva); !escrita)
                return escrita;
        }
        const auto deshacerFicha = [&] {
            if (nueva)
                Poner(rutaFicha, *fichaAntes);
        };
        if (Resultado<> escrito = TextoFichero::EscribirLineas(ruta, contenido); !escrito) {
            deshacerFicha();
            return escrito;
        }
        const Resultado<> listado = Anadir(nombre);
        if (!listado) {
            if (nuevo)
                QFile::remove(ruta);
            deshacerFicha();
        }
        return listado;
    });
}

Resultado<> Catalogo::GuardarFicha(
    const QString& nombre,
    const std::function<Resultado<QStringList>(const Copia& ahora)>& ficha) const {
    return ConCerrojo([&]() -> Resultado<> {
        const Resultado<Copia> ahora = Copiar(nombre);
        if (!ahora)
            return ahora.fallo();
        if (!ahora->ejercicio)
            return Fallo::NoExiste;
        const Resultado<QStringList> lineas = ficha(*ahora);
        if (!lineas)
            return lineas.fallo();
        return TextoFichero::EscribirLineas(RutaFicha(nombre), *lineas);
    });
}

Resultado<Catalogo::Copia> Catalogo::Copiar(const QString& nombre) const {
    const Resultado<std::optional<QByteArray>> ejercicio =
        TextoFichero::LeerSiHay(RutaEjercicio(nombre), TextoFichero::LimiteEjercicio);
    if (!ejercicio)
        return ejercicio.fallo();
    const Resultado<std::optional<QByteArray>> ficha =
        TextoFichero::LeerSiHay(RutaFicha(nombre), LimiteFicha);
    if (!ficha)
        return ficha.fallo();
    return Copia{*ejercicio, *ficha};
}

Resultado<> Catalogo::Reponer(const QString& nombre, const Copia& copia) const {
    return ConCerrojo([&]() -> Resultado<> {
        const bool ejercicio = Poner(RutaEjercicio(nombre), copia.ejercicio);
        const bool ficha = Poner(RutaFicha(nombre), copia.ficha);
        return ejercicio && ficha ? Resultado<>() : Fallo::NoEscrito;
    });
}

Resultado<Catalogo::Eliminacion> Catalogo::Eliminar(const QString& nombre) const {
    const QString ruta = RutaEjercicio(nombre);
    const QString rutaFicha = RutaFicha(nombre);
    Eliminacion eliminacion;
    const Resultado<> hecho = ConCerrojo([&]() -> Resultado<> {
        eliminacion.existia = basBasico::ExisteFichero(ruta);
        const bool habiaLista = basBasico::ExisteFichero(RutaLista());
        const Resultado<QByteArray> antes =
            habiaLista ? TextoFichero::LeerBytes(RutaLista(), LimiteLista) : QByteArray();
        if (!antes)
            return antes.fallo();
        const QStringList nombres = TextoFichero::PartirLineas(TextoFichero::Decodificar(*antes));
        QStringList restantes;
        std::copy_if(nombres.begin(), nombres.end(), std::back_inserter(restantes),
                     [&](const QString& n) { return RutaEjercicio(n) != ruta; });
        // With no list, deleting a typed name leaves an empty list behind.
        const bool reescribir = restantes.size() != nombres.size() || !habiaLista;
        if (!eliminacion.existia && restantes.size() == nombres.size())
            return {};
        // The companion goes before the exercise and comes back when the exercise cannot go.
        const Resultado<std::optional<QByteArray>> ficha =
            TextoFichero::LeerSiHay(rutaFicha, LimiteFicha);
        if (!ficha)
            return ficha.fallo();
        if (reescribir) {
            if (Resultado<> escrito = TextoFichero::EscribirLineas(RutaLista(), restantes);
                !escrito)
                return escrito;
        }
        eliminacion.cambio = true;
        const auto devolverLista = [&] {
            return !reescribir ||
                   (habiaLista ? bool(TextoFichero::EscribirBytes(RutaLista(), *antes))
                               : QFile::remove(RutaLista()));
        };
        if (*ficha && !QFile::remove(rutaFicha))
            return devolverLista() ? Fallo::Deshecho : Fallo::AMedias;
        if (!eliminacion.existia || QFile::remove(ruta))
            return {};
        // The file stays, so its companion and its name go back.
        const bool fichaDevuelta = Poner(rutaFicha, *ficha);
        const bool listaDevuelta = devolverLista();
        return fichaDevuelta && listaDevuelta ? Fallo::Deshecho : Fallo::AMedias;
    });
    if (!hecho)
        return hecho.fallo();
    return eliminacion;
}
