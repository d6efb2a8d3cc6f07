/*
 * Shows a figure drawn step by step on a canvas, next to a picture of its views. The controls pass
 * the chosen figure, the step time and the run and stop commands to motor_, which is given the
 * canvas and the timer; each tick comes back through SiguientePaso. The engine holds the state of
 * the animation, and Reflejar copies it to the buttons and the time box after each command or
 * step. The constructor connects the signals before it calls Preparar, because the starting values
 * reach the engine through them.
 */
#include "windows/perspectives/frmPerspectivas.h"

#include "base/Idioma.h"
#include "base/Nombres.h"
#include "base/Numeros.h"
#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "models/perspectives/Figuras.h"
#include "toolkit/Accesible.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Lienzo.h"
#include "toolkit/Teclado.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

// The canvas is created first for two reasons: motor_ takes a reference to it, and as the oldest
// child it lies beneath the controls although it covers the whole window. The folder name is
// appended directly, so carpetaBase must end in a separator.
frmPerspectivas::frmPerspectivas(Dialogos& dialogos, const QString& carpetaBase, QWidget* padre)
    : QWidget(padre), lienzo_(new Lienzo(this)), dialogos_(dialogos),
      carpeta_(carpetaBase + QStringLiteral("Imagenes/")),
      temporizador_([this] { SiguientePaso(); }), motor_(*lienzo_, temporizador_) {
    setWindowTitle(Nombres::Perspectivas());
    resize(Twips::Tamano(10680, 9870));
    lienzo_->setObjectName(QStringLiteral("lienzo"));
    lienzo_->setAccessibleName(tr("Dibujo de la figura"));

    shpFigura = new RectanguloControl(this, Twips::Rect(120, 120, 6015, 3495));
    shpFigura->setObjectName(QStringLiteral("Shape1"));
    imgVistas = new QLabel(this);
    imgVistas->setObjectName(QStringLiteral("Image1"));
    imgVistas->setGeometry(Figuras::CajaVistas());
    imgVistas->setAccessibleName(tr("Vistas de la figura"));
    chkOcultarvistas = new QCheckBox(tr("Ocultar vistas"), this);
    chkOcultarvistas->setObjectName(QStringLiteral("chkOcultarvistas"));
    chkOcultarvistas->setGeometry(Twips::Rect(120, 3720, 1935, 255));
    // Filled, as is the frame below, because the canvas runs on beneath it and the drawing would
    // show through.
    chkOcultarvistas->setAutoFillBackground(true);

    fraMandos = new QFrame(this);
    fraMandos->setObjectName(QStringLiteral("Frame2"));
    fraMandos->setFrameShape(QFrame::NoFrame);
    fraMandos->setAutoFillBackground(true);
    fraMandos->setGeometry(Twips::Rect(7320, 120, 2775, 8655));
    auto* lblTiempo = new QLabel(tr("Tiempo (s)"), fraMandos);
    lblTiempo->setObjectName(QStringLiteral("Label1"));
    lblTiempo->setGeometry(Twips::Rect(240, 360, 1215, 255));
    cboTiempo = new QComboBox(fraMandos);
    cboTiempo->setObjectName(QStringLiteral("cboTiempo"));
    cboTiempo->setEditable(true);
    // A typed time is used without being added to the list.
    cboTiempo->setInsertPolicy(QComboBox::NoInsert);
    cboTiempo->setGeometry(Twips::Rect(1320, 360, 1215, 315));
    Accesible::NombrarLista(*cboTiempo, lblTiempo->text(),
                            tr("Segundos entre dos pasos de la animación"));
    auto* btnLimpiar =
        Boton(tr("LIMPIAR LA PANTALLA"), fraMandos, Twips::Rect(240, 840, 2295, 615));
    btnLimpiar->setObjectName(QStringLiteral("btnLimpiar"));
    btnLimpiar->hide();
    // Buttons count from 0 and figures from 1: button 3 is figure 4 and stands at 1680 + 480 * 3 =
    // 3120 twips.
    for (int i = 0; i < static_cast<int>(optFiguras.size()); ++i) {
        optFiguras[i] = new QRadioButton(Figuras::Titulo(i + 1), fraMandos);
        optFiguras[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        optFiguras[i]->setGeometry(Twips::Rect(240, 1680 + 480 * i, 1935, 255));
        // The radio buttons share a parent and so exclude each other. A change makes two of them
        // emit toggled, one going off and one going on; only the latter chooses a figure.
        connect(optFiguras[i], &QRadioButton::toggled, this, [this, i](bool elegida) {
            if (elegida)
                ElegirFigura(i);
        });
    }
    btnEjecutar = Boton(tr("EJECUTAR"), fraMandos, Twips::Rect(240, 6960, 2295, 615));
    btnEjecutar->setObjectName(QStringLiteral("btnEjecutar"));
    btnDetener = Boton(motor_.TextoDetener(), fraMandos, Twips::Rect(240, 7800, 2295, 615));
    btnDetener->setObjectName(QStringLiteral("btnDetener"));

    connect(btnEjecutar, &QPushButton::clicked, this, [this] {
        motor_.Ejecutar();
        Reflejar();
    });
    connect(btnDetener, &QPushButton::clicked, this, [this] {
        motor_.DetenerOContinuar();
        Reflejar();
    });
    connect(btnLimpiar, &QPushButton::clicked, this, [this] { motor_.Limpiar(); });
    // Runs at each keystroke, so the engine also receives half-typed or invalid text.
    // ValidarTiempo complains only on Enter or when the box is left.
    connect(cboTiempo, &QComboBox::editTextChanged, this,
            [this](const QString& texto) { motor_.FijarTiempo(texto); });
    // lineEdit() is null until the box has been made editable, so setEditable has to come before.
    connect(cboTiempo->lineEdit(), &QLineEdit::returnPressed, this, [this] { ValidarTiempo(); });
    cboTiempo->installEventFilter(this);
    Teclado::CerrarConEscape(*this);
    Teclado::AyudaConF1(*this, {});
    connect(chkOcultarvistas, &QCheckBox::toggled, this, [this] { OcultarVistas(); });

    Preparar();
}

// QWidget deletes the children after this destructor and after the members are gone. Without the
// removal the time box could still report events to a window already half destroyed.
frmPerspectivas::~frmPerspectivas() {
    cboTiempo->removeEventFilter(this);
}

void frmPerspectivas::Preparar() {
    setWindowState(windowState() | Qt::WindowMaximized);
    // Goes through editTextChanged to the engine, so it has a time before the first figure is
    // chosen.
    cboTiempo->setEditText(QStringLiteral("0.5"));
    // Selecting it chooses the figure, which also sets Paso to 0.
    optFiguras[0]->setChecked(true);
    Escala::AjustarAPantalla(*this);
}

// A step may change what the engine allows, so the controls are refreshed after each one.
void frmPerspectivas::SiguientePaso() {
    motor_.Tick();
    Reflejar();
}

// Turns the button's index, from 0, into the figure's number, from 1, for the engine and the views
// alike.
void frmPerspectivas::ElegirFigura(int indice) {
    motor_.ElegirFigura(indice + 1);
    MostrarVistas(indice + 1);
    Reflejar();
}

void frmPerspectivas::MostrarVistas(int figura) {
    // The pictures labelled in a translation stand in the subfolder of its language; the
    // Spanish ones, which also serve where a translated one is missing, in the folder itself.
    const QString fichero = Figuras::FicheroVistas(figura);
    // The folder already ends in a separator; only the one after the language has to be added.
    const QString traducida = carpeta_ + Idioma::EnUso() + u'/' + fichero;
    const QString ruta = Idioma::EnUso() != Idioma::Espanol && basBasico::ExisteFichero(traducida)
                             ? traducida
                             : carpeta_ + fichero;
    // A missing, unreadable or oversized picture only leaves the place of the views empty.
    const Resultado<QByteArray> bytes = basBasico::ExisteFichero(ruta)
                                            ? TextoFichero::LeerBytes(ruta, Figuras::LimiteVistas)
                                            : Fallo::NoExiste;
    // Read as the format its name says: guessing it would load and ask every image plugin.
    QByteArray datos = bytes.value_or(QByteArray());
    // The buffer works on datos itself, not on a copy, so datos must outlive both the buffer and
    // the reader.
    QBuffer origen(&datos);
    origen.open(QIODevice::ReadOnly);
    QImageReader lector(&origen, QFileInfo(fichero).suffix().toLatin1());
    lector.setAutoDetectImageFormat(false);
    // A failed load and a picture that cannot be decoded both end as a null image and take the
    // same branch.
    if (const QImage imagen = bytes ? lector.read() : QImage(); !imagen.isNull()) {
        imgVistas->setPixmap(QPixmap::fromImage(imagen));
        // Only the size follows the picture; the corner stays where it is.
        imgVistas->resize(Escala::Tamano(*this, imagen.size()));
    } else {
        // Otherwise the views of the figure chosen before would stay beside the new one.
        imgVistas->clear();
    }
}

// Only checks and warns: the text stays as typed, and the engine has already received it through
// editTextChanged. The focus goes back after the message, so that the value can be corrected.
void frmPerspectivas::ValidarTiempo() {
    if (Numeros::EsNumero(cboTiempo->currentText()))
        return;
    dialogos_.Mensaje(Nombres::Perspectivas(), tr("Valor de tiempo incorrecto"));
    cboTiempo->setFocus();
}

void frmPerspectivas::OcultarVistas() {
    imgVistas->setVisible(!chkOcultarvistas->isChecked());
}

bool frmPerspectivas::eventFilter(QObject* objeto, QEvent* evento) {
    // Leaving the time box for another control of the window validates it; a message box or a
    // popup taking the focus for a moment does not.
    if (objeto == cboTiempo && evento->type() == QEvent::FocusOut) {
        // Without this test, pressing Enter on a wrong value could warn twice: the message window
        // takes the focus from the box, which would validate it again.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            ValidarTiempo();
    }
    // The event is passed on, since the box still has to handle its own loss of focus.
    return QWidget::eventFilter(objeto, evento);
}

// The canvas follows the window in each case; the controls keep their last layout while it is
// minimised.
void frmPerspectivas::resizeEvent(QResizeEvent*) {
    lienzo_->setGeometry(rect());
    if (!isMinimized())
        Disponer();
}

// Closing a window does not by itself destroy it, so a running timer would go on drawing steps
// unseen.
void frmPerspectivas::closeEvent(QCloseEvent*) {
    temporizador_.Detener();
}

// The margin is the layout's, whatever the figures have drawn.
void frmPerspectivas::Disponer() {
    // The controls' frame moves first, as the figure's frame is measured up to it. A window 10680
    // twips wide puts it at 10680 - 2775 = 7905 less the margin, not at its designed 7320.
    const int margen = Escala::Pixeles(*this, Twips::Margen);
    fraMandos->move(width() - fraMandos->width() - margen, fraMandos->y());
    // Too narrow a window leaves the frame empty rather than turned inside out.
    shpFigura->resize(std::max(0, fraMandos->x() - shpFigura->x() - margen), fraMandos->height());
    chkOcultarvistas->move(chkOcultarvistas->x(), fraMandos->height() + fraMandos->y() + margen);
}

// Works only from the engine's answers and keeps no state of its own, so it can be called at any
// time after the controls exist.
void frmPerspectivas::Reflejar() {
    btnEjecutar->setEnabled(motor_.EjecutarHabilitado());
    btnDetener->setText(motor_.TextoDetener());
    btnDetener->setEnabled(motor_.DetenerHabilitado());
    cboTiempo->setEnabled(motor_.TiempoHabilitado());
}
