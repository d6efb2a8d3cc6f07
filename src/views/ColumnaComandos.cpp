/*
 * Builds the column of piece list, load options and buttons, and turns each press into a catalogue
 * operation or one of the steps the owning window supplied. The catalogue works on the piece list
 * and hands back a path, which the window's step then loads or checks. The column itself knows
 * nothing of the drawing: it reports the load options on request and shows the verdict on a label
 * it was lent. In the constructor the controls come first, then their names, then the catalogue
 * that needs the list, then the connections.
 */
#include "views/ColumnaComandos.h"

#include "base/Twips.h"
#include "toolkit/Controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

// After the move only pasos_ may be used: the parameter pasos is left without its steps. The
// verdict label is held by reference, so it must exist before the column and stay alive as long as
// verdicts are shown.
ColumnaComandos::ColumnaComandos(QWidget& ventana, QLabel& lblResultado, Dialogos& dialogos,
                                 PasosColumna pasos)
    : QGroupBox(&ventana), lblResultado_(lblResultado), pasos_(std::move(pasos)) {
    setGeometry(Twips::Rect(10320, 120, 2415, 8415));
    // Presses on the column and its blank margin are its own: they never reach the window's
    // surface, where they would switch segments.
    setAttribute(Qt::WA_NoMousePropagation);
    // The verdict is shown as a background colour, which the label would not paint without this.
    lblResultado_.setAutoFillBackground(true);

    cboPieza = new QComboBox(this);
    // A name can be typed as well as picked, and NoInsert keeps Return from adding typed text to
    // the list.
    cboPieza->setEditable(true);
    cboPieza->setInsertPolicy(QComboBox::NoInsert);
    cboPieza->setGeometry(Twips::Rect(120, 240, 2175, 315));
    // The arrows reach from 600 down to 855 twips while chkVistas starts at 720, so the two share
    // 135 twips of height.
    btnMover[0] = Boton(QStringLiteral("<"), this, Twips::Rect(1800, 600, 255, 255));
    btnMover[1] = Boton(QStringLiteral(">"), this, Twips::Rect(2040, 600, 255, 255));
    chkVistas =
        Casilla(QStringLiteral("Cargar vistas"), this, Twips::Rect(120, 720, 2175, 255), true);
    chkAlzado =
        Casilla(QStringLiteral("Cargar alzado"), this, Twips::Rect(480, 1080, 1695, 255), true);
    chkPlanta =
        Casilla(QStringLiteral("Cargar planta"), this, Twips::Rect(480, 1440, 1695, 255), true);
    chkPerfil =
        Casilla(QStringLiteral("Cargar perfil"), this, Twips::Rect(480, 1800, 1695, 255), true);
    chkPerspectiva = Casilla(QStringLiteral("Cargar perspectiva"), this,
                             Twips::Rect(120, 2160, 2175, 255), true);
    // The two arrows overlap the top of "Cargar vistas": they stay in front, so all of each
    // arrow can be pressed.
    for (QPushButton* flecha : btnMover)
        flecha->raise();
    btnCargar = Boton(QStringLiteral("Cargar"), this, Twips::Rect(120, 2520, 2175, 615));
    btnComprobar = Boton(QStringLiteral("Comprobar"), this, Twips::Rect(120, 3240, 2175, 615));
    btnBorrar = Boton(QStringLiteral("Borrar"), this, Twips::Rect(120, 3960, 2175, 615));
    Line1 = new LineaControl(this, {120, 4800}, {2280, 4800});
    btnGuardar = Boton(QStringLiteral("Guardar Fichero"), this, Twips::Rect(120, 4920, 2175, 615));
    btnEliminar =
        Boton(QStringLiteral("Eliminar fichero"), this, Twips::Rect(120, 5640, 2175, 615));
    Line2 = new LineaControl(this, {120, 6360}, {2280, 6360});
    btnImprimir = Boton(QStringLiteral("Imprimir"), this, Twips::Rect(120, 6480, 2175, 615));
    Line3 = new LineaControl(this, {120, 7200}, {2280, 7200});
    // In the free band between Line3 and "Salir".
    if (pasos_.NuevaPieza && pasos_.modoProfesor)
        btnNuevaPieza =
            Boton(QStringLiteral("Nueva pieza"), this, Twips::Rect(120, 7260, 2175, 375));
    // The band above runs from 7200 to 7680; btnNuevaPieza ends at 7260 + 375 = 7635, which leaves
    // 45 twips free before this button. A taller button there would run into this one.
    btnSalir = Boton(QStringLiteral("Salir"), this, Twips::Rect(120, 7680, 2175, 615));

    // Hidden controls keep their places empty: nothing below them moves up.
    if (!pasos_.modoProfesor)
        for (QWidget* control :
             std::initializer_list<QWidget*>{btnGuardar, btnEliminar, Line2, btnImprimir})
            control->hide();

    setObjectName(QStringLiteral("Frame1"));
    const std::pair<QWidget*, const char*> nombres[] = {{cboPieza, "cboPieza"},
                                                        {btnMover[0], "btnMover(0)"},
                                                        {btnMover[1], "btnMover(1)"},
                                                        {chkVistas, "chkVistas"},
                                                        {chkAlzado, "chkAlzado"},
                                                        {chkPlanta, "chkPlanta"},
                                                        {chkPerfil, "chkPerfil"},
                                                        {chkPerspectiva, "chkPerspectiva"},
                                                        {btnCargar, "btnCargar"},
                                                        {btnComprobar, "btnComprobar"},
                                                        {btnBorrar, "btnBorrar"},
                                                        {Line1, "Line1"},
                                                        {btnGuardar, "btnGuardar"},
                                                        {btnEliminar, "btnEliminar"},
                                                        {Line2, "Line2"},
                                                        {btnImprimir, "btnImprimir"},
                                                        {Line3, "Line3"},
                                                        {btnNuevaPieza, "btnNuevaPieza"},
                                                        {btnSalir, "btnSalir"}};
    // btnNuevaPieza is made only in teacher mode and when its step was given, so its entry can be
    // null and has to be tested.
    for (const auto& [control, nombre] : nombres)
        if (control)
            control->setObjectName(QString::fromLatin1(nombre));
    // Needs cboPieza to exist already, as it works on that list. The steps are passed without
    // being moved, because pasos_ still needs LimpiarVentana for btnBorrar.
    catalogo_ = std::make_unique<OperacionesCatalogo>(
        Catalogo(pasos_.carpeta), *cboPieza, dialogos,
        PasosVentana{pasos_.titulo, false, true, pasos_.LimpiarVentana, pasos_.EscribirContenido});

    // The index is captured by value: the loop variable is gone by the time an arrow is clicked.
    for (int i = 0; i < 2; ++i)
        connect(btnMover[i], &QPushButton::clicked, this,
                [this, i] { catalogo_->MoverSeleccion(i); });
    connect(chkVistas, &QCheckBox::toggled, this, [this] { SeguirVistas(); });
    // When the catalogue gives no path, nothing is loaded and the drawing stays as it is.
    // btnComprobar follows the same rule.
    connect(btnCargar, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> ruta = catalogo_->AbrirEjercicio())
            pasos_.Cargar(*ruta);
    });
    connect(btnComprobar, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> ruta = catalogo_->AbrirEjercicio())
            pasos_.Comprobar(*ruta);
    });
    connect(btnBorrar, &QPushButton::clicked, this, [this] { pasos_.LimpiarVentana(); });
    connect(btnGuardar, &QPushButton::clicked, this, [this] { catalogo_->GuardarEjercicio(); });
    connect(btnEliminar, &QPushButton::clicked, this, [this] { catalogo_->EliminarEjercicio(); });
    // Calling an empty std::function throws, so a window without a print step gets a disabled
    // button instead of a connection.
    if (pasos_.Imprimir)
        connect(btnImprimir, &QPushButton::clicked, this, [this] { pasos_.Imprimir(); });
    else
        btnImprimir->setEnabled(false);
    if (btnNuevaPieza)
        connect(btnNuevaPieza, &QPushButton::clicked, this, [this] { pasos_.NuevaPieza(); });
    connect(btnSalir, &QPushButton::clicked, &ventana, &QWidget::close);
}

