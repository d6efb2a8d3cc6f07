#include "app/basVistas.h"
#include "app/frmPrincipal.h"
#include "base/Idioma.h"
#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "base/basBasico.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "toolkit/Dialogos.h"
#include "windows/drawing/BotonGrafico.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <optional>

// Every caption of every window of both editions, and of the dialogs the windows raise, shows
// whole in each of the program's languages: each visible label, button, check box, option, frame
// title and item of a fixed list fits the room its control gives it at its own type.

// Opens a window as a user does, from the main menu it is given; answers the window to look at.
using Abrir = std::function<QWidget*(frmPrincipal&)>;
// Makes a control of the given caption in `padre`, at a size that holds a short one.
using Hacer = std::function<QWidget*(QWidget& padre, const QString& texto)>;
// Raises one of the dialogs.
using Preguntar = std::function<void(Dialogos&)>;
Q_DECLARE_METATYPE(Abrir)
Q_DECLARE_METATYPE(Hacer)
Q_DECLARE_METATYPE(Preguntar)

class TstCabida : public QObject {
    Q_OBJECT
private slots:
    void medidaHallaLoCortado_data();
    void medidaHallaLoCortado();
    void disenadoNoDejaMas();
    void ventanas_data();
    void ventanas();
    void dialogos_data();
    void dialogos();
};

namespace {

// The size of a caption at the control's type, "&" read as the mark of a shortcut.
QSize Medida(const QWidget& control, const QString& texto) {
    return control.fontMetrics().size(Qt::TextShowMnemonic, texto);
}

bool Dentro(QSize medida, QSize sitio) {
    return medida.width() <= sitio.width() && medida.height() <= sitio.height();
}

// A caption that wraps between words fits when its longest word fits the width and its lines
// the height.
bool CabeEnLineas(const QWidget& control) {
    return control.minimumSizeHint().width() <= control.width() &&
           control.heightForWidth(control.width()) <= control.height();
}

bool CabeEtiqueta(const QLabel& etiqueta) {
    return etiqueta.wordWrap() ? CabeEnLineas(etiqueta)
                               : Dentro(etiqueta.sizeHint(), etiqueta.size());
}

// A push button's caption, beside its picture if it has one, in the room the style leaves
// inside the bevel.
bool CabeBoton(const QPushButton& boton) {
    if (boton.hasHeightForWidth())
        return CabeEnLineas(boton);
    QStyleOptionButton opcion;
    opcion.initFrom(&boton);
    opcion.features =
        boton.autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    const QRect sitio =
        boton.style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, &boton);
    QSize medida = Medida(boton, boton.text());
    // The style sets the picture four pixels before the caption.
    if (!boton.icon().isNull())
        medida = QSize(medida.width() + boton.iconSize().width() + 4,
                       std::max(medida.height(), boton.iconSize().height()));
    return Dentro(medida, sitio.size());
}

// A check box's or an option's caption in the room the style leaves beside its box.
bool CabeCasilla(const QAbstractButton& casilla, QStyle::SubElement contenido) {
    QStyleOptionButton opcion;
    opcion.initFrom(&casilla);
    const QRect sitio = casilla.style()->subElementRect(contenido, &opcion, &casilla);
    return Dentro(Medida(casilla, casilla.text()), sitio.size());
}

bool CabeTitulo(const QGroupBox& marco) {
    QStyleOptionGroupBox opcion;
    opcion.initFrom(&marco);
    opcion.text = marco.title();
    opcion.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect titulo = marco.style()->subControlRect(QStyle::CC_GroupBox, &opcion,
                                                       QStyle::SC_GroupBoxLabel, &marco);
    return marco.rect().contains(titulo);
}

// The item of a fixed list shown in its box: its text in the box's field, beside the arrow.
bool CabeElemento(const QComboBox& lista, const QString& texto) {
    QStyleOptionComboBox opcion;
    opcion.initFrom(&lista);
    const QRect campo = lista.style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                                      QStyle::SC_ComboBoxEditField, &lista);
    return Dentro(Medida(lista, texto), campo.size());
}

