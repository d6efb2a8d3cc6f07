#include "models/classroom/RegistroClase.h"

#include "base/Cerrojo.h"
#include "base/TextoFichero.h"
#include "models/catalogue/Catalogo.h"

#include <QDir>
#include <QFile>
#include <array>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Correcto = QStringLiteral("CORRECTO");
const QString Incorrecto = QStringLiteral("INCORRECTO");

// What lstat says of a folder's path, given without its last separator, with which a link to a
// folder would be followed; false when it says nothing (errno says why).
bool Estado(const QString& carpeta, struct stat& datos) {
    const QString ruta = carpeta.endsWith(u'/') ? carpeta.chopped(1) : carpeta;
    return ::lstat(QFile::encodeName(ruta).constData(), &datos) == 0;
}

// Whether the path is a real folder, made now when nothing was there, with `modo` whatever the
// user's umask when one is given; a link, even to a folder, is not one.
bool Carpeta(const QString& ruta, std::optional<mode_t> modo) {
    struct stat datos {};
    if (!Estado(ruta, datos)) {
        if (errno != ENOENT)
            return false;
        const QByteArray nombre = QFile::encodeName(ruta);
        const bool hecha = ::mkdir(nombre.constData(), modo.value_or(0777)) == 0;
        // Another program may make it at the same moment.
        if ((!hecha && errno != EEXIST) || !Estado(ruta, datos))
            return false;
        // The group a shared folder gives what is made in it (its set-group-id bit) stays.
        if (hecha && modo && ::chmod(nombre.constData(), *modo | (datos.st_mode & S_ISGID)) != 0)
            return false;
    }
    return S_ISDIR(datos.st_mode);
}

// Whether the folder's path holds a real folder: NoExiste when it holds nothing, NoLegible when
// anything else, a link to a folder too.
Resultado<> CarpetaReal(const QString& carpeta) {
    struct stat datos {};
    if (!Estado(carpeta, datos))
        return errno == ENOENT ? Fallo::NoExiste : Fallo::NoLegible;
    if (!S_ISDIR(datos.st_mode))
        return Fallo::NoLegible;
    return {};
}

// Takes the entry away, a link itself and not what it points to; true when nothing is left.
bool Quitar(const QString& ruta) {
    return ::unlink(QFile::encodeName(ruta).constData()) == 0 || errno == ENOENT;
}

const QString Extension = QStringLiteral(".txt");

// Whether a hand-in of these names stays a file of the window's folder of the pupil's.
bool NombresDeEntrega(const Alumno& alumno, const QString& ventana, const QString& ejercicio) {
    return alumno.Valido() && Catalogo::NombreValido(ventana) && Catalogo::NombreValido(ejercicio);
}

// The number a field holds, as Linea writes it: decimal digits without a sign or a leading zero,
// within the counts a drawing can have.
std::optional<int> Cuenta(QStringView texto) {
    if (texto.isEmpty() || texto.size() > 4 || (texto.size() > 1 && texto[0] == u'0'))
        return std::nullopt;
    int n = 0;
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = 10 * n + (c.unicode() - u'0');
    }
    return n <= Comprobacion::MaximoLineas ? std::optional(n) : std::nullopt;
}

// The date and time of "yyyy-MM-dd HH:mm:ss", read by hand: Qt's reading of a format takes
// longer than all the rest of a line.
std::optional<std::pair<QDate, QTime>> Fecha(QStringView texto) {
    static constexpr char16_t Patron[] = u"0000-00-00 00:00:00";
    if (texto.size() != std::size(Patron) - 1)
        return std::nullopt;
    std::array<int, 6> partes{};
    std::size_t parte = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (Patron[i] != u'0') {
            if (c != Patron[i])
                return std::nullopt;
            ++parte;
        } else if (c < u'0' || c > u'9') {
            return std::nullopt;
        } else {
            partes[parte] = 10 * partes[parte] + (c - u'0');
        }
    }
    const QDate dia(partes[0], partes[1], partes[2]);
    const QTime hora(partes[3], partes[4], partes[5]);
    if (!dia.isValid() || !hora.isValid())
        return std::nullopt;
    return std::pair(dia, hora);
}

