#include "base/Mensajes.h"
#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "common/EstilosFichero.h"
#include "common/PantallaVistas.h"
#include "common/Pintadas.h"
#include "common/PruebaVistas.h"
#include "models/views/Segmentos.h"
#include "toolkit/Controles.h"
#include "windows/views/SuperficieSegmentos.h"
#include "windows/views/frmVistasIsometrico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using Elementos = QList<std::pair<Matriz, int>>;
Q_DECLARE_METATYPE(EstiloLinea)
Q_DECLARE_METATYPE(Elementos)

namespace {

QString Fixture(const QString& nombre) {
    return qEnvironmentVariable("KALDOVIA_FIXTURES") + QStringLiteral("/views/") + nombre;
}

// The pixel box of a segment, end points included.
QRect Caja(const Segmento& s) {
    return QRect(Twips::Punto(s.desde.x(), s.desde.y()), Twips::Punto(s.hasta.x(), s.hasta.y()))
        .normalized();
}

} // namespace

class TstVistasIsometrico : public QObject, PruebaVistas<frmVistasIsometrico> {
    Q_OBJECT
public:
    TstVistasIsometrico() : PruebaVistas(QStringLiteral("isometrico")) {}

private slots:
    void init();
    void cleanup();
    void disposicion_data();
    void disposicion();
    void clicEnAH1Cicla();
    void pintura();
    void clicRepintaSoloLoCambiado_data();
    void clicRepintaSoloLoCambiado();
    void clicFueraDeTodo();
    void clicEnControlesNoLlega();
    void borrar();
    void cargarYComprobar_data();
    void cargarYComprobar();
    void ficheroNoValido_data();
    void ficheroNoValido();
    void sinNombreONoExiste();
    void check1SinNombre();
    void rondaDelProfesor();
    void flechaAlzado();
    void mostrarErroresApagado();
    void erroresEnRojo_data();
    void erroresEnRojo();
    void comprobarSinDibujarNoEnsena();
};

// The base folder holds isometrico/ with the fixture as "Dibujada".
void TstVistasIsometrico::init() {
    PrepararCarpeta();
    QVERIFY(QFile::copy(Fixture("dibujada.txt"), Carpeta() + QStringLiteral("Dibujada.txt")));
    QVERIFY(TextoFichero::EscribirLineas(Carpeta() + QStringLiteral("Piezas.txt"),
                                         {QStringLiteral("Dibujada"), QStringLiteral("Otra")}));
}

void TstVistasIsometrico::cleanup() {
    Cerrar();
}

void TstVistasIsometrico::disposicion_data() {
    QTest::addColumn<bool>("profesor");
    QTest::newRow("alumno") << false;
    QTest::newRow("profesor") << true;
}

