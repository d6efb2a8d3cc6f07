#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/stat.h>
#include <thread>

// Real file-system faults for tests: a small file system that can be filled up, files the
// system refuses to change (both need root; callers skip with the reason when they are not
// had), and FIFOs.
namespace FallosReales {

inline bool Ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    return proceso.waitForFinished(10000) && proceso.exitStatus() == QProcess::NormalExit &&
           proceso.exitCode() == 0;
}

// A 64 KB tmpfs on a fresh folder, taken away again with the object.
class DiscoPequeno {
public:
    DiscoPequeno() {
        montado_ = Ejecutar(QStringLiteral("mount"),
                            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                             QStringLiteral("size=64k"), QStringLiteral("tmpfs"), dir_.path()});
    }
    ~DiscoPequeno() {
        if (montado_)
            Ejecutar(QStringLiteral("umount"), {QStringLiteral("-l"), dir_.path()});
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool Montado() const { return montado_; }
    QString Ruta() const { return dir_.path() + u'/'; }

    // Takes every free byte with a file of its own; true when the disk is then full.
    bool Llenar() const {
        QFile relleno(Ruta() + QStringLiteral("relleno"));
        if (!relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray bloque(512, 'x');
        while (relleno.write(bloque) == bloque.size()) {
        }
        return true;
    }

private:
    QTemporaryDir dir_;
    bool montado_ = false;
};

// Makes a file immutable (not even root can replace, rename over or delete it) for the object's
// life.
class Inmutable {
public:
    explicit Inmutable(QString ruta) : ruta_(std::move(ruta)) {
        hecho_ = Ejecutar(QStringLiteral("chattr"), {QStringLiteral("+i"), ruta_});
    }
    ~Inmutable() {
        if (hecho_)
            Ejecutar(QStringLiteral("chattr"), {QStringLiteral("-i"), ruta_});
    }
    Inmutable(const Inmutable&) = delete;
    Inmutable& operator=(const Inmutable&) = delete;

    bool Hecho() const { return hecho_; }

private:
    QString ruta_;
    bool hecho_ = false;
};

// A FIFO at the path: whoever opens it to read waits until someone opens it to write.
inline bool Fifo(const QString& ruta) {
    return ::mkfifo(QFile::encodeName(ruta).constData(), 0644) == 0;
}

// Ends the test program with a message when its scope has not been left within the bound, so
// work that blocks on a FIFO or reads without end fails instead of hanging the test run.
class Plazo {
public:
    Plazo(const char* que, std::chrono::seconds limite)
        : vigia_([this, que, limite] {
              std::unique_lock bloqueo(mutex_);
              if (!terminado_.wait_for(bloqueo, limite, [this] { return hecho_; }))
                  qFatal("%s: still running after %lld s", que,
                         static_cast<long long>(limite.count()));
          }) {}
    ~Plazo() {
        {
            const std::lock_guard bloqueo(mutex_);
            hecho_ = true;
        }
        terminado_.notify_one();
        vigia_.join();
    }
    Plazo(const Plazo&) = delete;
    Plazo& operator=(const Plazo&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable terminado_;
    bool hecho_ = false;
    std::thread vigia_; // last, so it starts with everything it uses in place
};

} // namespace FallosReales
