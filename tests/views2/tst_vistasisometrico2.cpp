#include "LineasEjercicio.h"
#include "base/Mensajes.h"
#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "common/PantallaVistas.h"
#include "common/PruebaVistas.h"
#include "models/views2/EjercicioVistas2.h"
#include "models/views2/Puntos.h"
#include "toolkit/Controles.h"
#include "toolkit/Lienzo.h"
#include "windows/views/SuperficieSegmentos.h"
#include "windows/views2/SuperficiePuntos.h"
#include "windows/views2/frmVistasIsometrico2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using Tablero = TableroVistas2;
using Cadenas = QList<QList<int>>;
Q_DECLARE_METATYPE(Tablero::Modo)

namespace {

const QString Datos = QStringLiteral(KALDOVIA_DATOS "/");

// The used slots as "from-to", in slot order.
QStringList Contenido(const ListaTrazos& trazos) {
    QStringList partes;
    for (int s = 1; s <= ListaTrazos::Capacidad; ++s)
        if (trazos(s).EnUso())
            partes.append(QStringLiteral("%1-%2").arg(trazos(s).Punto1).arg(trazos(s).Punto2));
    return partes;
}

// The square of mark k in the window's pixels.
QRect CuadroMarca(int k) {
    const QRectF r = Puntos::RectanguloPunto(k);
    return Twips::Rect(r.left(), r.top(), r.width(), r.height());
}

// "Pieza": AH(1) and IX(1) solid, the strokes 0-1 and 1-5 of the alzado and 48-49 of the
// perspective. "Vacia": every segment dotted, no stroke.
const int PosIX1 = Segmentos::Posicion(Matriz::IX, 1);
const QStringList Pieza =
    LineasEjercicio({{0, 1}, {PosIX1, 1}}, {{1, 0, 1}, {2, 1, 5}, {3, 48, 49}});

} // namespace

class TstVistasIsometrico2 : public QObject, PruebaVistas<frmVistasIsometrico2> {
    Q_OBJECT
public:
    TstVistasIsometrico2() : PruebaVistas(QStringLiteral("isometrico02")) {}

private slots:
    void init();
    void cleanup();
    void disposicion_data();
    void disposicion();
    void marcasOcultasDibujan_data();
    void marcasOcultasDibujan();
    void borrarEnAmbosSentidosYDeshacer();
    void mostrarMarcas();
    void pulsacionDerecha_data();
    void pulsacionDerecha();
    void clicSuperficieConRejillaOculta();
    void guardarCargarComprobar();
    void veredictos();
    void ficheroNoValido_data();
    void ficheroNoValido();
    void enviadosCorrectos();
    void enviadoDibujadoAMano();
    void flechaAlzado();
    void mostrarErroresApagado();
    void erroresEnRojo_data();
    void erroresEnRojo();

private:
    void ClicMarca(int k, Qt::MouseButton boton = Qt::LeftButton);
    // Each chain drawn in a drawing mode of its own, which is left afterwards.
    void DibujarCadenas(const Cadenas& cadenas);
    // Whether the strokes' surface shows ink at a twips point.
    bool Tinta(QPointF twips) const;
};

// The base folder holds isometrico02/ with "Pieza" and "Vacia".
void TstVistasIsometrico2::init() {
    PrepararCarpeta();
    QVERIFY(TextoFichero::EscribirLineas(Carpeta() + QStringLiteral("Pieza.txt"), Pieza));
    QVERIFY(TextoFichero::EscribirLineas(Carpeta() + QStringLiteral("Vacia.txt"),
                                         Tablero().EscribirContenido()));
    QVERIFY(TextoFichero::EscribirLineas(Carpeta() + QStringLiteral("Piezas.txt"),
                                         {QStringLiteral("Pieza"), QStringLiteral("Vacia")}));
}

void TstVistasIsometrico2::cleanup() {
    Cerrar();
}

void TstVistasIsometrico2::ClicMarca(int k, Qt::MouseButton boton) {
    Clic(Puntos::CentroPunto(k), boton);
}

void TstVistasIsometrico2::DibujarCadenas(const Cadenas& cadenas) {
    for (const QList<int>& cadena : cadenas) {
        Pulsar("Command1");
        for (const int k : cadena)
            ClicMarca(k);
        Pulsar("Command1");
    }
}

bool TstVistasIsometrico2::Tinta(QPointF twips) const {
    // The pixel that holds the point.
    const QPointF pixeles = Control<Lienzo>(*w_, "lienzo").APixeles(twips);
    const QPoint p(static_cast<int>(std::floor(pixeles.x())),
                   static_cast<int>(std::floor(pixeles.y())));
    return Control<Lienzo>(*w_, "lienzo").Imagen().pixelColor(p) ==
           Control<Lienzo>(*w_, "lienzo").palette().color(QPalette::ButtonText);
}