// The captions of one control that do not fit; an editable list's items are names the user
// gives, not captions.
QStringList NoCaben(const QWidget& control) {
    if (const auto* etiqueta = qobject_cast<const QLabel*>(&control))
        return etiqueta->text().isEmpty() || CabeEtiqueta(*etiqueta)
                   ? QStringList()
                   : QStringList{etiqueta->text()};
    if (const auto* casilla = qobject_cast<const QCheckBox*>(&control))
        return CabeCasilla(*casilla, QStyle::SE_CheckBoxContents) ? QStringList()
                                                                  : QStringList{casilla->text()};
    if (const auto* opcion = qobject_cast<const QRadioButton*>(&control))
        return CabeCasilla(*opcion, QStyle::SE_RadioButtonContents) ? QStringList()
                                                                    : QStringList{opcion->text()};
    if (const auto* boton = qobject_cast<const QPushButton*>(&control))
        return boton->text().isEmpty() || CabeBoton(*boton) ? QStringList()
                                                            : QStringList{boton->text()};
    if (const auto* herramienta = qobject_cast<const QToolButton*>(&control))
        return Dentro(herramienta->sizeHint(), herramienta->size())
                   ? QStringList()
                   : QStringList{herramienta->text()};
    if (const auto* marco = qobject_cast<const QGroupBox*>(&control))
        return marco->title().isEmpty() || CabeTitulo(*marco) ? QStringList()
                                                              : QStringList{marco->title()};
    QStringList noCaben;
    if (const auto* lista = qobject_cast<const QComboBox*>(&control); lista && !lista->isEditable())
        for (int i = 0; i < lista->count(); ++i)
            if (!CabeElemento(*lista, lista->itemText(i)))
                noCaben.append(lista->itemText(i));
    return noCaben;
}

// The labels whose Spanish caption the design itself lets run past an edge, as Spanish stays as
// it is: a translation there may take as much room as the widest of them, no more.
const QMap<QString, QString> Disenados = {
    {QStringLiteral("lblEscala"), QStringLiteral("Escala:")},
    {QStringLiteral("lblModo"), QStringLiteral("Seleccionar")}};

bool ComoElDiseno(const QWidget& control, const QString& texto) {
    const auto disenado = Disenados.find(control.objectName());
    return disenado != Disenados.end() &&
           Medida(control, texto).width() <= Medida(control, *disenado).width();
}

// Every caption of the window a user would see cut off, as "object name: «caption»"; a control
// without a name is told by its class.
QStringList Cortados(const QWidget& ventana) {
    QStringList cortados;
    for (const QWidget* control : ventana.findChildren<QWidget*>()) {
        if (control->window() != &ventana || !control->isVisible())
            continue;
        const QString nombre = control->objectName().isEmpty()
                                   ? QString::fromLatin1(control->metaObject()->className())
                                   : control->objectName();
        for (const QString& texto : NoCaben(*control))
            if (!ComoElDiseno(*control, texto))
                cortados.append(QStringLiteral("%1: «%2»").arg(nombre, texto));
    }
    return cortados;
}

QString Datos() {
    return basBasico::CarpetaPrograma();
}

// The window a menu entry's press opened, the last one shown.
QWidget* Abierta(const QWidgetList& antes) {
    QWidget* abierta = nullptr;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (!antes.contains(ventana) && ventana->isVisible())
            abierta = ventana;
    return abierta;
}

// Deletes with it the windows opened while it stood, as the windows delete themselves when they
// close.
class Cerrar {
public:
    Cerrar() : antes_(QApplication::topLevelWidgets()) {}
    ~Cerrar() {
        // Those of their own first: the others go with their parents.
        QWidgetList propias;
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (!antes_.contains(ventana) && !ventana->parentWidget())
                propias.append(ventana);
        qDeleteAll(propias);
    }
    Cerrar(const Cerrar&) = delete;
    Cerrar& operator=(const Cerrar&) = delete;

private:
    const QWidgetList antes_;
};

Abrir Menu() {
    return [](frmPrincipal& menu) -> QWidget* { return &menu; };
}

