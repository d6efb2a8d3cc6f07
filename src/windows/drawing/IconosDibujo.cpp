#include "windows/drawing/IconosDibujo.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <cmath>
#include <map>

namespace IconosDibujo {

namespace {

// A square picture as the build drew it: its pixels, premultiplied; the side follows from them.
QPixmap Pixeles(const QString& nombre) {
    const QByteArray pixeles =
        QResource(QStringLiteral(":/iconos/%1.argb").arg(nombre)).uncompressedData();
    const int lado = static_cast<int>(std::lround(std::sqrt(pixeles.size() / 4.0)));
    if (lado == 0 || pixeles.size() != qsizetype(lado) * lado * 4)
        return {};
    // A copy: the picture outlives the bytes read.
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixeles.constData()), lado,
                                     lado, QImage::Format_ARGB32_Premultiplied)
                                  .copy());
}

// The picture, and the same already smoothed down to each side the buttons of the designed
// windows show it at: at those it is shown as it is, at any other as Qt smooths the picture.
class Lados : public QIconEngine {
public:
    explicit Lados(const QPixmap& grande) : grande_(grande) {}

    void Anadir(const QPixmap& menor) { menores_.emplace(menor.width(), QIcon(menor)); }

    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        if (const auto menor = menores_.find(tamano.width());
            tamano.width() == tamano.height() && menor != menores_.end())
            return menor->second.pixmap(tamano, modo, estado);
        return grande_.pixmap(tamano, modo, estado);
    }

    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        return grande_.actualSize(tamano, modo, estado);
    }

    void paint(QPainter* pintor, const QRect& lugar, QIcon::Mode modo,
               QIcon::State estado) override {
        // In the device's own pixels, as Qt's own pictures are painted.
        const QPaintDevice* destino = pintor->device();
        const qreal escala = destino ? destino->devicePixelRatioF() : qApp->devicePixelRatio();
        pintor->drawPixmap(lugar, pixmap(lugar.size() * escala, modo, estado));
    }

    QIconEngine* clone() const override { return new Lados(*this); }

private:
    QIcon grande_;
    std::map<int, QIcon> menores_;
};

QIcon Dibujado(const char* nombre) {
    const QString propio = QLatin1String(nombre);
    const QPixmap grande = Pixeles(propio);
    if (grande.isNull())
        return QIcon();
    auto* lados = new Lados(grande);
    for (const int lado : {KALDOVIA_LADOS_BOTONES})
        if (const QPixmap menor = Pixeles(QStringLiteral("%1_%2").arg(propio).arg(lado));
            !menor.isNull())
            lados->Anadir(menor);
    return QIcon(lados);
}

} // namespace

QIcon Dibujar() {
    return Dibujado("dibujar");
}

QIcon AnularDibujar() {
    return Dibujado("anular_dibujar");
}

QIcon BorrarElemento() {
    return Dibujado("borrar_elemento");
}

QIcon BorrarSeleccion() {
    return Dibujado("borrar_seleccion");
}

QIcon BorrarTodo() {
    return Dibujado("borrar_todo");
}

QIcon Cuadricula() {
    return Dibujado("cuadricula");
}

QIcon Cargar() {
    return Dibujado("cargar");
}

QIcon Guardar() {
    return Dibujado("guardar");
}

QIcon Eliminar() {
    return Dibujado("eliminar");
}

QIcon Imprimir() {
    return Dibujado("imprimir");
}

QIcon Salir() {
    return Dibujado("salir");
}

} // namespace IconosDibujo