void TstVistasIsometrico2::disposicion_data() {
    QTest::addColumn<bool>("profesor");
    QTest::newRow("alumno") << false;
    QTest::newRow("profesor") << true;
}

void TstVistasIsometrico2::disposicion() {
    QFETCH(bool, profesor);
    Abrir(profesor);
    ComprobarMarcoAlAbrir(QStringLiteral("VISTAS 2"), 2);
    ComprobarLugares({
        {&Control<QPushButton>(*w_, "Command1"), Twips::Rect(240, 360, 975, 375), "Dibujar"},
        {&Control<QLabel>(*w_, "lblResultado"), Twips::Rect(1560, 360, 6015, 495), {}},
        {&Control<QPushButton>(*w_, "Command3"), Twips::Rect(7800, 360, 1095, 375), "Deshacer"},
        {&Control<QPushButton>(*w_, "Command2"), Twips::Rect(9000, 360, 975, 375), "Borrar"},
        {&Control<QCheckBox>(*w_, "chkLineasAuxiliares"), Twips::Rect(6840, 1920, 3135, 255),
         "Ocultar líneas auxiliares"},
        {&Control<QCheckBox>(*w_, "Check1"), Twips::Rect(6840, 2280, 3135, 255), "Ocultar puntos"},
        {&Control<QLabel>(*w_, "lblFichero"), Twips::Rect(240, 8160, 9735, 255), {}},
    });
    // The strokes lie beneath every other control.
    QCOMPARE(w_->children().indexOf(&Control<Lienzo>(*w_, "lienzo")), 0);
    QCOMPARE(Control<Lienzo>(*w_, "lienzo").geometry(), w_->rect());

    QVERIFY(Control<QPushButton>(*w_, "Command3").isHidden());
    QVERIFY(Control<QPushButton>(*w_, "Command1").isEnabled() &&
            Control<QPushButton>(*w_, "Command2").isEnabled());
    QVERIFY(Control<QCheckBox>(*w_, "Check1").isChecked());
    QVERIFY(Control<SuperficiePuntos>(*w_, "Label1").isHidden());
    QVERIFY(!Control<QCheckBox>(*w_, "chkLineasAuxiliares").isChecked());
    QVERIFY(Control<SuperficieSegmentos>(*w_, "superficie").isVisible());
    for (QCheckBox* casilla :
         {&Control<QCheckBox>(*w_, "Check1"), &Control<QCheckBox>(*w_, "chkLineasAuxiliares"),
          &Control<QCheckBox>(*w_, "chkMostrarErrores")})
        QVERIFY(casilla->sizeHint().width() <= casilla->width());
    // The box of the mistakes starts off, over no designed control, segment or mark.
    const QRect errores = Control<QCheckBox>(*w_, "chkMostrarErrores").geometry();
    QVERIFY(!Control<QCheckBox>(*w_, "chkMostrarErrores").isChecked());
    for (const QWidget* otro : w_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (otro != &Control<QCheckBox>(*w_, "chkMostrarErrores") &&
            otro != &Control<RectanguloControl>(*w_, "Shape1") && otro->geometry() != w_->rect())
            QVERIFY(!otro->geometry().intersects(errores));
    for (const Segmento& s : w_->tablero().segmentos().Todos())
        QVERIFY(!PantallaVistas::Zona(s).intersects(errores));
    for (int k = 0; k < Puntos::Cantidad; ++k)
        QVERIFY(!errores.intersects(CuadroMarca(k)));

    for (QWidget* soloProfesor : std::initializer_list<QWidget*>{
             &Control<QPushButton>(*w_, "btnGuardar"), &Control<QPushButton>(*w_, "btnEliminar"),
             &Control<LineaControl>(*w_, "Line2"), &Control<QPushButton>(*w_, "btnImprimir")})
        QCOMPARE(soloProfesor->isVisible(), profesor);
    QVERIFY(!Control<QPushButton>(*w_, "btnImprimir").isEnabled());
    QVERIFY(Control<LineaControl>(*w_, "Line1").isVisible());
    QVERIFY(Control<LineaControl>(*w_, "Line3").isVisible());
    QVERIFY(Control<QPushButton>(*w_, "btnSalir").isVisible());

    // Every caption of the two mode buttons can be read whole.
    const auto entero = [](const QPushButton* boton) {
        return QFontMetrics(boton->font()).horizontalAdvance(boton->text()) < boton->width();
    };
    Pulsar("Command1");
    QCOMPARE(Control<QPushButton>(*w_, "Command1").text(), QStringLiteral("Anular Dibujar"));
    QVERIFY(entero(&Control<QPushButton>(*w_, "Command1")));
    Pulsar("Command1");
    QVERIFY(Control<QPushButton>(*w_, "Command3").isVisible());
    Pulsar("Command2");
    QCOMPARE(Control<QPushButton>(*w_, "Command2").text(), QStringLiteral("Anular Borrar"));
    QVERIFY(entero(&Control<QPushButton>(*w_, "Command2")));
    QVERIFY(!Control<QPushButton>(*w_, "Command1").isEnabled() &&
            !Control<QPushButton>(*w_, "Command3").isEnabled());
}

// The marks are hidden when the window opens, yet each click on one acts on it; a click just
// beside a mark is the surface's.
void TstVistasIsometrico2::marcasOcultasDibujan_data() {
    QTest::addColumn<QList<int>>("cadena");
    QTest::addColumn<QStringList>("trazos");
    QTest::newRow("alzado 0, 1, 5") << QList<int>{0, 1, 5} << QStringList{"0-1", "1-5"};
    QTest::newRow("planta to perfil") << QList<int>{31, 32} << QStringList{"31-32"};
    QTest::newRow("hexagon corner to corner") << QList<int>{48, 84} << QStringList{"48-84"};
    QTest::newRow("mark to itself") << QList<int>{10, 10} << QStringList{"10-10"};
}

void TstVistasIsometrico2::marcasOcultasDibujan() {
    QFETCH(QList<int>, cadena);
    QFETCH(QStringList, trazos);
    Abrir(true);
    QVERIFY(Control<SuperficiePuntos>(*w_, "Label1").isHidden());
    Pulsar("Command1");
    for (const int k : cadena)
        ClicMarca(k);
    QCOMPARE(Contenido(w_->tablero().Trazos()), trazos);
    QCOMPARE(w_->tablero().NumTrazos(), trazos.size());
    QCOMPARE(w_->tablero().PuntoInicial(), cadena.last());
    for (int i = 1; i < cadena.size(); ++i)
        QVERIFY(Tinta((Puntos::CentroPunto(cadena[i - 1]) + Puntos::CentroPunto(cadena[i])) / 2));
    QVERIFY(!Tinta(QPointF(300, 7000)));

    // Just right of mark 0 lies no mark: the press belongs to the surface and hits AH(1).
    Clic(QPointF(975, 1200));
    QCOMPARE(Estilo(Matriz::AH, 1), EstiloLinea::Continua);
    QCOMPARE(w_->tablero().PuntoInicial(), cadena.last());
}

// Erasing takes a stroke whichever way it is clicked, redraws the rest, and "Deshacer" frees
// the stroke drawn last.
void TstVistasIsometrico2::borrarEnAmbosSentidosYDeshacer() {
    Abrir(true);
    DibujarCadenas({{1, 5}, {2, 3}, {48, 49}});
    const QPointF medio15 = (Puntos::CentroPunto(1) + Puntos::CentroPunto(5)) / 2;
    const QPointF medio23 = (Puntos::CentroPunto(2) + Puntos::CentroPunto(3)) / 2;
    const QPointF medioPerspectiva = (Puntos::CentroPunto(48) + Puntos::CentroPunto(49)) / 2;
    QVERIFY(Tinta(medio15) && Tinta(medio23) && Tinta(medioPerspectiva));

    Pulsar("Command2");
    ClicMarca(5);
    QVERIFY(Tinta(medio15)); // the first click only starts the chain
    ClicMarca(1);
    QCOMPARE(Contenido(w_->tablero().Trazos()), (QStringList{"2-3", "48-49"}));
    QVERIFY(!Tinta(medio15));
    QVERIFY(Tinta(medio23));
    Pulsar("Command2");

    // A redraw follows the boxes as they stand: the perspective stroke stays stored, unseen.
    Control<QCheckBox>(*w_, "chkPerspectiva").setChecked(false);
    Pulsar("Command3");
    QCOMPARE(Contenido(w_->tablero().Trazos()), QStringList{"2-3"});
    Control<QCheckBox>(*w_, "chkPerspectiva").setChecked(true);
    DibujarCadenas({{60, 61}});
    Control<QCheckBox>(*w_, "chkPerspectiva").setChecked(false);
    Pulsar("Command2");
    ClicMarca(2);
    ClicMarca(3);
    QCOMPARE(Contenido(w_->tablero().Trazos()), QStringList{"60-61"});
    QCOMPARE(w_->tablero().NumTrazos(), 1);
    QVERIFY(!Tinta(medio23));
    QVERIFY(!Tinta((Puntos::CentroPunto(60) + Puntos::CentroPunto(61)) / 2));
}

// Unchecking "Ocultar puntos" shows 85 square outlines at the marks' places.
void TstVistasIsometrico2::mostrarMarcas() {
    Abrir(true);
    const QColor tinta = w_->palette().color(QPalette::WindowText);
    const auto esquinas = [&] {
        const QImage imagen = w_->grab().toImage();
        int conBorde = 0;
        for (int k = 0; k < Puntos::Cantidad; ++k) {
            const QRectF r = Puntos::RectanguloPunto(k);
            const QRect lugar = Twips::Rect(r.left(), r.top(), r.width(), r.height());
            conBorde += imagen.pixelColor(lugar.topLeft()) == tinta &&
                        imagen.pixelColor(lugar.bottomRight()) == tinta;
        }
        return conBorde;
    };
    QCOMPARE(esquinas(), 0);
    Control<QCheckBox>(*w_, "Check1").click();
    QVERIFY(Control<SuperficiePuntos>(*w_, "Label1").isVisible());
    QCOMPARE(esquinas(), Puntos::Cantidad);
    Control<QCheckBox>(*w_, "Check1").click();
    QCOMPARE(esquinas(), 0);
}

// A right press runs Command1's handler in every mode, also while it is disabled; then the
// click acts in the new mode.
void TstVistasIsometrico2::pulsacionDerecha_data() {
    QTest::addColumn<int>("modoAntes"); // 0 none, 1 drawing with a chain, 2 erasing
    QTest::addColumn<int>("marca");     // the mark clicked, -1 for AH(1) on the surface
    QTest::addColumn<Tablero::Modo>("modo");
    QTest::addColumn<int>("puntoInicial");
    QTest::newRow("none, on mark 5") << 0 << 5 << Tablero::Modo::Dibujo << 5;
    QTest::newRow("erasing, on mark 3") << 2 << 3 << Tablero::Modo::Dibujo << 3;
    QTest::newRow("drawing, on mark 7") << 1 << 7 << Tablero::Modo::Ninguno << -1;
    QTest::newRow("none, on the surface") << 0 << -1 << Tablero::Modo::Dibujo << -1;
    QTest::newRow("erasing, on the surface") << 2 << -1 << Tablero::Modo::Dibujo << -1;
}

void TstVistasIsometrico2::pulsacionDerecha() {
    QFETCH(int, modoAntes);
    QFETCH(int, marca);
    QFETCH(Tablero::Modo, modo);
    QFETCH(int, puntoInicial);
    Abrir(true);
    if (modoAntes == 1) {
        Pulsar("Command1");
        ClicMarca(0);
    } else if (modoAntes == 2) {
        Pulsar("Command2");
        QVERIFY(!Control<QPushButton>(*w_, "Command1").isEnabled());
    }
    if (marca == -1)
        Clic(Medio(Matriz::AH, 1), Qt::RightButton);
    else
        ClicMarca(marca, Qt::RightButton);

    QCOMPARE(w_->tablero().modo(), modo);
    QCOMPARE(w_->tablero().PuntoInicial(), puntoInicial);
    QVERIFY(Contenido(w_->tablero().Trazos()).isEmpty());
    QCOMPARE(Estilo(Matriz::AH, 1), marca == -1 ? EstiloLinea::Continua : EstiloLinea::Punteada);
    const bool dibujando = modo == Tablero::Modo::Dibujo;
    QCOMPARE(Control<QPushButton>(*w_, "Command1").text(),
             dibujando ? QStringLiteral("Anular Dibujar") : QStringLiteral("Dibujar"));
    QVERIFY(Control<QPushButton>(*w_, "Command1").isEnabled());
    QCOMPARE(Control<QPushButton>(*w_, "Command2").text(), QStringLiteral("Borrar"));
    QCOMPARE(Control<QPushButton>(*w_, "Command2").isEnabled(), !dibujando);
    QCOMPARE(Control<QPushButton>(*w_, "Command3").isVisible(), modoAntes == 1);
    if (puntoInicial != -1) {
        ClicMarca(puntoInicial + 1);
        QCOMPARE(Contenido(w_->tablero().Trazos()),
                 QStringList{QStringLiteral("%1-%2").arg(puntoInicial).arg(puntoInicial + 1)});
    }
}

// "Ocultar líneas auxiliares" hides the grids only with a name in the list; a click on the
// surface still switches a hidden segment and wipes the verdict, and nothing else.
void TstVistasIsometrico2::clicSuperficieConRejillaOculta() {
    Abrir(true);
    Control<QCheckBox>(*w_, "chkLineasAuxiliares").click();
    QVERIFY(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isChecked());
    QVERIFY(Control<SuperficieSegmentos>(*w_, "superficie").isVisible());
    Control<QCheckBox>(*w_, "chkLineasAuxiliares").click();

    Elegir(QStringLiteral("Vacia"));
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
    Pulsar("Command1");
    ClicMarca(0);
    Control<QCheckBox>(*w_, "chkLineasAuxiliares").click();
    QVERIFY(!Control<SuperficieSegmentos>(*w_, "superficie").isVisible());

    Clic(Medio(Matriz::IX, 1));
    QCOMPARE(Estilo(Matriz::IX, 1), EstiloLinea::Continua);
    QVERIFY(!Control<SuperficieSegmentos>(*w_, "superficie").isVisible());
    QVERIFY(Resultado().isEmpty());
    QCOMPARE(FondoResultado(), w_->palette().color(QPalette::Window));
    QCOMPARE(w_->tablero().modo(), Tablero::Modo::Dibujo);
    QCOMPARE(w_->tablero().PuntoInicial(), 0);
    QVERIFY(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isChecked() &&
            Control<QCheckBox>(*w_, "chkLineasAuxiliares").isVisible());
    // Where AH(1) stands in the views window there is no segment here.
    Clic(QPointF(1140, 840));
    QCOMPARE(w_->tablero().segmentos().EstilosActuales()[0], EstiloLinea::Punteada);

    Control<QCheckBox>(*w_, "chkLineasAuxiliares").click();
    QVERIFY(Control<SuperficieSegmentos>(*w_, "superficie").isVisible());
    QCOMPARE(Estilo(Matriz::IX, 1), EstiloLinea::Continua);
    // Presses on a label or a box are theirs.
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO"));
    for (QWidget* control : std::initializer_list<QWidget*>{&Control<QLabel>(*w_, "lblResultado"),
                                                            &Control<QLabel>(*w_, "lblFichero")})
        QTest::mouseClick(w_->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(w_.get(), control->rect().center()));
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO"));
}

// What the teacher draws and saves loads back whole and checks correct at once; the freed
// strokes stay on the screen until the next redraw.
void TstVistasIsometrico2::guardarCargarComprobar() {
    Abrir(true);
    DibujarCadenas({{0, 1, 5}, {48, 52}});
    Clic(Medio(Matriz::AH, 1));
    Clic(Medio(Matriz::IY, 30));
    const Segmentos::Estilos estilos = w_->tablero().segmentos().EstilosActuales();

    dialogos_.entradas.enqueue(QStringLiteral("Pieza nueva"));
    Control<QPushButton>(*w_, "btnGuardar").click();
    QCOMPARE(dialogos_.Mensajes(), QStringList{Mensajes::FicheroCreado()});
    const QString ruta = Carpeta() + QStringLiteral("Pieza nueva.txt");
    const QStringList lineas = TextoFichero::LeerLineas(ruta).value_or(QStringList());
    QCOMPARE(lineas.size(), EjercicioVistas2::LineasTotales);
    QCOMPARE(lineas[0], QStringLiteral("1"));
    QCOMPARE(lineas[162], QStringLiteral("-"));
    QCOMPARE(lineas.mid(163, 15), (QStringList{"1", "2", "0", "1", "1", "2", "2", "1", "5", "1",
                                               "3", "2", "48", "52", "1"}));
    // Saving ends with a cleared board and the list read again.
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").count(), 3);
    QVERIFY(w_->tablero().Dibujo().isEmpty());
    QVERIFY(!Tinta((Puntos::CentroPunto(0) + Puntos::CentroPunto(1)) / 2));
    QCOMPARE(Estilo(Matriz::AH, 1), EstiloLinea::Punteada);
    QVERIFY(Control<QPushButton>(*w_, "Command3").isHidden());

    Elegir(QStringLiteral("Pieza nueva"));
    Control<QPushButton>(*w_, "btnCargar").click();
    QCOMPARE(w_->tablero().segmentos().EstilosActuales(), estilos);
    QCOMPARE(w_->tablero().NumTrazos(), 3);
    QCOMPARE(w_->tablero().NumTrazosEjercicio(), 3);
    QCOMPARE(Control<QLabel>(*w_, "lblFichero").text(), QDir::toNativeSeparators(ruta));
    for (const auto& [a, b] : {std::pair(0, 1), std::pair(1, 5), std::pair(48, 52)})
        QVERIFY(Tinta((Puntos::CentroPunto(a) + Puntos::CentroPunto(b)) / 2));

    for (int vez = 0; vez < 2; ++vez) {
        Control<QPushButton>(*w_, "btnComprobar").click();
        QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
        QCOMPARE(FondoResultado(), QColor(0, 255, 0));
    }
    QCOMPARE(dialogos_.vistos.size(), 2); // the name asked for, the file created
    QVERIFY(Contenido(w_->tablero().Trazos()).isEmpty());
    QVERIFY(Tinta((Puntos::CentroPunto(1) + Puntos::CentroPunto(5)) / 2));
    Pulsar("Command1");
    Pulsar("Command1");
    Pulsar("Command3");
    QVERIFY(!Tinta((Puntos::CentroPunto(1) + Puntos::CentroPunto(5)) / 2));
    QCOMPARE(w_->tablero().NumTrazos(), 0);
}

// Segments first, then the stroke counts, each verdict shown where it belongs.
void TstVistasIsometrico2::veredictos() {
    Abrir(true);
    Elegir(QStringLiteral("Pieza"));
    Control<QCheckBox>(*w_, "chkPerspectiva").click();
    Control<QPushButton>(*w_, "btnCargar").click();
    QCOMPARE(Contenido(w_->tablero().Trazos()), (QStringList{"0-1", "1-5"}));
    QVERIFY(!Tinta((Puntos::CentroPunto(48) + Puntos::CentroPunto(49)) / 2));

    // IX(1) was not loaded: red, no message.
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO"));
    QCOMPARE(FondoResultado(), QColor(255, 0, 0));
    QVERIFY(dialogos_.vistos.isEmpty());

    // The segments agree, the board holds two strokes of the exercise's three.
    Clic(Medio(Matriz::IX, 1));
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO 2"));
    QCOMPARE(FondoResultado(), QColor(255, 0, 0));
    QCOMPARE(dialogos_.vistos.size(), 2);
    QCOMPARE(dialogos_.vistos[0].titulo, QStringLiteral("KALDOVIA"));
    QCOMPARE(dialogos_.vistos[1].titulo, QStringLiteral("KALDOVIA"));
    QCOMPARE(dialogos_.Mensajes(), (QStringList{"2", "3"}));

    // Any third stroke makes it correct.
    DibujarCadenas({{70, 71}});
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));

    // Against a file whose AH(1) differs, only a message; the verdict stands.
    dialogos_ = DialogosGuion();
    Elegir(QStringLiteral("Vacia"));
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(dialogos_.vistos.size(), 1);
    QCOMPARE(dialogos_.vistos[0].titulo, QStringLiteral("VISTAS 2"));
    QCOMPARE(dialogos_.vistos[0].texto, QStringLiteral("EJERCICIO INCORRECTO"));
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
    QCOMPARE(FondoResultado(), QColor(0, 255, 0));
}