void TstVistasIsometrico::disposicion() {
    QFETCH(bool, profesor);
    Abrir(profesor);
    ComprobarMarcoAlAbrir(QStringLiteral("VISTAS"), 2);
    ComprobarLugares({
        {&Control<QLabel>(*w_, "lblResultado"), Twips::Rect(5520, 840, 4335, 495), {}},
        {&Control<QCheckBox>(*w_, "Check1"), Twips::Rect(7800, 360, 2055, 255),
         "Ocultar líneas auxiliares"},
        {&Control<QCheckBox>(*w_, "chkLineasAuxiliares"), Twips::Rect(5520, 1440, 3135, 255),
         "Ocultar líneas auxiliares"},
        {&Control<QLabel>(*w_, "lblFichero"), Twips::Rect(240, 8160, 9615, 255), {}},
        {&Control<QComboBox>(*w_, "cboPieza"), Twips::Rect(120, 240, 2175, 315), {}},
        {&Control<QPushButton>(*w_, "btnMover(0)"), Twips::Rect(1800, 600, 255, 255), "<"},
        {&Control<QPushButton>(*w_, "btnMover(1)"), Twips::Rect(2040, 600, 255, 255), ">"},
        {&Control<QCheckBox>(*w_, "chkVistas"), Twips::Rect(120, 720, 2175, 255), "Cargar vistas"},
        {&Control<QCheckBox>(*w_, "chkAlzado"), Twips::Rect(480, 1080, 1695, 255), "Cargar alzado"},
        {&Control<QCheckBox>(*w_, "chkPlanta"), Twips::Rect(480, 1440, 1695, 255), "Cargar planta"},
        {&Control<QCheckBox>(*w_, "chkPerfil"), Twips::Rect(480, 1800, 1695, 255), "Cargar perfil"},
        {&Control<QCheckBox>(*w_, "chkPerspectiva"), Twips::Rect(120, 2160, 2175, 255),
         "Cargar perspectiva"},
        {&Control<QPushButton>(*w_, "btnCargar"), Twips::Rect(120, 2520, 2175, 615), "Cargar"},
        {&Control<QPushButton>(*w_, "btnComprobar"), Twips::Rect(120, 3240, 2175, 615),
         "Comprobar"},
        {&Control<QPushButton>(*w_, "btnBorrar"), Twips::Rect(120, 3960, 2175, 615), "Borrar"},
        {&Control<QPushButton>(*w_, "btnGuardar"), Twips::Rect(120, 4920, 2175, 615),
         "Guardar Fichero"},
        {&Control<QPushButton>(*w_, "btnEliminar"), Twips::Rect(120, 5640, 2175, 615),
         "Eliminar fichero"},
        {&Control<QPushButton>(*w_, "btnSalir"), Twips::Rect(120, 7680, 2175, 615), "Salir"},
    });
    for (QCheckBox* casilla :
         {&Control<QCheckBox>(*w_, "Check1"), &Control<QCheckBox>(*w_, "chkLineasAuxiliares"),
          &Control<QCheckBox>(*w_, "chkVistas"), &Control<QCheckBox>(*w_, "chkAlzado"),
          &Control<QCheckBox>(*w_, "chkPlanta"), &Control<QCheckBox>(*w_, "chkPerfil"),
          &Control<QCheckBox>(*w_, "chkPerspectiva")}) {
        QVERIFY(casilla->isChecked());
        // Its whole caption can be read.
        QVERIFY(casilla->sizeHint().width() <= casilla->width());
    }
    QVERIFY(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden());
    // The box of the mistakes starts off, over no designed control and below the planta.
    QVERIFY(!Control<QCheckBox>(*w_, "chkMostrarErrores").isChecked());
    QVERIFY(Control<QCheckBox>(*w_, "chkMostrarErrores").sizeHint().width() <=
            Control<QCheckBox>(*w_, "chkMostrarErrores").width());
    for (const QWidget* otro : w_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (otro != &Control<QCheckBox>(*w_, "chkMostrarErrores") &&
            otro != &Control<RectanguloControl>(*w_, "Shape1") && otro->geometry() != w_->rect())
            QVERIFY(!otro->geometry().intersects(
                Control<QCheckBox>(*w_, "chkMostrarErrores").geometry()));
    for (const Segmento& s : w_->segmentos().Todos())
        QVERIFY(!PantallaVistas::Zona(s).intersects(
            Control<QCheckBox>(*w_, "chkMostrarErrores").geometry()));
    QVERIFY(Control<QComboBox>(*w_, "cboPieza").isEditable());
    QVERIFY(Control<QComboBox>(*w_, "cboPieza").currentText().isEmpty());
    for (QWidget* soloProfesor : std::initializer_list<QWidget*>{
             &Control<QPushButton>(*w_, "btnGuardar"), &Control<QPushButton>(*w_, "btnEliminar"),
             &Control<LineaControl>(*w_, "Line2"), &Control<QPushButton>(*w_, "btnImprimir")})
        QCOMPARE(soloProfesor->isVisible(), profesor);
    QVERIFY(Control<LineaControl>(*w_, "Line1").isVisible());
    QVERIFY(Control<LineaControl>(*w_, "Line3").isVisible());
    for (const Segmento& s : w_->segmentos().Todos())
        QCOMPARE(s.estilo, EstiloLinea::Punteada);
}

void TstVistasIsometrico::clicEnAH1Cicla() {
    Abrir(true);
    const QList<EstiloLinea> pasos = {EstiloLinea::Continua, EstiloLinea::Discontinua,
                                      EstiloLinea::Punteada};
    for (const EstiloLinea esperado : pasos) {
        Clic({1140, 840});
        QCOMPARE(Estilo(Matriz::AH, 1), esperado);
    }
    // A sloping isometric segment has no dashed state.
    ClicEn(Matriz::IX, 1);
    QCOMPARE(Estilo(Matriz::IX, 1), EstiloLinea::Continua);
    ClicEn(Matriz::IX, 1);
    QCOMPARE(Estilo(Matriz::IX, 1), EstiloLinea::Punteada);
    // Away from the ends of AH(1) nothing changes.
    Clic({855, 840});
    for (const Segmento& s : w_->segmentos().Todos())
        QCOMPARE(s.estilo, EstiloLinea::Punteada);
}

// The segments are painted from the model in the window-text colour: solid 2 pixels wide,
// dotted 1 pixel with gaps, out of sight not at all.
void TstVistasIsometrico::pintura() {
    Abrir(true);
    const QColor tinta = w_->palette().color(QPalette::WindowText);
    auto filasYPuntos = [&] {
        const QImage imagen = w_->grab().toImage();
        const QPoint a = Twips::Punto(940, 840), b = Twips::Punto(1340, 840);
        int filas = 0, puntos = 0;
        for (int y = a.y() - 3; y <= a.y() + 3; ++y) {
            int enFila = 0;
            for (int x = a.x(); x <= b.x(); ++x)
                enFila += imagen.pixelColor(x, y) == tinta;
            filas += enFila > 0;
            puntos = qMax(puntos, enFila);
        }
        return std::pair{filas, puntos};
    };
    const int largo = Twips::Punto(1340, 840).x() - Twips::Punto(940, 840).x() + 1;
    const auto [filasPunteada, puntosPunteada] = filasYPuntos();
    QCOMPARE(filasPunteada, 1);
    QVERIFY(puntosPunteada > 0 && puntosPunteada < largo);
    Clic({1140, 840});
    const auto [filasContinua, puntosContinua] = filasYPuntos();
    QCOMPARE(filasContinua, 2);
    QCOMPARE(puntosContinua, largo);
    Clic({1140, 840});
    const auto [filasDiscontinua, puntosDiscontinua] = filasYPuntos();
    QCOMPARE(filasDiscontinua, 1);
    QVERIFY(puntosDiscontinua > puntosPunteada && puntosDiscontinua < largo);
    Clic({1140, 840});
    Elegir(QStringLiteral("Dibujada"));
    Control<QCheckBox>(*w_, "Check1").setChecked(false);
    QCOMPARE(filasYPuntos().first, 0);
}

void TstVistasIsometrico::clicRepintaSoloLoCambiado_data() {
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<Elementos>("cambiados");
    QTest::newRow("horizontal AH(1)") << QPointF(1140, 840) << Elementos{{Matriz::AH, 1}};
    QTest::newRow("vertical IV(13)") << QPointF(7680, 2880) << Elementos{{Matriz::IV, 13}};
    QTest::newRow("sloping IX(1)") << QPointF(8040, 2700) << Elementos{{Matriz::IX, 1}};
    QTest::newRow("nothing hit") << QPointF(9000, 7800) << Elementos{};
}

// A click asks for the pixels of the segments it switched, the 2-pixel pen of a solid line
// included, and for nothing else of the surface; what the screen then shows is the new style.
void TstVistasIsometrico::clicRepintaSoloLoCambiado() {
    QFETCH(QPointF, punto);
    QFETCH(Elementos, cambiados);
    Abrir(true);
    QCoreApplication::processEvents();
    Pintadas registro;
    Control<SuperficieSegmentos>(*w_, "superficie").installEventFilter(&registro);
    const QColor tinta = w_->palette().color(QPalette::WindowText);

    // Dotted to solid, then solid to thinner: the pixels of the wider pen are asked for too.
    for (int clic = 0; clic < 2; ++clic) {
        const Segmentos::Estilos antes = w_->segmentos().EstilosActuales();
        registro.region = QRegion();
        Clic(punto);
        QCoreApplication::processEvents();
        QRegion esperado;
        for (const auto& [matriz, indice] : cambiados) {
            QVERIFY(Estilo(matriz, indice) != antes[Segmentos::Posicion(matriz, indice)]);
            const QRect caja = Caja(w_->segmentos().Elemento(matriz, indice));
            // Every pixel of the line as wide as a solid pen, on either side of it.
            QVERIFY(QRegion(caja.adjusted(-1, -1, 1, 1)).subtracted(registro.region).isEmpty());
            esperado += caja.adjusted(-3, -3, 3, 3);
        }
        QVERIFY(registro.region.subtracted(esperado).isEmpty());
        if (cambiados.isEmpty() || cambiados.first().first != Matriz::AH)
            continue;
        // AH(1) on the screen: two full rows when solid, then one broken row when dashed.
        const QImage pantalla = w_->screen()->grabWindow(w_->winId()).toImage();
        const QPoint a = Twips::Punto(940, 840), b = Twips::Punto(1340, 840);
        int filas = 0, llenas = 0;
        for (int y = a.y() - 3; y <= a.y() + 3; ++y) {
            int enFila = 0;
            for (int x = a.x(); x <= b.x(); ++x)
                enFila += pantalla.pixelColor(x, y) == tinta;
            filas += enFila > 0;
            llenas += enFila == b.x() - a.x() + 1;
        }
        const bool continua = Estilo(Matriz::AH, 1) == EstiloLinea::Continua;
        QCOMPARE(filas, continua ? 2 : 1);
        QCOMPARE(llenas, continua ? 2 : 0);
    }
}

void TstVistasIsometrico::clicFueraDeTodo() {
    Abrir(true);
    Elegir(QStringLiteral("Dibujada"));
    Control<QPushButton>(*w_, "btnCargar").click();
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
    QVERIFY(!Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden());
    const Segmentos::Estilos antes = w_->segmentos().EstilosActuales();
    Clic({9000, 7800}); // on Shape1's area, far from every grid
    QCOMPARE(w_->segmentos().EstilosActuales(), antes);
    QVERIFY(Resultado().isEmpty());
    QCOMPARE(FondoResultado(), w_->palette().color(QPalette::Window));
    QVERIFY(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden());
    QVERIFY(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isChecked());
}

// Presses on labels, boxes and the frame are theirs: the verdict stands.
void TstVistasIsometrico::clicEnControlesNoLlega() {
    Abrir(true);
    Elegir(QStringLiteral("Dibujada"));
    Control<QPushButton>(*w_, "btnCargar").click();
    Control<QPushButton>(*w_, "btnComprobar").click();
    const QList<std::pair<QWidget*, QPoint>> lugares = {
        {&Control<QLabel>(*w_, "lblResultado"),
         Control<QLabel>(*w_, "lblResultado").rect().center()},
        {&Control<QLabel>(*w_, "lblFichero"), Control<QLabel>(*w_, "lblFichero").rect().center()},
        {&Control<QCheckBox>(*w_, "chkLineasAuxiliares"),
         Control<QCheckBox>(*w_, "chkLineasAuxiliares").rect().center()},
        {&Control<ColumnaComandos>(*w_, "Frame1"),
         Twips::Punto(2350, 3000)}, // the frame's blank margin
    };
    for (const auto& [control, lugar] : lugares) {
        QTest::mouseClick(w_->windowHandle(), Qt::LeftButton, {}, control->mapTo(w_.get(), lugar));
        QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
    }
    // The box took its click: it is unchecked and still shown.
    QVERIFY(!Control<QCheckBox>(*w_, "chkLineasAuxiliares").isChecked());
    QVERIFY(!Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden());
}

void TstVistasIsometrico::borrar() {
    Abrir(true);
    Elegir(QStringLiteral("Dibujada"));
    Control<QPushButton>(*w_, "btnCargar").click();
    Control<QPushButton>(*w_, "btnComprobar").click();
    Control<QCheckBox>(*w_, "Check1").setChecked(false);
    Control<QPushButton>(*w_, "btnBorrar").click();
    for (const Segmento& s : w_->segmentos().Todos())
        QCOMPARE(s.estilo, EstiloLinea::Punteada);
    QVERIFY(Control<QLabel>(*w_, "lblFichero").text().isEmpty());
    QVERIFY(Resultado().isEmpty());
    QCOMPARE(FondoResultado(), w_->palette().color(QPalette::Window));
    QVERIFY(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden());
    QVERIFY(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isChecked());
    // The clearing leaves Check1, the options and the list alone.
    QVERIFY(!Control<QCheckBox>(*w_, "Check1").isChecked());
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").currentText(), QStringLiteral("Dibujada"));
    // Checking Check1 again changes no segment and brings it back into step.
    Control<QCheckBox>(*w_, "Check1").setChecked(true);
    for (const Segmento& s : w_->segmentos().Todos())
        QCOMPARE(s.estilo, EstiloLinea::Punteada);
}

// Which groups each combination of options loads, shown as the segments after "Cargar", and
// the verdict "Comprobar" gives at once.
void TstVistasIsometrico::cargarYComprobar_data() {
    QTest::addColumn<QList<int>>("casillas"); // 0 vistas, 1 alzado, 2 planta, 3 perfil, 4 persp.
    QTest::addColumn<QList<bool>>("grupos");  // alzado, planta, perfil, perspectiva loaded
    QTest::newRow("everything") << QList<int>{} << QList<bool>{true, true, true, true};
    QTest::newRow("perspective only") << QList<int>{0} << QList<bool>{false, false, false, true};
    QTest::newRow("without planta") << QList<int>{2} << QList<bool>{true, false, true, true};
    QTest::newRow("views unchecked, alzado checked again")
        << QList<int>{0, -1} << QList<bool>{false, false, false, true};
    QTest::newRow("views only") << QList<int>{4} << QList<bool>{true, true, true, false};
}

void TstVistasIsometrico::cargarYComprobar() {
    QFETCH(QList<int>, casillas);
    QFETCH(QList<bool>, grupos);
    Abrir(true);
    const std::array<QCheckBox*, 5> opciones = {
        &Control<QCheckBox>(*w_, "chkVistas"), &Control<QCheckBox>(*w_, "chkAlzado"),
        &Control<QCheckBox>(*w_, "chkPlanta"), &Control<QCheckBox>(*w_, "chkPerfil"),
        &Control<QCheckBox>(*w_, "chkPerspectiva")};
    for (const int casilla : casillas) {
        if (casilla < 0)
            Control<QCheckBox>(*w_, "chkAlzado").click();
        else
            opciones[casilla]->click();
    }
    if (casillas.contains(0))
        for (QCheckBox* grupo :
             {&Control<QCheckBox>(*w_, "chkAlzado"), &Control<QCheckBox>(*w_, "chkPlanta"),
              &Control<QCheckBox>(*w_, "chkPerfil")})
            QCOMPARE(grupo->isChecked(),
                     casillas.contains(-1) && grupo == &Control<QCheckBox>(*w_, "chkAlzado"));

    Elegir(QStringLiteral("Dibujada"));
    Control<QPushButton>(*w_, "btnCargar").click();
    QVERIFY(dialogos_.vistos.isEmpty());
    const auto fichero = EstilosFichero(Carpeta() + QStringLiteral("Dibujada.txt"));
    QVERIFY(fichero);
    for (int i = 0; i < Segmentos::Total; ++i) {
        const int grupo = static_cast<int>(Segmentos::Grupo(i));
        QCOMPARE(w_->segmentos().Todos()[i].estilo,
                 grupos[grupo] ? (*fichero)[i] : EstiloLinea::Punteada);
    }
    QCOMPARE(Control<QLabel>(*w_, "lblFichero").text(),
             QDir::toNativeSeparators(Carpeta() + QStringLiteral("Dibujada.txt")));

    Control<QPushButton>(*w_, "btnComprobar").click();
    const bool todo = !grupos.contains(false);
    QCOMPARE(Resultado(),
             todo ? QStringLiteral("EJERCICIO CORRECTO") : QStringLiteral("EJERCICIO INCORRECTO"));
    QCOMPARE(FondoResultado(), todo ? QColor(0, 255, 0) : QColor(255, 0, 0));
    QCOMPARE(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden(), !todo);
}

// A file that cannot be an exercise is reported on loading and nothing of it is applied. The
// check reads each line for the number it begins with, so it judges a file with a stray mark
// (here against a cleared, all-dotted drawing); it gives no verdict on a file that ends with
// every line it has matching.
void TstVistasIsometrico::ficheroNoValido_data() {
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("veredicto");
    QByteArray dotted;
    for (int i = 0; i < Segmentos::Total; ++i)
        dotted += "3\r\n";
    QByteArray palabra = dotted;
    palabra.replace(40 * 3, 1, "x");
    QByteArray cuatro = dotted;
    cuatro.replace(161 * 3, 1, "4");
    QByteArray blanco = dotted;
    blanco.replace(161 * 3, 1, "3 ");
    const QString incorrecto = QStringLiteral("EJERCICIO INCORRECTO");
    QTest::newRow("161 dotted lines, all matching") << dotted.left(161 * 3) << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("a word") << palabra << incorrecto;
    QTest::newRow("style 4 on the last line") << cuatro << incorrecto;
    QTest::newRow("a byte-order mark") << "\xEF\xBB\xBF" + dotted << incorrecto;
    QTest::newRow("a blank after the last style") << blanco << QStringLiteral("EJERCICIO CORRECTO");
}

void TstVistasIsometrico::ficheroNoValido() {
    QFETCH(QByteArray, contenido);
    QFETCH(QString, veredicto);
    QFile f(Carpeta() + QStringLiteral("Otra.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    f.close();
    Abrir(true);
    Elegir(QStringLiteral("Dibujada"));
    Control<QPushButton>(*w_, "btnCargar").click();
    ClicEn(Matriz::AH, 2);
    const Segmentos::Estilos antes = w_->segmentos().EstilosActuales();
    const QString fichero = Control<QLabel>(*w_, "lblFichero").text();

    Elegir(QStringLiteral("Otra"));
    Control<QPushButton>(*w_, "btnCargar").click();
    QCOMPARE(dialogos_.vistos.size(), 1);
    QCOMPARE(dialogos_.vistos[0].titulo, QStringLiteral("VISTAS"));
    QCOMPARE(dialogos_.vistos[0].texto, Mensajes::FicheroNoValido());
    QCOMPARE(w_->segmentos().EstilosActuales(), antes);
    QCOMPARE(Control<QLabel>(*w_, "lblFichero").text(), fichero);

    // A verdict standing from before is taken away by a file that gets none.
    Elegir(QStringLiteral("Dibujada"));
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO"));
    Control<QPushButton>(*w_, "btnBorrar").click();
    Elegir(QStringLiteral("Otra"));
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), veredicto);
    if (!veredicto.isEmpty()) {
        QCOMPARE(dialogos_.vistos.size(), 1);
        return;
    }
    QCOMPARE(dialogos_.Mensajes(), QStringList(2, Mensajes::FicheroNoValido()));
    QCOMPARE(FondoResultado(), w_->palette().color(QPalette::Window));
    QVERIFY(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden());
}

void TstVistasIsometrico::sinNombreONoExiste() {
    Abrir(true);
    Elegir(QStringLiteral("Dibujada"));
    Control<QPushButton>(*w_, "btnCargar").click();
    Control<QPushButton>(*w_, "btnComprobar").click();
    const Segmentos::Estilos antes = w_->segmentos().EstilosActuales();
    // No name: nothing at all happens, and the verdict stays.
    Elegir(QString());
    Control<QPushButton>(*w_, "btnCargar").click();
    Control<QPushButton>(*w_, "btnComprobar").click();
    QVERIFY(dialogos_.vistos.isEmpty());
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
    // A name without its file is reported; nothing changes either.
    Elegir(QStringLiteral("Perdida"));
    Control<QPushButton>(*w_, "btnCargar").click();
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(dialogos_.Mensajes(), QStringList(2, Mensajes::FicheroNoExiste()));
    QCOMPARE(dialogos_.vistos[0].titulo, QStringLiteral("VISTAS"));
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
    QCOMPARE(w_->segmentos().EstilosActuales(), antes);
    QVERIFY(!Control<QLabel>(*w_, "lblFichero").text().isEmpty());
}

void TstVistasIsometrico::check1SinNombre() {
    Abrir(true);
    ClicEn(Matriz::AV, 5);
    const Segmentos::Estilos dibujo = w_->segmentos().EstilosActuales();
    Control<QCheckBox>(*w_, "Check1").setChecked(false);
    QCOMPARE(w_->segmentos().EstilosActuales(), dibujo);
    Control<QCheckBox>(*w_, "Check1").setChecked(true);
    QCOMPARE(w_->segmentos().EstilosActuales(), dibujo);
    // With a name, unchecking hides exactly the dotted ones and checking brings them back.
    Elegir(QStringLiteral("cualquiera"));
    Control<QCheckBox>(*w_, "Check1").setChecked(false);
    for (const Segmento& s : w_->segmentos().Todos())
        QVERIFY(s.estilo == EstiloLinea::Transparente || s.estilo == EstiloLinea::Continua);
    QCOMPARE(Estilo(Matriz::AV, 5), EstiloLinea::Continua);
    Control<QCheckBox>(*w_, "Check1").setChecked(true);
    QCOMPARE(w_->segmentos().EstilosActuales(), dibujo);
    // While it is hidden, the other box does nothing.
    QVERIFY(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden());
    Control<QCheckBox>(*w_, "chkLineasAuxiliares").setChecked(false);
    QCOMPARE(w_->segmentos().EstilosActuales(), dibujo);
}

// The teacher draws a piece and saves it; the pupil loads only its perspective, draws the views
// and checks; hiding the auxiliary lines afterwards makes the same drawing incorrect.
void TstVistasIsometrico::rondaDelProfesor() {
    Abrir(true);
    const QList<std::pair<Matriz, int>> vistas = {
        {Matriz::AH, 1}, {Matriz::AV, 1}, {Matriz::PH, 12}, {Matriz::LV, 4}};
    const QList<std::pair<Matriz, int>> perspectiva = {
        {Matriz::IV, 1}, {Matriz::IX, 13}, {Matriz::IY, 30}};
    for (const auto& [matriz, indice] : vistas + perspectiva)
        ClicEn(matriz, indice);
    ClicEn(Matriz::PH, 12); // dashed
    const Segmentos::Estilos dibujo = w_->segmentos().EstilosActuales();
    QCOMPARE(Estilo(Matriz::PH, 12), EstiloLinea::Discontinua);

    dialogos_.entradas.enqueue(QStringLiteral("Pieza nueva"));
    Control<QPushButton>(*w_, "btnGuardar").click();
    QCOMPARE(dialogos_.Mensajes(), QStringList{Mensajes::FicheroCreado()});
    QCOMPARE(EstilosFichero(Carpeta() + QStringLiteral("Pieza nueva.txt")).value(), dibujo);
    // After the save the list is read again and the grids are cleared.
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").count(), 3);
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").itemText(2), QStringLiteral("Pieza nueva"));
    for (const Segmento& s : w_->segmentos().Todos())
        QCOMPARE(s.estilo, EstiloLinea::Punteada);

    // The arrows overlap "Cargar vistas"; a press on the middle of ">" is the arrow's.
    const QPoint flecha =
        Control<QPushButton>(*w_, "btnMover(1)")
            .mapTo(w_.get(), Control<QPushButton>(*w_, "btnMover(1)").rect().center());
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w_->windowHandle(), Qt::LeftButton, {}, flecha);
    QVERIFY(Control<QCheckBox>(*w_, "chkVistas").isChecked());
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").currentText(), QStringLiteral("Pieza nueva"));
    Control<QCheckBox>(*w_, "chkVistas").click();
    Control<QPushButton>(*w_, "btnCargar").click();
    for (const auto& [matriz, indice] : perspectiva)
        QCOMPARE(Estilo(matriz, indice), EstiloLinea::Continua);
    QCOMPARE(Estilo(Matriz::AH, 1), EstiloLinea::Punteada);
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO"));

    for (const auto& [matriz, indice] : vistas)
        ClicEn(matriz, indice);
    QVERIFY(Resultado().isEmpty());
    ClicEn(Matriz::PH, 12);
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
    QCOMPARE(FondoResultado(), QColor(0, 255, 0));
    QVERIFY(!Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden());

    Control<QCheckBox>(*w_, "chkLineasAuxiliares").click();
    QCOMPARE(Estilo(Matriz::AH, 2), EstiloLinea::Transparente);
    QCOMPARE(Estilo(Matriz::PH, 12), EstiloLinea::Discontinua);
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO"));
    QCOMPARE(FondoResultado(), QColor(255, 0, 0));
    // The box stays where it was; a click on the surface brings the lines back and hides it.
    QVERIFY(!Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden());
    Clic({9000, 7800});
    QCOMPARE(w_->segmentos().EstilosActuales(), dibujo);
    QVERIFY(Control<QCheckBox>(*w_, "chkLineasAuxiliares").isHidden());

    // Deleting it takes it off the list and clears the window.
    dialogos_.respuestas.enqueue(true);
    Control<QPushButton>(*w_, "btnEliminar").click();
    QVERIFY(!QFile::exists(Carpeta() + QStringLiteral("Pieza nueva.txt")));
    QCOMPARE(Control<QComboBox>(*w_, "cboPieza").count(), 2);
    QVERIFY(Control<QLabel>(*w_, "lblFichero").text().isEmpty());
    for (const Segmento& s : w_->segmentos().Todos())
        QCOMPARE(s.estilo, EstiloLinea::Punteada);
}