// Reads the lines of a record. The names of windows and exercises repeat from line to line:
// each is checked once and then shared by every line that names it.
class Lector {
public:
    std::optional<Comprobacion> Leer(QStringView linea) {
        std::array<QStringView, 6> campos;
        std::size_t n = 0;
        for (const QStringView campo : linea.tokenize(u'\t')) {
            if (n == campos.size())
                return std::nullopt;
            campos[n++] = campo;
        }
        if (n != campos.size())
            return std::nullopt;
        const std::optional<std::pair<QDate, QTime>> fecha = Fecha(campos[0]);
        std::optional<QString> ventana = Nombre(campos[1], false);
        std::optional<QString> ejercicio = Nombre(campos[2], true);
        const std::optional<int> mal = Cuenta(campos[4]);
        const std::optional<int> faltan = Cuenta(campos[5]);
        if (!fecha || !ventana || !ejercicio ||
            (campos[3] != Correcto && campos[3] != Incorrecto) || !mal || !faltan)
            return std::nullopt;
        return Comprobacion{fecha->first,
                            fecha->second,
                            std::move(*ventana),
                            std::move(*ejercicio),
                            campos[3] == Correcto,
                            *mal,
                            *faltan};
    }

private:
    // A name that keeps to Catalogo::NombreValido, or, for an exercise, names a piece at random.
    // Only the valid names are kept for the lines after: a piece at random's is no window's.
    std::optional<QString> Nombre(QStringView texto, bool alAzar) {
        for (const QString& valido : validos_)
            if (valido == texto)
                return valido;
        QString nombre = texto.toString();
        if (Catalogo::NombreValido(nombre)) {
            // A record of many names would make the search long for little.
            if (validos_.size() < 64)
                validos_.append(nombre);
            return nombre;
        }
        if (alAzar && Comprobacion::DeAlAzar(nombre))
            return nombre;
        return std::nullopt;
    }

    QList<QString> validos_;
};

} // namespace

QString Comprobacion::AlAzar(int nivel, quint32 numero) {
    return QStringLiteral("*%1 %2").arg(nivel).arg(numero);
}

std::optional<Comprobacion::PiezaAlAzar> Comprobacion::DeAlAzar(const QString& ejercicio) {
    if (!ejercicio.startsWith(u'*'))
        return std::nullopt;
    const QStringList partes = ejercicio.mid(1).split(u' ');
    bool nivelOk = false;
    bool numeroOk = false;
    const PiezaAlAzar pieza{partes.value(0).toInt(&nivelOk), partes.value(1).toUInt(&numeroOk)};
    if (partes.size() != 2 || !nivelOk || !numeroOk ||
        AlAzar(pieza.nivel, pieza.numero) != ejercicio)
        return std::nullopt;
    return pieza;
}

QString Comprobacion::Linea() const {
    return QStringList{dia.toString(QStringLiteral("yyyy-MM-dd")) + u' ' +
                           hora.toString(QStringLiteral("HH:mm:ss")),
                       ventana,
                       ejercicio,
                       correcto ? Correcto : Incorrecto,
                       QString::number(mal),
                       QString::number(faltan)}
        .join(u'\t');
}

std::optional<Comprobacion> Comprobacion::DeLinea(const QString& linea) {
    return Lector().Leer(linea);
}

RegistroClase::RegistroClase(QString carpeta) : carpeta_(std::move(carpeta)) {}

QString RegistroClase::CarpetaAlumno(const Alumno& alumno) const {
    return carpeta_ + alumno.Carpeta() + u'/';
}

QString RegistroClase::RutaRegistro(const Alumno& alumno) const {
    return CarpetaAlumno(alumno) + QStringLiteral("Comprobaciones.txt");
}

