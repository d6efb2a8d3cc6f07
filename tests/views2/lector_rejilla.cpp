#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "windows/views/frmVistasIsometrico.h"
#include "windows/views2/frmVistasIsometrico2.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>
#include <memory>
#include <unistd.h>

// The program a screen reader listens to in the tests: the student edition's VISTAS or VISTAS 2
// on the shipped exercises, driven by lines on the standard input, each answered by "hecho"
// once its events are out:
//   abrir vistas|puntos    opens the window and loads "01 Cubo"
//   abrir construir        then opens "Construir la pieza" on it from VISTAS
//   foco NOMBRE            gives the keyboard focus to the control of that name
//   tecla TECLA            presses the key (as QKeySequence names it: Right, Space, Tab)
//   fin                    ends the program
int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    DialogosGuion dialogos;
    std::unique_ptr<QWidget> ventana;
    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    QString pendiente;
    QObject::connect(&entrada, &QSocketNotifier::activated, [&] {
        char bytes[256];
        const ssize_t leidos = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (leidos <= 0) {
            QCoreApplication::exit(1);
            return;
        }
        pendiente += QString::fromUtf8(bytes, leidos);
        while (pendiente.contains(u'\n')) {
            const QString linea = pendiente.section(u'\n', 0, 0);
            pendiente = pendiente.section(u'\n', 1);
            const QString orden = linea.section(u' ', 0, 0);
            const QString argumento = linea.section(u' ', 1);
            if (orden == u"fin") {
                QCoreApplication::quit();
                return;
            }
            if (orden == u"abrir") {
                if (argumento == u"puntos")
                    ventana = std::make_unique<frmVistasIsometrico2>(dialogos, false);
                else
                    ventana = std::make_unique<frmVistasIsometrico>(dialogos, false);
                ventana->show();
                ventana->activateWindow();
                Control<QComboBox>(*ventana, "cboPieza").setEditText(QStringLiteral("01 Cubo"));
                QTest::mouseClick(&Control<QPushButton>(*ventana, "btnCargar"), Qt::LeftButton);
                if (argumento == u"construir")
                    QTest::mouseClick(&Control<QPushButton>(*ventana, "btnConstruir"),
                                      Qt::LeftButton);
            } else if (orden == u"foco") {
                Control<QWidget>(*ventana, argumento).setFocus(Qt::TabFocusReason);
            } else if (orden == u"tecla") {
                const QKeyCombination tecla = QKeySequence::fromString(argumento)[0];
                QTest::keyClick(QApplication::focusWidget(), tecla.key(),
                                tecla.keyboardModifiers());
            }
            QCoreApplication::processEvents();
            std::puts("hecho");
            std::fflush(stdout);
        }
    });
    return QApplication::exec();
}
