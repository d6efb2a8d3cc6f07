#include "catalogue/modelo/Catalogo.h"

#include "base/TextoFichero.h"
#include "base/basBasico.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>

namespace {

// A lock older than this was left by a program that stopped (or a machine that went off):
// it is taken over, so nobody's crash blocks the class. A change takes milliseconds.
constexpr int CerrojoAbandonado = 5000;
// A lock holds a process number and the names of the program and the machine.
constexpr qint64 LimiteCerrojo = 4096;

} // namespace

Catalogo::Catalogo(QString carpeta) : carpeta_(std::move(carpeta)) {}

QString Catalogo::RutaEjercicio(const QString& nombre) const {
    return carpeta_ + nombre + QStringLiteral(".txt");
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

std::optional<QStringList> Catalogo::LeerLista() const {
    if (!basBasico::ExisteFichero(RutaLista()))
        return QStringList();
    return TextoFichero::LeerLineas(RutaLista(), LimiteLista);
}

bool Catalogo::ConCerrojo(const std::function<bool()>& cambio) const {
    // QLockFile reads a lock it finds, to judge whether it was abandoned, and takes an abandoned
    // one over under a second lock beside it, read the same way: a FIFO at either path would
    // block it for good, a link to /dev/zero would have it read without end.
    const QStringList rutas = {RutaCerrojo(), RutaCerrojo() + QStringLiteral(".rmlock")};
    if (!std::all_of(rutas.begin(), rutas.end(), [](const QString& ruta) {
            return TextoFichero::SitioDeFichero(ruta, LimiteCerrojo);
        }))
        return false;
    QLockFile cerrojo(RutaCerrojo());
    cerrojo.setStaleLockTime(CerrojoAbandonado);
    return cerrojo.tryLock(CerrojoAbandonado + 1000) && cambio();
}

bool Catalogo::Anadir(const QString& nombre) const {
    std::optional<QStringList> nombres = LeerLista();
    if (!nombres)
        return false;
    if (nombres->contains(nombre))
        return true;
    nombres->append(nombre);
    return TextoFichero::EscribirLineas(RutaLista(), *nombres);
}

bool Catalogo::Guardar(const QString& nombre, const QStringList& contenido) const {
    // The exercise is written under the lock too, so a lock that cannot be had changes nothing.
    return ConCerrojo([&] {
        const QString ruta = RutaEjercicio(nombre);
        const bool nuevo = !QFileInfo::exists(ruta);
        if (!TextoFichero::EscribirLineas(ruta, contenido))
            return false;
        if (Anadir(nombre))
            return true;
        if (nuevo)
            QFile::remove(ruta);
        return false;
    });
}

bool Catalogo::Reponer(const QString& nombre, const QByteArray& bytes) const {
    return ConCerrojo([&] { return TextoFichero::EscribirBytes(RutaEjercicio(nombre), bytes); });
}

Catalogo::Eliminacion Catalogo::Eliminar(const QString& nombre) const {
    const QString ruta = RutaEjercicio(nombre);
    Eliminacion resultado;
    resultado.hecho = ConCerrojo([&] {
        resultado.existia = basBasico::ExisteFichero(ruta);
        const bool habiaLista = basBasico::ExisteFichero(RutaLista());
        const std::optional<QByteArray> antes =
            habiaLista ? TextoFichero::LeerBytes(RutaLista(), LimiteLista) : QByteArray();
        if (!antes)
            return false;
        const QStringList nombres = TextoFichero::PartirLineas(TextoFichero::Decodificar(*antes));
        QStringList restantes;
        std::copy_if(nombres.begin(), nombres.end(), std::back_inserter(restantes),
                     [&](const QString& n) { return RutaEjercicio(n) != ruta; });
        // With no list, deleting a typed name leaves an empty list behind.
        const bool reescribir = restantes.size() != nombres.size() || !habiaLista;
        if (!resultado.existia && restantes.size() == nombres.size())
            return true;
        if (reescribir && !TextoFichero::EscribirLineas(RutaLista(), restantes))
            return false;
        resultado.cambio = true;
        if (!resultado.existia || QFile::remove(ruta))
            return true;
        // The file stays, so its name goes back on the list.
        if (reescribir)
            resultado.cambio = !(habiaLista ? TextoFichero::EscribirBytes(RutaLista(), *antes)
                                            : QFile::remove(RutaLista()));
        return false;
    });
    return resultado;
}