Abrir Entrada(OpcionMenu opcion) {
    return [opcion](frmPrincipal& menu) {
        const QWidgetList antes = QApplication::topLevelWidgets();
        Control<QAbstractButton>(menu, QStringLiteral("Command1(%1)").arg(static_cast<int>(opcion)))
            .click();
        return Abierta(antes);
    };
}

// The window of a menu entry, with the exercise `pieza` loaded when one is given, after the
// presses of `botones` in turn; when a press opens another window, that one.
Abrir Pulsando(OpcionMenu opcion, const QString& pieza, const QStringList& botones) {
    return [opcion, pieza, botones](frmPrincipal& menu) -> QWidget* {
        QWidget* ventana = Entrada(opcion)(menu);
        if (!ventana)
            return nullptr;
        if (!pieza.isEmpty()) {
            Control<QComboBox>(*ventana, "cboPieza").setEditText(pieza);
            Control<QPushButton>(*ventana, "btnCargar").click();
        }
        const QWidgetList antes = QApplication::topLevelWidgets();
        for (const QString& boton : botones)
            Control<QPushButton>(*ventana, boton).click();
        QWidget* otra = Abierta(antes);
        return otra ? otra : ventana;
    };
}

} // namespace

void TstCabida::medidaHallaLoCortado_data() {
    QTest::addColumn<Hacer>("hacer");
    const auto hacer = [](auto crear) {
        return Hacer([crear](QWidget& padre, const QString& texto) -> QWidget* {
            QWidget* control = crear(padre, texto);
            control->setGeometry(10, 10, 120, 48);
            return control;
        });
    };
    QTest::newRow("rótulo") << hacer(
        [](QWidget& p, const QString& t) { return new QLabel(t, &p); });
    QTest::newRow("rótulo en líneas") << hacer([](QWidget& p, const QString& t) {
        auto* rotulo = new QLabel(t, &p);
        rotulo->setWordWrap(true);
        return rotulo;
    });
    QTest::newRow("botón") << hacer(
        [](QWidget& p, const QString& t) { return new QPushButton(t, &p); });
    QTest::newRow("botón con imagen") << hacer([](QWidget& p, const QString& t) {
        auto* boton = new QPushButton(QIcon(QPixmap(16, 16)), t, &p);
        return boton;
    });
    QTest::newRow("botón gráfico") << hacer([](QWidget& p, const QString& t) {
        return new BotonGrafico(t, QIcon(QPixmap(16, 16)), &p, QRect(10, 10, 120, 48));
    });
    QTest::newRow("botón de herramienta") << hacer([](QWidget& p, const QString& t) {
        auto* boton = new QToolButton(&p);
        boton->setText(t);
        return boton;
    });
    QTest::newRow("casilla") << hacer(
        [](QWidget& p, const QString& t) { return new QCheckBox(t, &p); });
    QTest::newRow("opción") << hacer(
        [](QWidget& p, const QString& t) { return new QRadioButton(t, &p); });
    QTest::newRow("marco") << hacer(
        [](QWidget& p, const QString& t) { return new QGroupBox(t, &p); });
    QTest::newRow("lista fija") << hacer([](QWidget& p, const QString& t) {
        auto* lista = new QComboBox(&p);
        lista->addItems({QStringLiteral("Uno"), t});
        return lista;
    });
}

// The measure itself: a short caption fits each kind of control; one far too long for it, in
// one line or in words too long to wrap, is found and named.
void TstCabida::medidaHallaLoCortado() {
    QFETCH(Hacer, hacer);
    // Too wide for a line, and too many lines for the height when it wraps: words too long to
    // wrap, and short words enough for many lines.
    const QStringList largas = {
        QStringLiteral("Desplazamientoextraordinariamentelargo desplazamientoextraordinariamente"),
        QStringLiteral(
            "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n "
            "o p q r s t u v w x y z a b c d e f g h i j k l m n o p q r s t u v w x y z")};
    for (const QString& texto : QStringList{QStringLiteral("Corto")} + largas) {
        QWidget ventana;
        ventana.resize(200, 100);
        hacer(ventana, texto)->setObjectName(QStringLiteral("control"));
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QCOMPARE(Cortados(ventana), largas.contains(texto)
                                        ? QStringList{QStringLiteral("control: «%1»").arg(texto)}
                                        : QStringList());
    }
}