QString RegistroClase::RutaCerrojo(const Alumno& alumno) const {
    return CarpetaAlumno(alumno) + QStringLiteral("Comprobaciones.lock");
}

QString RegistroClase::RutaEntrega(const Alumno& alumno, const QString& ventana,
                                   const QString& ejercicio) const {
    return CarpetaAlumno(alumno) + ventana + u'/' + ejercicio + Extension;
}

bool RegistroClase::CarpetaDelAlumno(const Alumno& alumno) const {
    // Only the pupil and the group of the class's folder (the teachers, on a share set up for
    // it) may enter a pupil's folder, and the group may take it away.
    return Carpeta(carpeta_, std::nullopt) && Carpeta(CarpetaAlumno(alumno), 0770);
}

Resultado<> RegistroClase::Anotar(const Alumno& alumno, const Comprobacion& comprobacion) const {
    if (!alumno.Valido())
        return Fallo::NombreNoValido;
    // A line that would not read back is not written.
    if (!Comprobacion::DeLinea(comprobacion.Linea()))
        return Fallo::NoValido;
    if (!CarpetaDelAlumno(alumno))
        return Fallo::NoEscrito;
    const QString ruta = RutaRegistro(alumno);
    return Cerrojo::Con(RutaCerrojo(alumno), [&]() -> Resultado<> {
        const Resultado<std::optional<QByteArray>> antes =
            TextoFichero::LeerSiHay(ruta, LimiteRegistro);
        if (!antes)
            return antes.fallo();
        QByteArray despues = antes->value_or(QByteArray());
        // A last line cut short of its line end stays a line of its own.
        if (!despues.isEmpty() && !despues.endsWith('\n') && !despues.endsWith('\r'))
            despues += "\r\n";
        despues += TextoFichero::Componer({comprobacion.Linea()});
        if (despues.size() > LimiteRegistro)
            return Fallo::SinSitio;
        return TextoFichero::EscribirBytes(ruta, despues);
    });
}

Resultado<RegistroClase::Registro> RegistroClase::Leer(const Alumno& alumno) const {
    if (!alumno.Valido())
        return Fallo::NombreNoValido;
    const Resultado<> carpeta = CarpetaReal(CarpetaAlumno(alumno));
    if (!carpeta)
        return carpeta.fallo() == Fallo::NoExiste ? Resultado<Registro>(Registro())
                                                  : carpeta.fallo();
    const Resultado<std::optional<QByteArray>> bytes =
        TextoFichero::LeerSiHay(RutaRegistro(alumno), LimiteRegistro);
    if (!bytes)
        return bytes.fallo();
    Registro registro;
    Lector lector;
    TextoFichero::ParaCadaLinea(TextoFichero::Decodificar(bytes->value_or(QByteArray())),
                                [&](QStringView linea) {
                                    if (std::optional<Comprobacion> c = lector.Leer(linea))
                                        registro.comprobaciones.append(std::move(*c));
                                    else
                                        ++registro.danadas;
                                });
    return registro;
}

Resultado<> RegistroClase::Entregar(const Alumno& alumno, const QString& ventana,
                                    const QString& ejercicio, const QStringList& lineas) const {
    if (!NombresDeEntrega(alumno, ventana, ejercicio))
        return Fallo::NombreNoValido;
    const QByteArray bytes = TextoFichero::Componer(lineas);
    if (bytes.size() > TextoFichero::LimiteEjercicio)
        return Fallo::SinSitio;
    if (!CarpetaDelAlumno(alumno))
        return Fallo::NoEscrito;
    return Cerrojo::Con(RutaCerrojo(alumno), [&]() -> Resultado<> {
        if (!Carpeta(CarpetaAlumno(alumno) + ventana, 0770))
            return Fallo::NoEscrito;
        const QString ruta = RutaEntrega(alumno, ventana, ejercicio);
        if (!TextoFichero::SitioDeFichero(ruta, TextoFichero::LimiteEjercicio))
            return Fallo::NoLegible;
        return TextoFichero::EscribirBytes(ruta, bytes);
    });
}