// Beside the isometric grid, pointing at the front face; a press on it is the window's.
void TstVistasIsometrico::flechaAlzado() {
    Abrir(true);
    PantallaVistas::FlechaEnSuSitio(*w_, Control<MarcaAlzado>(*w_, "flechaAlzado"), w_->segmentos(),
                                    Control<RectanguloControl>(*w_, "Shape1"));
    Elegir(QStringLiteral("Dibujada"));
    Control<QPushButton>(*w_, "btnCargar").click();
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
    QTest::mouseClick(w_->windowHandle(), Qt::LeftButton, {},
                      Control<MarcaAlzado>(*w_, "flechaAlzado").geometry().center());
    QVERIFY(Resultado().isEmpty());
}

// With the box off a check changes nothing on the screen but the verdict, as before there was
// a box; turning it on paints the mistake red and repaints nothing else, turning it off again
// brings back the same picture.
void TstVistasIsometrico::mostrarErroresApagado() {
    Abrir(true);
    Elegir(QStringLiteral("Dibujada"));
    Control<QPushButton>(*w_, "btnCargar").click();
    ClicEn(Matriz::AH, 2);
    const QImage antes = PantallaVistas::Pantalla(*w_);
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO"));
    const QImage despues = PantallaVistas::Pantalla(*w_);
    const QRect veredicto = Control<QLabel>(*w_, "lblResultado").geometry();
    QVERIFY(PantallaVistas::IgualesSalvo(antes, despues, veredicto));
    QVERIFY(!PantallaVistas::IgualesSalvo(antes, despues, QRect()));

    Pintadas registro;
    Control<SuperficieSegmentos>(*w_, "superficie").installEventFilter(&registro);
    Control<QCheckBox>(*w_, "chkMostrarErrores").click();
    const QImage rojo = PantallaVistas::Pantalla(*w_);
    const QRect ah2 = PantallaVistas::Zona(w_->segmentos().Elemento(Matriz::AH, 2));
    QVERIFY(PantallaVistas::Rojos(rojo, ah2) > 0);
    // The box itself is repainted, and what lies beneath it.
    QVERIFY(registro.region.subtracted(ah2.adjusted(-1, -1, 1, 1))
                .subtracted(Control<QCheckBox>(*w_, "chkMostrarErrores").geometry())
                .isEmpty());
    Control<QCheckBox>(*w_, "chkMostrarErrores").click();
    QVERIFY(PantallaVistas::IgualesSalvo(PantallaVistas::Pantalla(*w_), despues, QRect()));
}

