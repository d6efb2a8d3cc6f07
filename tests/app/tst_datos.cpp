/*
 * Loads the exercises and drawings shipped in the data folder through the real windows, setting
 * controls and pressing buttons by object name. The piece names come from each folder's
 * Piezas.txt, and every load is judged by the window's own verdict or against the same file read
 * separately. Scripted dialogs stand in for real ones, so a message raised on the way is recorded
 * instead of blocking the run.
 */
#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/EstilosFichero.h"
#include "models/drawing/FicheroDibujo.h"
#include "models/views/EjercicioVistas.h"
#include "toolkit/Lienzo.h"
#include "windows/drawing/frmDibujo.h"
#include "windows/drawing/frmEscalas.h"
#include "windows/views/ColumnaComandos.h"
#include "windows/views/frmVistasIsometrico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The exercises shipped with the program, opened in their windows as a pupil would.
class TstDatos : public QObject {
    Q_OBJECT
private slots:
    void vistasCorrectas();
    void vistasDibujadasAMano();
    void dibujos_data();
    void dibujos();
};

namespace {

// KALDOVIA_DATOS must be a string literal, since it is joined to the slash at compile time.
const QString Datos = QStringLiteral(KALDOVIA_DATOS "/");

// A list that cannot be read comes back empty, which the callers' minimum sizes turn into a
// failure.
QStringList Lista(const QString& carpeta) {
    return TextoFichero::LeerLineas(Datos + carpeta + QStringLiteral("/Piezas.txt"))
        .value_or(QStringList());
}

} // namespace

// Every shipped views exercise loads whole and checks correct as loaded.
void TstDatos::vistasCorrectas() {
    DialogosGuion dialogos;
    frmVistasIsometrico ventana(dialogos, false, Datos);
    const QStringList nombres = Lista("isometrico");
    // Without a minimum, an empty list would skip the loop and pass.
    QVERIFY(nombres.size() >= 12);
    // One window serves all the names, so each load must also replace what the one before left.
    for (const QString& nombre : nombres) {
        Control<QComboBox>(ventana, "cboPieza").setCurrentText(nombre);
        Control<QPushButton>(ventana, "btnCargar").click();
        Control<QPushButton>(ventana, "btnComprobar").click();
        QVERIFY2(Control<QLabel>(ventana, "lblResultado").text() == u"EJERCICIO CORRECTO",
                 qPrintable(nombre));
    }
    QVERIFY(dialogos.vistos.isEmpty());
}

// With only the perspective loaded, clicking each view segment to its style (once for solid,
// twice for dashed) and checking gives "EJERCICIO CORRECTO".
void TstDatos::vistasDibujadasAMano() {
    DialogosGuion dialogos;
    frmVistasIsometrico ventana(dialogos, false, Datos);
    ventana.show();
    // The clicks below go through windowHandle(), which needs the window to be really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    const QString nombre = QStringLiteral("06 Escalera");
    const auto estilos = EstilosFichero(Datos + QStringLiteral("isometrico/") + nombre + ".txt");
    QVERIFY(estilos);
    Control<QComboBox>(ventana, "cboPieza").setCurrentText(nombre);
    // Set before loading, so that the load itself leaves the views out.
    Control<QCheckBox>(ventana, "chkVistas").setChecked(false);
    Control<QPushButton>(ventana, "btnCargar").click();
    Control<QPushButton>(ventana, "btnComprobar").click();
    // The verdict must be wrong first, or the final one would not prove that the clicks did
    // anything.
    QCOMPARE(Control<QLabel>(ventana, "lblResultado").text(),
             QStringLiteral("EJERCICIO INCORRECTO"));
    for (int i = 0; i < Segmentos::Total; ++i) {
        if (Segmentos::Grupo(i) == Grupo::Perspectiva)
            continue;
        const Segmento& s = ventana.segmentos().Todos()[i];
        // The file's styles and the window's segments share one index. Any style but solid and
        // dashed gets no clicks, so the segment stays as loaded.
        const int clics = (*estilos)[i] == EstiloLinea::Continua      ? 1
                          : (*estilos)[i] == EstiloLinea::Discontinua ? 2
                                                                      : 0;
        // In twips: a segment from (1200, 600) to (1800, 600) is clicked at (1500, 600), once
        // converted to pixels.
        const QPointF medio = (s.desde + s.hasta) / 2;
        for (int c = 0; c < clics; ++c)
            QTest::mouseClick(ventana.windowHandle(), Qt::LeftButton, {},
                              Twips::Punto(medio.x(), medio.y()));
    }
    Control<QPushButton>(ventana, "btnComprobar").click();
    QCOMPARE(Control<QLabel>(ventana, "lblResultado").text(), QStringLiteral("EJERCICIO CORRECTO"));
}

void TstDatos::dibujos_data() {
    QTest::addColumn<bool>("escalas");
    QTest::newRow("DIBUJAR") << false;
    QTest::newRow("ESCALAS") << true;
}

// Every shipped drawing loads in both drawing windows: the board holds exactly the stored
// elements and shows what "Redibujar" draws of them.
void TstDatos::dibujos() {
    // False tests frmDibujo and true frmEscalas, both through their common base.
    QFETCH(bool, escalas);
    DialogosGuion dialogos;
    std::unique_ptr<VentanaDibujo> ventana;
    if (escalas)
        ventana = std::make_unique<frmEscalas>(dialogos, Datos);
    else
        ventana = std::make_unique<frmDibujo>(dialogos, Datos);
    ventana->resize(1024, 768);
    ventana->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
    const QStringList nombres = Lista("dibujo");
    QVERIFY(nombres.size() >= 3);
    for (const QString& nombre : nombres) {
        Control<QComboBox>(*ventana, QStringLiteral("cboPieza")).setCurrentText(nombre);
        Control<QPushButton>(*ventana, QStringLiteral("btnCargar")).click();
        // Read apart from the window, so the board is compared with the file and not with itself.
        const auto guardado =
            FicheroDibujo::Leer(Datos + QStringLiteral("dibujo/") + nombre + ".txt");
        QVERIFY(guardado);
        QVERIFY2(ventana->tablero().Contenido() == *guardado, qPrintable(nombre));
        const Lienzo& Picture1 = Control<Lienzo>(*ventana, QStringLiteral("Picture1"));
        // This copy keeps the pixels from before the redraw, while Picture1 refers to the live
        // board.
        const QImage cargado = Picture1.Imagen();
        Control<QPushButton>(*ventana, QStringLiteral("btnRedibujar")).click();
        QCOMPARE(Picture1.Imagen(), cargado);
    }
    QVERIFY(dialogos.vistos.isEmpty());
}

QTEST_MAIN(TstDatos)
#include "tst_datos.moc"