Resultado<QStringList> RegistroClase::Entrega(const Alumno& alumno, const QString& ventana,
                                              const QString& ejercicio) const {
    if (!NombresDeEntrega(alumno, ventana, ejercicio))
        return Fallo::NombreNoValido;
    for (const QString& carpeta : {CarpetaAlumno(alumno), CarpetaAlumno(alumno) + ventana})
        if (const Resultado<> real = CarpetaReal(carpeta); !real)
            return real.fallo();
    const Resultado<std::optional<QByteArray>> bytes = TextoFichero::LeerSiHay(
        RutaEntrega(alumno, ventana, ejercicio), TextoFichero::LimiteEjercicio);
    if (!bytes)
        return bytes.fallo();
    if (!*bytes)
        return Fallo::NoExiste;
    return TextoFichero::PartirLineas(TextoFichero::Decodificar(**bytes));
}

QStringList RegistroClase::Entregados(const Alumno& alumno, const QString& ventana) const {
    const QString carpeta = CarpetaAlumno(alumno) + ventana;
    if (!CarpetaReal(carpeta))
        return {};
    QStringList ejercicios;
    for (const QString& fichero :
         QDir(carpeta).entryList({u'*' + Extension}, QDir::Files | QDir::NoSymLinks, QDir::Name))
        if (const QString nombre = fichero.chopped(Extension.size());
            Catalogo::NombreValido(nombre))
            ejercicios.append(nombre);
    return ejercicios;
}

Resultado<QList<RegistroClase::DeAlumno>>
RegistroClase::LeerClase(const QStringList& ventanas) const {
    if (const Resultado<> real = CarpetaReal(carpeta_); !real)
        return real.fallo() == Fallo::NoExiste ? Resultado<QList<DeAlumno>>(QList<DeAlumno>())
                                               : real.fallo();
    const QDir clase(carpeta_);
    if (!clase.isReadable())
        return Fallo::NoLegible;
    QList<DeAlumno> alumnos;
    for (const QString& carpeta :
         clase.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDir::Name | QDir::LocaleAware)) {
        const std::optional<Alumno> alumno = Alumno::DeCarpeta(carpeta);
        if (!alumno)
            continue;
        DeAlumno de{*alumno, Leer(*alumno), {}};
        for (const QString& ventana : ventanas)
            for (const QString& ejercicio : Entregados(*alumno, ventana))
                de.entregas.append({ventana, ejercicio});
        if (de.registro == Registro() && de.entregas.isEmpty())
            continue;
        alumnos.append(std::move(de));
    }
    return alumnos;
}

Resultado<> RegistroClase::Borrar(const Alumno& alumno, const QStringList& ventanas) const {
    if (!alumno.Valido())
        return Fallo::NombreNoValido;
    const QString carpeta = CarpetaAlumno(alumno);
    if (const Resultado<> real = CarpetaReal(carpeta); !real)
        return real.fallo() == Fallo::NoExiste ? Resultado<>() : Fallo::NoEscrito;
    const Resultado<> borrado = Cerrojo::Con(RutaCerrojo(alumno), [&]() -> Resultado<> {
        bool todo = Quitar(RutaRegistro(alumno));
        for (const QString& ventana : ventanas) {
            if (!CarpetaReal(carpeta + ventana))
                continue;
            const QDir dir(carpeta + ventana);
            for (const QString& fichero : dir.entryList(QDir::Files | QDir::System | QDir::Hidden))
                todo = Quitar(dir.filePath(fichero)) && todo;
            todo = QDir(carpeta).rmdir(ventana) && todo;
        }
        return todo ? Resultado<>() : Fallo::NoEscrito;
    });
    // The folder goes too where the class's folder lets the teachers take it away; an empty one
    // is no one's.
    if (borrado)
        QDir(carpeta_).rmdir(alumno.Carpeta());
    return borrado;
}
