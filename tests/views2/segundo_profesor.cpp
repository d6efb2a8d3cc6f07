#include "base/Mensajes.h"
#include "base/TextoFichero.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "models/catalogue/Catalogo.h"
#include "windows/views/frmVistasIsometrico.h"
#include "windows/views2/frmVistasIsometrico2.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <memory>

// A second teacher at another machine of the class, on the same data folder:
// "segundo_profesor BASE NAME vistas|puntos" opens VISTAS (or VISTAS 2) of the teacher edition
// on BASE, makes a piece at random and saves it as NAME over the exercise that stands there, as
// a teacher does with "Pieza al azar" and "Guardar Fichero", again until the exercise is another
// one (a small piece may come out as the one that stood). Exits with 1 unless the window said the
// file was saved and it changed.
int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    const QString carpeta = args[1] + (args[3] == u"puntos" ? "isometrico02/" : "isometrico/");
    const QString ruta = Catalogo(carpeta).RutaEjercicio(args[2]);
    const QByteArray antes = TextoFichero::LeerBytes(ruta).value_or({});
    DialogosGuion dialogos;
    std::unique_ptr<QWidget> ventana;
    if (args[3] == u"puntos")
        ventana = std::make_unique<frmVistasIsometrico2>(dialogos, true, args[1]);
    else
        ventana = std::make_unique<frmVistasIsometrico>(dialogos, true, args[1]);
    ventana->show();
    for (int vez = 0; vez < 20 && TextoFichero::LeerBytes(ruta).value_or({}) == antes; ++vez) {
        dialogos.entradas.enqueue(args[2]);
        dialogos.respuestas.enqueue(true); // yes, overwrite it
        QTest::mouseClick(&Control<QPushButton>(*ventana, "btnPiezaAlAzar"), Qt::LeftButton);
        QTest::mouseClick(&Control<QPushButton>(*ventana, "btnGuardar"), Qt::LeftButton);
        if (dialogos.Mensajes().value(vez) != Mensajes::FicheroCreado()) {
            std::fprintf(stderr, "%s\n", qPrintable(dialogos.Mensajes().join(u'\n')));
            return 1;
        }
    }
    return TextoFichero::LeerBytes(ruta).value_or({}) == antes ? 1 : 0;
}