// A file that is no exercise is reported in one message titled with the window's caption, and
// the board is left cleared; the check gives no verdict on it.
void TstVistasIsometrico2::ficheroNoValido_data() {
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<bool>("estilosMalos"); // the check, which reads only the styles, refuses it
    QTest::newRow("200 lines") << Pieza.mid(0, 200) << false;
    QTest::newRow("161 lines") << Pieza.mid(0, 161) << true;
    QStringList palabra = Pieza;
    palabra[5] = QStringLiteral("x");
    QTest::newRow("a word among the styles") << palabra << true;
    QStringList fuera = Pieza;
    fuera[163 + 2] = QStringLiteral("85"); // Punto1 of slot 1
    QTest::newRow("a stroke from mark 85") << fuera << false;
}

void TstVistasIsometrico2::ficheroNoValido() {
    QFETCH(QStringList, lineas);
    QFETCH(bool, estilosMalos);
    QVERIFY(TextoFichero::EscribirLineas(Carpeta() + QStringLiteral("Rota.txt"), lineas));
    Abrir(true);
    Elegir(QStringLiteral("Pieza"));
    Control<QPushButton>(*w_, "btnCargar").click();
    DibujarCadenas({{20, 21}});
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO 2"));
    dialogos_ = DialogosGuion();

    Elegir(QStringLiteral("Rota"));
    Control<QPushButton>(*w_, "btnCargar").click();
    QCOMPARE(dialogos_.vistos.size(), 1);
    QCOMPARE(dialogos_.vistos[0].titulo, QStringLiteral("VISTAS 2"));
    QCOMPARE(dialogos_.vistos[0].texto, Mensajes::FicheroNoValido());
    QVERIFY(Contenido(w_->tablero().Trazos()).isEmpty());
    QVERIFY(!Tinta((Puntos::CentroPunto(0) + Puntos::CentroPunto(1)) / 2));
    QVERIFY(!Tinta((Puntos::CentroPunto(20) + Puntos::CentroPunto(21)) / 2));
    QCOMPARE(Estilo(Matriz::AH, 1), EstiloLinea::Punteada);
    QVERIFY(Control<QLabel>(*w_, "lblFichero").text().isEmpty());
    QVERIFY(Resultado().isEmpty());

    if (!estilosMalos)
        return;
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(dialogos_.Mensajes(), QStringList(2, Mensajes::FicheroNoValido()));
    QCOMPARE(dialogos_.vistos[1].titulo, QStringLiteral("VISTAS 2"));
    QVERIFY(Resultado().isEmpty());
    QCOMPARE(FondoResultado(), w_->palette().color(QPalette::Window));
}

