#include "generar_iconos/DibujoIconos.h"
#include "windows/drawing/IconosDibujo.h"

#include <QTest>

// The pictures the drawing windows show are those the build drew, pixel for pixel, and none is
// missing or blank; at a smaller side, they are what Qt's smoothing of them gives, whether the
// build made that side ready (those the designed windows show) or not.
class TstIconosDibujo : public QObject {
    Q_OBJECT
private slots:
    void comoSeDibujaron();
};

void TstIconosDibujo::comoSeDibujaron() {
    const std::vector<std::pair<const char*, QIcon (*)()>> mostrados = {
        {"dibujar", IconosDibujo::Dibujar},
        {"anular_dibujar", IconosDibujo::AnularDibujar},
        {"borrar_elemento", IconosDibujo::BorrarElemento},
        {"borrar_seleccion", IconosDibujo::BorrarSeleccion},
        {"borrar_todo", IconosDibujo::BorrarTodo},
        {"cuadricula", IconosDibujo::Cuadricula},
        {"cargar", IconosDibujo::Cargar},
        {"guardar", IconosDibujo::Guardar},
        {"eliminar", IconosDibujo::Eliminar},
        {"imprimir", IconosDibujo::Imprimir},
        {"salir", IconosDibujo::Salir}};
    QImage vacio(32, 32, QImage::Format_ARGB32_Premultiplied);
    vacio.fill(Qt::transparent);
    QCOMPARE(IconosDibujo::Todos().size(), mostrados.size());
    for (std::size_t i = 0; i < mostrados.size(); ++i) {
        const auto& [nombre, icono] = mostrados[i];
        const IconosDibujo::Icono& dibujado = IconosDibujo::Todos()[i];
        QCOMPARE(dibujado.nombre, nombre);
        const QImage mostrado =
            icono().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(mostrado == dibujado.imagen, nombre);
        QVERIFY2(dibujado.imagen != vacio, nombre);
        for (const int lado : {24, 16, 20, 12}) {
            const QImage suavizado =
                dibujado.imagen.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QIcon deQt(QPixmap::fromImage(suavizado));
            for (const QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled})
                QVERIFY2(
                    icono().pixmap(lado, lado, modo).toImage() ==
                        deQt.pixmap(lado, lado, modo).toImage(),
                    qPrintable(QStringLiteral("%1 a %2").arg(QLatin1String(nombre)).arg(lado)));
        }
    }
}

QTEST_MAIN(TstIconosDibujo)
#include "tst_iconosdibujo.moc"