// A label the design lets its Spanish caption run over takes a translation as wide, and finds one
// wider cut off.
void TstCabida::disenadoNoDejaMas() {
    QWidget ventana;
    auto* modo = new QLabel(&ventana);
    modo->setObjectName(QStringLiteral("lblModo"));
    modo->setGeometry(0, 0, Medida(*modo, QStringLiteral("Seleccionar")).width() - 8, 20);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    for (const auto& [texto, cortados] : {std::pair{QStringLiteral("Seleccionar"), QStringList()},
                                          std::pair{QStringLiteral("Seleccionarlo"),
                                                    QStringList{u"lblModo: «Seleccionarlo»"_qs}}}) {
        modo->setText(texto);
        QCOMPARE(Cortados(ventana), cortados);
    }
}

void TstCabida::ventanas_data() {
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("profesor");
    QTest::addColumn<Abrir>("abrir");
    // The class of the window to look at, so that no press that opened nothing passes unseen.
    QTest::addColumn<QByteArray>("clase");
    for (const QString& idioma : Idioma::Codigos) {
        const QByteArray codigo = idioma.toLatin1();
        for (const bool profesor : {true, false}) {
            const char* edicion = profesor ? "profesor" : "alumno";
            QTest::addRow("%s, menú, %s", codigo.data(), edicion)
                << idioma << profesor << Menu() << QByteArray("frmPrincipal");
            QTest::addRow("%s, VISTAS, %s", codigo.data(), edicion)
                << idioma << profesor << Pulsando(OpcionMenu::PerspectivasYVistas, {}, {})
                << QByteArray("frmVistasIsometrico");
        }
        // Each window of the teacher's edition, and what its commands show besides: the
        // verdict, the print view, the piece editor, the 3D view and the pupil's settings over an
        // exercise, a random piece's name, the buttons that undo a mode and the mode's name, the
        // animation's pause and its going on.
        const QString cubo = QStringLiteral("01 Cubo");
        const QStringList pausa = {QStringLiteral("btnEjecutar"), QStringLiteral("btnDetener")};
        const OpcionMenu vistas = OpcionMenu::PerspectivasYVistas;
        const OpcionMenu vistas2 = OpcionMenu::Pruebas;
        const OpcionMenu dibujar = OpcionMenu::Dibujar;
        const OpcionMenu perspectivas = OpcionMenu::DibujarPerspectivas;
        const OpcionMenu escalas = OpcionMenu::Escalas;
        const struct {
            const char* nombre;
            OpcionMenu opcion;
            QString pieza;
            QStringList botones;
            const char* clase;
        } ventanas[] = {
            {"VISTAS, comprobado", vistas, cubo, {"btnComprobar"}, "frmVistasIsometrico"},
            {"VISTAS (IMPRIMIR)", vistas, cubo, {"btnImprimir"}, "frmVistasIsoImprimir"},
            {"NUEVA PIEZA", vistas, cubo, {"btnNuevaPieza"}, "frmPieza"},
            {"VISTAS, pieza al azar", vistas, {}, {"btnPiezaAlAzar"}, "frmVistasIsometrico"},
            {"PIEZA EN 3D", vistas, cubo, {"btnVer3D"}, "frmPieza3D"},
            {"CONSTRUIR LA PIEZA", vistas, cubo, {"btnConstruir"}, "frmConstruirPieza"},
            {"HOJA DE EJERCICIOS", vistas, {}, {"btnHojaEjercicios"}, "frmHojaEjercicios"},
            {"Opciones del alumno", vistas, cubo, {"btnAjustes"}, "frmAjustes"},
            {"VISTAS 2", vistas2, {}, {}, "frmVistasIsometrico2"},
            {"VISTAS 2, dibujando", vistas2, cubo, {"Command1"}, "frmVistasIsometrico2"},
            {"VISTAS 2, borrando", vistas2, cubo, {"Command2"}, "frmVistasIsometrico2"},
            {"DIBUJAR", dibujar, {}, {}, "frmDibujo"},
            {"DIBUJAR, líneas", dibujar, {}, {"btnDibujar"}, "frmDibujo"},
            {"DIBUJAR, círculos", dibujar, {}, {"btnDibujarCirculo"}, "frmDibujo"},
            {"DIBUJAR, borrando", dibujar, {}, {"btnBorrar"}, "frmDibujo"},
            {"DIBUJAR, seleccionando", dibujar, {}, {"btnSeleccionar"}, "frmDibujo"},
            {"PERSPECTIVAS", perspectivas, {}, {}, "frmPerspectivas"},
            {"PERSPECTIVAS, en marcha", perspectivas, {}, {"btnEjecutar"}, "frmPerspectivas"},
            {"PERSPECTIVAS, pausa", perspectivas, {}, pausa, "frmPerspectivas"},
            {"ESCALAS", escalas, {}, {}, "frmEscalas"},
            {"ESCALAS, círculos", escalas, {}, {"btnDibujarCirculo"}, "frmEscalas"},
        };
        for (const auto& v : ventanas)
            QTest::addRow("%s, %s", codigo.data(), v.nombre)
                << idioma << true << Pulsando(v.opcion, v.pieza, v.botones) << QByteArray(v.clase);
    }
}