// Every exercise shipped with the program loads whole and checks correct as loaded.
void TstVistasIsometrico2::enviadosCorrectos() {
    Abrir(false, Datos);
    const QStringList nombres =
        TextoFichero::LeerLineas(Datos + QStringLiteral("isometrico02/Piezas.txt"))
            .value_or(QStringList());
    QVERIFY(!nombres.isEmpty());
    for (const QString& nombre : nombres) {
        Elegir(nombre);
        Control<QPushButton>(*w_, "btnCargar").click();
        QVERIFY2(w_->tablero().NumTrazos() > 0, qPrintable(nombre));
        Control<QPushButton>(*w_, "btnComprobar").click();
        QVERIFY2(Resultado() == u"EJERCICIO CORRECTO", qPrintable(nombre));
    }
    QVERIFY(dialogos_.vistos.isEmpty());
}

// A pupil given only the perspective of a shipped exercise draws the three views with the
// mouse, segments and strokes, on hidden marks, and checks correct.
void TstVistasIsometrico2::enviadoDibujadoAMano() {
    Abrir(false, Datos);
    const QString nombre = QStringLiteral("06 Escalera");
    const auto ejercicio = EjercicioVistas2::Interpretar(
        TextoFichero::LeerLineas(Datos + QStringLiteral("isometrico02/") + nombre + ".txt")
            .value_or(QStringList()));
    QVERIFY(ejercicio);
    Elegir(nombre);
    Control<QCheckBox>(*w_, "chkVistas").click();
    Control<QPushButton>(*w_, "btnCargar").click();
    QVERIFY(w_->tablero().NumTrazos() < w_->tablero().NumTrazosEjercicio());

    for (int i = 0; i < Segmentos::Total; ++i) {
        if (Segmentos::Grupo(i) == Grupo::Perspectiva)
            continue;
        const EstiloLinea estilo = ejercicio->estilos[i];
        const int clics = estilo == EstiloLinea::Continua      ? 1
                          : estilo == EstiloLinea::Discontinua ? 2
                                                               : 0;
        const Segmento& s = w_->tablero().segmentos().Todos()[i];
        for (int c = 0; c < clics; ++c)
            Clic((s.desde + s.hasta) / 2);
    }
    int dibujados = 0;
    for (int s = 1; s <= ListaTrazos::Capacidad; ++s) {
        const Trazo& t = ejercicio->trazos(s);
        if (!t.EnUso() || GrupoTrazo(t) == Grupo::Perspectiva)
            continue;
        DibujarCadenas({{t.Punto1, t.Punto2}});
        ++dibujados;
    }
    QVERIFY(dibujados > 0);
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
    QVERIFY(dialogos_.vistos.isEmpty());
}