// With the box on, an incorrect check paints red exactly the segments the pupil drew that differ
// from the file; the lines of the file not drawn, as in a group the options left unloaded, are
// counted in a message and never painted. The red goes with the next click on the drawing,
// "Borrar" or "Cargar". A correct check paints nothing red.
void TstVistasIsometrico::erroresEnRojo_data() {
    QTest::addColumn<bool>("conPlanta");
    QTest::addColumn<int>("paso"); // 0 a click on the drawing, 1 "Borrar", 2 "Cargar"
    QTest::newRow("then a click on the drawing") << true << 0;
    QTest::newRow("then Borrar") << true << 1;
    QTest::newRow("then Cargar") << true << 2;
    QTest::newRow("planta unloaded, then a click on the drawing") << false << 0;
}

void TstVistasIsometrico::erroresEnRojo() {
    QFETCH(bool, conPlanta);
    QFETCH(int, paso);
    Abrir(true);
    Control<QCheckBox>(*w_, "chkMostrarErrores").click();
    Elegir(QStringLiteral("Dibujada"));
    Control<QPushButton>(*w_, "btnCargar").click();
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO CORRECTO"));
    const QRect veredicto = Control<QLabel>(*w_, "lblResultado").geometry();
    QCOMPARE(PantallaVistas::RojosFuera(PantallaVistas::Pantalla(*w_), {veredicto}), 0);

    if (!conPlanta) {
        Control<QCheckBox>(*w_, "chkPlanta").click();
        Control<QPushButton>(*w_, "btnCargar").click();
    }
    ClicEn(Matriz::AH, 2);
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO"));
    // The planta of the file is not all dotted, so left unloaded it lacks lines, which are told.
    const Segmentos::Estilos fichero =
        EstilosFichero(Carpeta() + QStringLiteral("Dibujada.txt")).value();
    int faltan = 0;
    QList<QRect> zonas = {veredicto};
    for (int p = 0; p < Segmentos::Total; ++p) {
        const bool mal = p == Segmentos::Posicion(Matriz::AH, 2);
        QCOMPARE(Control<SuperficieSegmentos>(*w_, "superficie").EnRojo(p), mal);
        if (mal)
            zonas.append(PantallaVistas::Zona(w_->segmentos().Todos()[p]));
        faltan += !conPlanta && Segmentos::Grupo(p) == Grupo::Planta &&
                  (fichero[p] == EstiloLinea::Continua || fichero[p] == EstiloLinea::Discontinua);
    }
    QCOMPARE(dialogos_.Mensajes(),
             conPlanta
                 ? QStringList{}
                 : QStringList{QStringLiteral("FALTAN LÍNEAS POR DIBUJAR: PLANTA %1").arg(faltan)});
    QVERIFY(conPlanta || faltan > 0);
    const QImage rojo = PantallaVistas::Pantalla(*w_);
    QVERIFY(PantallaVistas::Rojos(rojo, zonas[1]) > 0);
    QCOMPARE(PantallaVistas::RojosFuera(rojo, zonas), 0);

    switch (paso) {
    case 0:
        Clic({9000, 7800});
        break;
    case 1:
        Control<QPushButton>(*w_, "btnBorrar").click();
        break;
    case 2:
        Control<QPushButton>(*w_, "btnCargar").click();
        break;
    }
    QVERIFY(Resultado().isEmpty());
    for (int p = 0; p < Segmentos::Total; ++p)
        QVERIFY(!Control<SuperficieSegmentos>(*w_, "superficie").EnRojo(p));
    QCOMPARE(PantallaVistas::RojosFuera(PantallaVistas::Pantalla(*w_), {}), 0);
    QVERIFY(Control<QCheckBox>(*w_, "chkMostrarErrores").isChecked());
}