void TstCabida::ventanas() {
    QFETCH(QString, idioma);
    QFETCH(bool, profesor);
    QFETCH(Abrir, abrir);
    QFETCH(QByteArray, clase);
    basVistas::CargarTraducciones(*QCoreApplication::instance(), idioma);
    DialogosGuion dialogos;
    const Cerrar cerrar;
    frmPrincipal menu(basVistas::Entradas(dialogos, profesor, Datos()), profesor);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QWidget* ventana = abrir(menu);
    QVERIFY(ventana);
    QCOMPARE(ventana->metaObject()->className(), clase);
    QVERIFY(QTest::qWaitForWindowExposed(ventana));
    const QStringList cortados = Cortados(*ventana);
    QVERIFY2(cortados.isEmpty(),
             qPrintable(QStringLiteral("%1, %2: %3")
                            .arg(idioma, ventana->windowTitle(), cortados.join(u", "))));
}

void TstCabida::dialogos_data() {
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<Preguntar>("preguntar");
    // Each with the longest text the windows give it.
    for (const QString& idioma : Idioma::Codigos) {
        const QByteArray codigo = idioma.toLatin1();
        QTest::addRow("%s, mensaje", codigo.data()) << idioma << Preguntar([](Dialogos& d) {
            d.Mensaje(Nombres::Vistas(), Mensajes::NombreNoValido());
        });
        QTest::addRow("%s, pregunta", codigo.data())
            << idioma
            << Preguntar([](Dialogos& d) { d.Pregunta(Nombres::Vistas(), Mensajes::YaExiste()); });
        QTest::addRow("%s, entrada", codigo.data()) << idioma << Preguntar([](Dialogos& d) {
            d.Entrada(Nombres::Vistas(), Mensajes::IntroduzcaNombre(), QString());
        });
    }
}

// The real dialogs, looked at while they are open and then closed as their close box would.
void TstCabida::dialogos() {
    QFETCH(QString, idioma);
    QFETCH(Preguntar, preguntar);
    basVistas::CargarTraducciones(*QCoreApplication::instance(), idioma);
    std::optional<QStringList> cortados;
    QTimer::singleShot(0, this, [&cortados] {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo)
            return;
        cortados = Cortados(*dialogo);
        dialogo->close();
    });
    DialogosQt dialogos;
    preguntar(dialogos);
    QVERIFY(cortados);
    QVERIFY2(cortados->isEmpty(),
             qPrintable(QStringLiteral("%1: %2").arg(idioma, cortados->join(u", "))));
}

QTEST_MAIN(TstCabida)
#include "tst_cabida.moc"