// Beside the isometric grid, pointing at the front face, clear of the marks too; it stays when
// the segment grids are hidden.
void TstVistasIsometrico2::flechaAlzado() {
    Abrir(true);
    QList<QRect> marcas;
    for (int k = 0; k < Puntos::Cantidad; ++k)
        marcas.append(CuadroMarca(k));
    PantallaVistas::FlechaEnSuSitio(*w_, Control<MarcaAlzado>(*w_, "flechaAlzado"),
                                    w_->tablero().segmentos(),
                                    Control<RectanguloControl>(*w_, "Shape1"), marcas);
    Elegir(QStringLiteral("Pieza"));
    Control<QCheckBox>(*w_, "chkLineasAuxiliares").click();
    QVERIFY(Control<SuperficieSegmentos>(*w_, "superficie").isHidden());
    QVERIFY(Control<MarcaAlzado>(*w_, "flechaAlzado").isVisible());
}

// With the box off a check changes nothing on the screen but the verdict; on, the mistake is
// red; off again, the picture is the one before.
void TstVistasIsometrico2::mostrarErroresApagado() {
    Abrir(true);
    Elegir(QStringLiteral("Pieza"));
    Control<QPushButton>(*w_, "btnCargar").click();
    Clic(Medio(Matriz::AV, 1));
    const QImage antes = PantallaVistas::Pantalla(*w_);
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO"));
    const QImage despues = PantallaVistas::Pantalla(*w_);
    QVERIFY(PantallaVistas::IgualesSalvo(antes, despues,
                                         Control<QLabel>(*w_, "lblResultado").geometry()));

    Control<QCheckBox>(*w_, "chkMostrarErrores").click();
    const QRect av1 = PantallaVistas::Zona(w_->tablero().segmentos().Elemento(Matriz::AV, 1));
    QVERIFY(PantallaVistas::Rojos(PantallaVistas::Pantalla(*w_), av1) > 0);
    Control<QCheckBox>(*w_, "chkMostrarErrores").click();
    QVERIFY(PantallaVistas::IgualesSalvo(PantallaVistas::Pantalla(*w_), despues, QRect()));
}

