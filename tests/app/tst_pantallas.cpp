#include "app/basVistas.h"
#include "app/frmPrincipal.h"
#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/views2/Puntos.h"
#include "toolkit/Impresion.h"
#include "toolkit/Lienzo.h"
#include "windows/classroom/frmResultadosClase.h"
#include "windows/drawing/frmDibujo.h"
#include "windows/drawing/frmEscalas.h"
#include "windows/perspectives/frmPerspectivas.h"
#include "windows/views/frmConstruirPieza.h"
#include "windows/views/frmPieza.h"
#include "windows/views/frmPieza3D.h"
#include "windows/views/frmVistasIsoImprimir.h"
#include "windows/views/frmVistasIsometrico.h"
#include "windows/views2/frmVistasIsometrico2.h"

#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

// Every window on the screen the environment gives (its size and QT_SCALE_FACTOR): its frame in
// the area the screen leaves free, none of its controls over another, and clicks at the places
// where the grids and boards are shown acting on what is shown there.
class TstPantallas : public QObject {
    Q_OBJECT
private slots:
    void cabe_data();
    void cabe();
    void clicEnSegmento();
    void clicEnMarcas();
    void clicEnTablero_data();
    void clicEnTablero();
};

namespace {

using Crear = std::function<QWidget*(DialogosGuion&, const QString&)>;

class SinImpresora : public Impresora {
public:
    bool ImprimirHojas(const QList<Hoja>&) override { return false; }
    bool ImprimirPrueba() override { return false; }
};

std::unique_ptr<QWidget> Mostrar(QWidget* ventana) {
    std::unique_ptr<QWidget> mostrada(ventana);
    mostrada->show();
    if (!QTest::qWaitForWindowExposed(mostrada.get()))
        qFatal("%s was not shown", qPrintable(ventana->windowTitle()));
    return mostrada;
}

// The twips of a fixed window's design at the place it is shown now: the factor is read from
// the window's width against its designed width, as a ruler on the screen would.
QPoint EnPantalla(const QWidget& ventana, int anchoDisenado, QPointF twips) {
    const double factor = ventana.width() / static_cast<double>(Twips::APixeles(anchoDisenado));
    return (twips * factor / Twips::PorPixel).toPoint();
}

void Clic(QWidget& ventana, QPoint lugar) {
    // Through the window, so that the press reaches whatever control lies at the place.
    QTest::mouseClick(ventana.windowHandle(), Qt::LeftButton, {}, lugar);
}

// The controls that take the mouse, one beside the other: the layers as large as their parent
// and the drawn outlines and lines, which let the presses through, lie over others by design.
QStringList Solapados(const QWidget& contenedor) {
    QList<const QWidget*> controles;
    for (const QWidget* hijo : contenedor.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (hijo->isVisibleTo(contenedor.window()) && !hijo->isWindow() &&
            !hijo->testAttribute(Qt::WA_TransparentForMouseEvents) &&
            hijo->geometry() != contenedor.rect())
            controles.append(hijo);
    QStringList solapados;
    for (qsizetype i = 0; i < controles.size(); ++i) {
        for (qsizetype j = i + 1; j < controles.size(); ++j)
            if (controles[i]->geometry().intersects(controles[j]->geometry()))
                solapados.append(controles[i]->objectName() + u'/' + controles[j]->objectName());
        solapados += Solapados(*controles[i]);
    }
    return solapados;
}

} // namespace

void TstPantallas::cabe_data() {
    QTest::addColumn<Crear>("crear");
    // The controls the design itself sets a little over one another.
    QTest::addColumn<QStringList>("disenados");
    const QStringList flechas = {QStringLiteral("btnMover(0)/btnMover(1)")};
    const QStringList columna = flechas + QStringList{QStringLiteral("chkVistas/btnMover(0)"),
                                                      QStringLiteral("chkVistas/btnMover(1)")};
    QStringList escalas = flechas + QStringList{QStringLiteral("txtEscala/Command1")};
    for (int i = 0; i < 6; ++i)
        escalas.append(QStringLiteral("Command3(%1)/Command3(%2)").arg(i).arg(i + 1));
    const auto menu = [](DialogosGuion& d, const QString& carpeta) -> QWidget* {
        return new frmPrincipal(basVistas::Entradas(d, true, carpeta), true);
    };
    QTest::newRow("KALDOVIA") << Crear(menu) << QStringList();
    QTest::newRow("VISTAS") << Crear([](DialogosGuion& d, const QString& carpeta) -> QWidget* {
        return new frmVistasIsometrico(d, true, carpeta);
    }) << columna;
    QTest::newRow("VISTAS (IMPRIMIR)") << Crear([](DialogosGuion& d, const QString&) -> QWidget* {
        static SinImpresora impresora;
        return new frmVistasIsoImprimir(d, impresora);
    }) << QStringList();
    QTest::newRow("NUEVA PIEZA") << Crear([](DialogosGuion& d, const QString& carpeta) -> QWidget* {
        return new frmPieza(d, carpeta);
    }) << QStringList();
    QTest::newRow("PIEZA EN 3D") << Crear([](DialogosGuion&, const QString&) -> QWidget* {
        return new frmPieza3D(Bloque([](int, int, int) { return true; }));
    }) << QStringList();
    QTest::newRow("VISTAS 2") << Crear([](DialogosGuion& d, const QString& carpeta) -> QWidget* {
        return new frmVistasIsometrico2(d, true, carpeta);
    }) << columna;
    QTest::newRow("DIBUJAR") << Crear([](DialogosGuion& d, const QString& carpeta) -> QWidget* {
        return new frmDibujo(d, carpeta);
    }) << flechas;
    QTest::newRow("PERSPECTIVAS") << Crear([](DialogosGuion& d,
                                              const QString& carpeta) -> QWidget* {
        return new frmPerspectivas(d, carpeta);
    }) << QStringList{QStringLiteral("Label1/cboTiempo")};
    QTest::newRow("ESCALAS") << Crear([](DialogosGuion& d, const QString& carpeta) -> QWidget* {
        return new frmEscalas(d, carpeta);
    }) << escalas;
    QTest::newRow("CONSTRUIR LA PIEZA") << Crear([](DialogosGuion& d, const QString&) -> QWidget* {
        const Bloque cubo([](int x, int y, int z) { return x == 2 && y == 0 && z == 0; });
        return new frmConstruirPieza(
            d, {"01 Cubo", GeneradorPiezas::LineasVistas(cubo), cubo, Ficha::Ajustes()});
    }) << QStringList();
    QTest::newRow("RESULTADOS DE LA CLASE")
        << Crear([](DialogosGuion& d, const QString& carpeta) -> QWidget* {
               static SinImpresora impresora;
               return new frmResultadosClase(d, carpeta, impresora);
           })
        << QStringList();
}

void TstPantallas::cabe() {
    QFETCH(Crear, crear);
    QFETCH(QStringList, disenados);
    DialogosGuion dialogos;
    QTemporaryDir carpeta;
    const std::unique_ptr<QWidget> w = Mostrar(crear(dialogos, carpeta.path() + u'/'));
    for (const QString& solapado : Solapados(*w))
        QVERIFY2(disenados.contains(solapado), qPrintable(solapado));
    const QRect libre = w->screen()->availableGeometry();
    // A fractional factor may round the frame of a maximised window a pixel beyond the area.
    QVERIFY2(libre.adjusted(-1, -1, 1, 1).contains(w->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at (%3, %4) on %5 x %6")
                            .arg(w->frameGeometry().width())
                            .arg(w->frameGeometry().height())
                            .arg(w->frameGeometry().x())
                            .arg(w->frameGeometry().y())
                            .arg(libre.width())
                            .arg(libre.height())));
    // Centred, as far as the frame allows: it is not known until the window is shown.
    if (!(w->windowState() & Qt::WindowMaximized)) {
        const QSize marco = w->frameGeometry().size() - w->size();
        QVERIFY(qAbs(w->frameGeometry().center().x() - libre.center().x()) <= marco.width());
        QVERIFY(qAbs(w->frameGeometry().center().y() - libre.center().y()) <= marco.height());
    }
}

// A click in the middle of a segment, where it is shown, switches that segment and repaints
// it there.
void TstPantallas::clicEnSegmento() {
    DialogosGuion dialogos;
    QTemporaryDir carpeta;
    const std::unique_ptr<QWidget> ventana =
        Mostrar(new frmVistasIsometrico(dialogos, true, carpeta.path() + u'/'));
    auto& w = static_cast<frmVistasIsometrico&>(*ventana);
    for (const int posicion : {0, Segmentos::Total - 1}) {
        const Segmento& s = w.segmentos().Todos()[posicion];
        const EstiloLinea antes = s.estilo;
        const QPoint medio = EnPantalla(w, 12870, (s.desde + s.hasta) / 2);
        const QRect alrededor(medio - QPoint(2, 2), QSize(5, 5));
        const QImage pantallaAntes = w.grab(alrededor).toImage();
        Clic(w, medio);
        QVERIFY(w.segmentos().Todos()[posicion].estilo != antes);
        QVERIFY(w.grab(alrededor).toImage() != pantallaAntes);
    }
}

// In drawing mode, clicks on two marks where they are shown join them.
void TstPantallas::clicEnMarcas() {
    DialogosGuion dialogos;
    QTemporaryDir carpeta;
    const std::unique_ptr<QWidget> ventana =
        Mostrar(new frmVistasIsometrico2(dialogos, true, carpeta.path() + u'/'));
    auto& w = static_cast<frmVistasIsometrico2&>(*ventana);
    Control<QPushButton>(w, "Command1").click();
    for (const int k : {0, 1})
        Clic(w, EnPantalla(w, 12870, Puntos::CentroPunto(k)));
    QCOMPARE(w.tablero().Dibujo().size(), 1);
}

void TstPantallas::clicEnTablero_data() {
    QTest::addColumn<bool>("escalas");
    QTest::newRow("DIBUJAR") << false;
    QTest::newRow("ESCALAS") << true;
}

// A line drawn with two clicks on the board runs between the grid points under them.
void TstPantallas::clicEnTablero() {
    QFETCH(bool, escalas);
    DialogosGuion dialogos;
    QTemporaryDir carpeta;
    const QString base = carpeta.path() + u'/';
    const std::unique_ptr<QWidget> ventana =
        Mostrar(escalas ? static_cast<VentanaDibujo*>(new frmEscalas(dialogos, base))
                        : new frmDibujo(dialogos, base));
    auto& w = static_cast<VentanaDibujo&>(*ventana);
    const Lienzo& tablero = Control<Lienzo>(w, "Picture1");
    // The board is 100 units wide whatever its size.
    const auto punto = [&](double x, double y) {
        return tablero.geometry().topLeft() + (QPointF(x, y) * tablero.width() / 100).toPoint();
    };
    Control<QPushButton>(w, "btnDibujar").click();
    Clic(w, punto(20, 30));
    Clic(w, punto(60, 40));
    const Linea& linea = w.tablero().Lineas()(1);
    QCOMPARE(QPointF(linea.X1, linea.Y1), QPointF(20, 30));
    QCOMPARE(QPointF(linea.X2, linea.Y2), QPointF(60, 40));
}

QTEST_MAIN(TstPantallas)
#include "tst_pantallas.moc"