ColumnaComandos::~ColumnaComandos() = default;

QString ColumnaComandos::Pieza() const {
    return cboPieza->currentText();
}

// Changes only the text of the list's edit field: it neither selects an entry nor loads the piece.
void ColumnaComandos::ElegirPieza(const QString& nombre) {
    cboPieza->setEditText(nombre);
}

void ColumnaComandos::CargarLista() {
    catalogo_->CargarLista();
}

// The values are matched by position and are all bool, so a swapped pair would compile and load
// the wrong views. The order is vistas, alzado, planta, perfil, perspectiva.
EjercicioVistas::OpcionesCarga ColumnaComandos::Opciones() const {
    return {chkVistas->isChecked(), chkAlzado->isChecked(), chkPlanta->isChecked(),
            chkPerfil->isChecked(), chkPerspectiva->isChecked()};
}

// Text and background change together in one call. Ninguno clears a former verdict: the text is
// empty and the label takes the window's own background, so it blends in.
void ColumnaComandos::MostrarVeredicto(EjercicioVistas::Veredicto veredicto) {
    using V = EjercicioVistas::Veredicto;
    QString texto;
    QColor fondo = parentWidget()->palette().color(QPalette::Window);
    switch (veredicto) {
    case V::Ninguno:
        break;
    case V::Correcto:
        texto = QStringLiteral("EJERCICIO CORRECTO");
        fondo = QColor(0, 255, 0);
        break;
    case V::Incorrecto:
        texto = QStringLiteral("EJERCICIO INCORRECTO");
        fondo = QColor(255, 0, 0);
        break;
    case V::Incorrecto2:
        texto = QStringLiteral("EJERCICIO INCORRECTO 2");
        fondo = QColor(255, 0, 0);
        break;
    }
    lblResultado_.setText(texto);
    // The label's own palette is copied and only its Window role replaced, which leaves the text
    // colour and the other roles alone.
    QPalette colores = lblResultado_.palette();
    colores.setColor(QPalette::Window, fondo);
    lblResultado_.setPalette(colores);
}

// The three view boxes have no handlers of their own and never change "Cargar vistas".
void ColumnaComandos::SeguirVistas() {
    // The new state is copied to the three boxes, whatever they held: with only chkPlanta cleared,
    // unticking chkVistas clears all three and ticking it again sets all three. chkPerspectiva is
    // left out on purpose of this group and keeps its state.
    const bool marcada = chkVistas->isChecked();
    for (QCheckBox* grupo : {chkAlzado, chkPlanta, chkPerfil})
        grupo->setChecked(marcada);
}
