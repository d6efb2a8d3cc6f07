#pragma once

#include "base/Nombres.h"
#include "common/Control.h"
#include "windows/drawing/frmDibujo.h"
#include "windows/drawing/frmEscalas.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// What the tests of the drawing windows share: a base folder with its "dibujo", the window of a
// caption, and the window shown at a size on a clean board and plano.
namespace VentanasDibujo {

inline void Preparar(const QTemporaryDir& dir) {
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dibujo")));
}

// DIBUJAR or ESCALAS, by its caption, on the folders of `carpeta`.
inline std::unique_ptr<VentanaDibujo> Crear(const QString& titulo, Dialogos& dialogos,
                                            const QString& carpeta) {
    if (titulo == Nombres::Dibujar())
        return std::make_unique<frmDibujo>(dialogos, carpeta);
    return std::make_unique<frmEscalas>(dialogos, carpeta);
}

// Shown, then set to this size, with the grid drawn anew at it (the first showing set it at the
// maximised size) and, in ESCALAS, the plano cleared.
inline void Mostrar(VentanaDibujo& ventana, QSize tamano = {1000, 700}) {
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    ventana.showNormal();
    ventana.resize(tamano);
    QTRY_COMPARE(ventana.size(), tamano);
    Control<QPushButton>(ventana, "btnRedibujar").click();
    if (auto* escalas = dynamic_cast<frmEscalas*>(&ventana))
        Control<QPushButton>(*escalas, "Command2").click();
}

} // namespace VentanasDibujo