// The views unloaded and nothing drawn: the check paints no line of the answer in red, and says
// how many lines each view lacks.
void TstVistasIsometrico::comprobarSinDibujarNoEnsena() {
    Abrir(false);
    Control<QCheckBox>(*w_, "chkMostrarErrores").click();
    Elegir(QStringLiteral("Dibujada"));
    Control<QCheckBox>(*w_, "chkVistas").click();
    Control<QPushButton>(*w_, "btnCargar").click();
    Control<QPushButton>(*w_, "btnComprobar").click();
    QCOMPARE(Resultado(), QStringLiteral("EJERCICIO INCORRECTO"));
    for (int p = 0; p < Segmentos::Total; ++p)
        QVERIFY(!Control<SuperficieSegmentos>(*w_, "superficie").EnRojo(p));
    const QRect veredicto = Control<QLabel>(*w_, "lblResultado").geometry();
    QCOMPARE(PantallaVistas::RojosFuera(PantallaVistas::Pantalla(*w_), {veredicto}), 0);
    const Segmentos::Estilos fichero =
        EstilosFichero(Carpeta() + QStringLiteral("Dibujada.txt")).value();
    std::array<int, 3> lineas{};
    for (int p = 0; p < Segmentos::Total; ++p)
        if (Segmentos::Grupo(p) != Grupo::Perspectiva &&
            (fichero[p] == EstiloLinea::Continua || fichero[p] == EstiloLinea::Discontinua))
            ++lineas[static_cast<std::size_t>(Segmentos::Grupo(p))];
    QStringList partes;
    for (const auto& [vista, n] :
         {std::pair{"ALZADO", lineas[0]}, {"PLANTA", lineas[1]}, {"PERFIL", lineas[2]}})
        if (n > 0)
            partes.append(QStringLiteral("%1 %2").arg(QLatin1String(vista)).arg(n));
    QVERIFY(partes.size() >= 2);
    QCOMPARE(dialogos_.Mensajes(),
             QStringList{QStringLiteral("FALTAN LÍNEAS POR DIBUJAR: ") + partes.join(u", ")});
}

QTEST_MAIN(TstVistasIsometrico)
#include "tst_vistasisometrico.moc"
