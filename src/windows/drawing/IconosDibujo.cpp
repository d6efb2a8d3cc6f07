#include "windows/drawing/IconosDibujo.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace IconosDibujo {

namespace {

constexpr int Lado = 32;

// A picture as the build drew it: its pixels, premultiplied, 32 pixels square.
QIcon Dibujado(const char* nombre) {
    const QByteArray pixeles =
        QResource(QStringLiteral(":/iconos/%1.argb").arg(QLatin1String(nombre))).uncompressedData();
    if (pixeles.size() != Lado * Lado * 4)
        return QIcon();
    // A copy: the picture outlives the bytes read.
    const QImage imagen = QImage(reinterpret_cast<const uchar*>(pixeles.constData()), Lado, Lado,
                                 QImage::Format_ARGB32_Premultiplied)
                              .copy();
    return QIcon(QPixmap::fromImage(imagen));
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
