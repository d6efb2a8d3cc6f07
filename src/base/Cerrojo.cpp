#include "base/Cerrojo.h"

#include "base/TextoFichero.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

// The lock is a file made with O_EXCL, which NFS (from version 3) and SMB shares make in one
// step for the whole class. It holds a mark of its own program, so only that program takes it
// away. No program judges a lock by looking for its process: on a share the process may be on
// another machine, and cloned machines share their names and their machine ids. A lock is
// abandoned when it has stood unchanged for Abandonado while this program watched it, judged by
// this program's clock alone, as the machines' clocks and the share's may differ.
namespace {

// A lock holds a process number, the machine's name and a random number.
constexpr qint64 LimiteCerrojo = 4096;

// What the lock file at the path holds: nothing when the path is free; no value when the path
// holds anything but a small regular file, which is no lock and could block a reader for good.
std::optional<std::optional<QByteArray>> Leer(const QString& ruta) {
    const Resultado<std::optional<QByteArray>> bytes = TextoFichero::LeerSiHay(ruta, LimiteCerrojo);
    return bytes ? std::optional(*bytes) : std::nullopt;
}

enum class Toma { Hecha, Ocupada, Imposible };

// Makes the lock file holding the mark, unless one is there.
Toma Tomar(const QString& ruta, const QByteArray& marca) {
    const QByteArray nombre = QFile::encodeName(ruta);
    const int fd =
        ::open(nombre.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST ? Toma::Ocupada : Toma::Imposible;
    // A share reports a failed write as late as the closing.
    const bool escrita = ::write(fd, marca.constData(), static_cast<size_t>(marca.size())) ==
                         static_cast<ssize_t>(marca.size());
    if (::close(fd) != 0 || !escrita) {
        ::unlink(nombre.constData());
        return Toma::Imposible;
    }
    return Toma::Hecha;
}

// Takes the lock file away while it holds the mark.
void Quitar(const QString& ruta, const QByteArray& marca) {
    if (const auto ahora = Leer(ruta); ahora && *ahora == marca)
        ::unlink(QFile::encodeName(ruta).constData());
}

// How long the same lock has stood at a path while this program watched it.
class Vigia {
public:
    // Whether the lock that holds `ahora` has stood unchanged for longer than Abandonado.
    bool Abandonado(const QByteArray& ahora) {
        if (visto_ != ahora) {
            visto_ = ahora;
            desde_.start();
        }
        return desde_.elapsed() > Cerrojo::Abandonado;
    }
    const std::optional<QByteArray>& Visto() const { return visto_; }

private:
    std::optional<QByteArray> visto_;
    QElapsedTimer desde_;
};

} // namespace

Resultado<> Cerrojo::Con(const QString& ruta, const std::function<Resultado<>()>& cambio) {
    // The taking away of an abandoned lock goes under a second lock, so that two programs that
    // both found it abandoned do not take away, the later one, the lock the earlier one then
    // made.
    const QString retirada = ruta + QStringLiteral(".rmlock");
    // The process number may be another's on another machine, and the machine's name too.
    const QByteArray marca = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                             QSysInfo::machineHostName().toUtf8() + '\n' +
                             QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                             '\n';
    const QDeadlineTimer plazo(Abandonado + 1000);
    Vigia cerrojo;
    Vigia retiradaVista;
    for (;;) {
        if (!Leer(retirada))
            return Fallo::Cerrojo;
        switch (Tomar(ruta, marca)) {
        case Toma::Hecha: {
            Resultado<> hecho = cambio();
            Quitar(ruta, marca);
            return hecho;
        }
        case Toma::Imposible:
            return Fallo::Cerrojo;
        case Toma::Ocupada:
            break;
        }
        const auto ahora = Leer(ruta);
        if (!ahora)
            return Fallo::Cerrojo;
        if (*ahora && cerrojo.Abandonado(**ahora)) {
            switch (Tomar(retirada, marca)) {
            case Toma::Hecha:
                if (const auto aun = Leer(ruta); aun && *aun == cerrojo.Visto())
                    ::unlink(QFile::encodeName(ruta).constData());
                Quitar(retirada, marca);
                continue;
            case Toma::Imposible:
                return Fallo::Cerrojo;
            case Toma::Ocupada:
                // Another program is taking it away, unless it stopped while it did.
                if (const auto otra = Leer(retirada);
                    otra && *otra && retiradaVista.Abandonado(**otra))
                    ::unlink(QFile::encodeName(retirada).constData());
                break;
            }
        }
        if (plazo.hasExpired())
            return Fallo::Cerrojo;
        // Programs that wait together do not all come back at the same moment.
        QThread::msleep(QRandomGenerator::global()->bounded(5, 25));
    }
}