// With the box on, a check that says "EJERCICIO INCORRECTO", by a message for AH or in the
// label, paints red exactly the segment made wrong; the red goes with the next click on the
// surface or on a mark, "Borrar" or "Cargar".
void TstVistasIsometrico2::erroresEnRojo_data() {
    QTest::addColumn<int>("indice"); // of the segment of AH, AV made wrong
    QTest::addColumn<bool>("enAH");
    QTest::addColumn<int>("paso"); // 0 the surface, 1 a mark, 2 "Borrar", 3 "Cargar"
    QTest::newRow("AH(2) by a message, then a click on the surface") << 2 << true << 0;
    QTest::newRow("AV(1) in the label, then a click on a mark") << 1 << false << 1;
    QTest::newRow("AV(1), then Borrar") << 1 << false << 2;
    QTest::newRow("AV(1), then Cargar") << 1 << false << 3;
}

void TstVistasIsometrico2::erroresEnRojo() {
    QFETCH(int, indice);
    QFETCH(bool, enAH);
    QFETCH(int, paso);
    Abrir(true);
    Control<QCheckBox>(*w_, "chkMostrarErrores").click();
    Elegir(QStringLiteral("Pieza"));
    Control<QPushButton>(*w_, "btnCargar").click();
    const Matriz matriz = enAH ? Matriz::AH : Matriz::AV;
    Clic(Medio(matriz, indice));
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(dialogos_.Mensajes(), enAH ? QStringList{"EJERCICIO INCORRECTO"} : QStringList{});
    QCOMPARE(Resultado(), enAH ? QString() : QStringLiteral("EJERCICIO INCORRECTO"));

    const int mal = Segmentos::Posicion(matriz, indice);
    for (int p = 0; p < Segmentos::Total; ++p)
        QCOMPARE(Control<SuperficieSegmentos>(*w_, "superficie").EnRojo(p), p == mal);
    const QRect zona = PantallaVistas::Zona(w_->tablero().segmentos().Todos()[mal]);
    const QImage rojo = PantallaVistas::Pantalla(*w_);
    QVERIFY(PantallaVistas::Rojos(rojo, zona) > 0);
    QCOMPARE(
        PantallaVistas::RojosFuera(rojo, {zona, Control<QLabel>(*w_, "lblResultado").geometry()}),
        0);

    switch (paso) {
    case 0:
        // Bare surface, between "Construir la pieza" and "Mostrar errores".
        Clic(QPointF(300, 7690));
        break;
    case 1:
        ClicMarca(5);
        // The verdict stays; only the red goes.
        QCOMPARE(Resultado(), enAH ? QString() : QStringLiteral("EJERCICIO INCORRECTO"));
        break;
    case 2:
        Control<QPushButton>(*w_, "btnBorrar").click();
        break;
    case 3:
        Control<QPushButton>(*w_, "btnCargar").click();
        break;
    }
    for (int p = 0; p < Segmentos::Total; ++p)
        QVERIFY(!Control<SuperficieSegmentos>(*w_, "superficie").EnRojo(p));
    QCOMPARE(PantallaVistas::RojosFuera(PantallaVistas::Pantalla(*w_),
                                        {Control<QLabel>(*w_, "lblResultado").geometry()}),
             0);
}

QTEST_MAIN(TstVistasIsometrico2)
#include "tst_vistasisometrico2.moc"
