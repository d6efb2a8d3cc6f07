/*
 * Builds the window of the perspective animations and passes what its controls report to the
 * engine, which draws on the surface behind them. After a tick, a choice of figure, EJECUTAR or
 * DETENER, Reflejar copies the engine's state back to the controls. The time text reaches the
 * engine at every edit; its validation is a separate path that only warns.
 */
#include "perspectives/frmPerspectivas.h"

#include "perspectives/Figuras.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Lienzo.h"
#include "toolkit/Numeros.h"
#include "toolkit/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// The margin of the layout rule: 120 twips, whatever the figures have drawn.
const int Margen = Twips::APixeles(120);
} // namespace

// The surface is created first, so the controls made after it lie on top. The engine keeps
// references to the surface and the timer, so both members must stay declared before motor_.
frmPerspectivas::frmPerspectivas(Dialogos& dialogos, const QString& carpetaBase, QWidget* padre)
    : QWidget(padre), lienzo(new Lienzo(this)), dialogos_(dialogos),
      carpeta_(carpetaBase + QStringLiteral("Imagenes/")), Timer1_([this] { Timer1_Timer(); }),
      motor_(*lienzo, Timer1_) {
    setWindowTitle(Titulo);
    resize(Twips::Tamano(10680, 9870));

    Shape1 = new RectanguloControl(this, Twips::Rect(120, 120, 6015, 3495));
    Image1 = new QLabel(this);
    Image1->setGeometry(Figuras::CajaVistas());
    chkOcultarvistas = new QCheckBox(QStringLiteral("Ocultar vistas"), this);
    chkOcultarvistas->setGeometry(Twips::Rect(120, 3720, 1935, 255));
    // Its own background keeps lines drawn on the surface beneath from showing through.
    chkOcultarvistas->setAutoFillBackground(true);

    Frame2 = new QFrame(this);
    Frame2->setFrameShape(QFrame::NoFrame);
    Frame2->setAutoFillBackground(true);
    Frame2->setGeometry(Twips::Rect(7320, 120, 2775, 8655));
    Label1 = new QLabel(QStringLiteral("Tiempo (s)"), Frame2);
    Label1->setGeometry(Twips::Rect(240, 360, 1215, 255));
    cboTiempo = new QComboBox(Frame2);
    cboTiempo->setEditable(true);
    cboTiempo->setInsertPolicy(QComboBox::NoInsert);
    cboTiempo->setGeometry(Twips::Rect(1320, 360, 1215, 315));
    btnLimpiar =
        Boton(QStringLiteral("LIMPIAR LA PANTALLA"), Frame2, Twips::Rect(240, 840, 2295, 615));
    btnLimpiar->hide();
    for (int i = 0; i < static_cast<int>(Option1.size()); ++i) {
        Option1[i] = new QRadioButton(Figuras::Titulo(i + 1), Frame2);
        Option1[i]->setGeometry(Twips::Rect(240, 1680 + 480 * i, 1935, 255));
        // A change of choice toggles two buttons, the one left and the one taken; only the latter
        // may choose a figure.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool elegida) {
            if (elegida)
                Option1_Click(i);
        });
    }
    btnEjecutar = Boton(QStringLiteral("EJECUTAR"), Frame2, Twips::Rect(240, 6960, 2295, 615));
    btnDetener = Boton(QStringLiteral("DETENER"), Frame2, Twips::Rect(240, 7800, 2295, 615));

    connect(btnEjecutar, &QPushButton::clicked, this, [this] {
        motor_.Ejecutar();
        Reflejar();
    });
    connect(btnDetener, &QPushButton::clicked, this, [this] {
        motor_.DetenerOContinuar();
        Reflejar();
    });
    connect(btnLimpiar, &QPushButton::clicked, this, [this] { motor_.Limpiar(); });
    connect(cboTiempo, &QComboBox::editTextChanged, this,
            [this](const QString& texto) { motor_.FijarTiempo(texto); });
    connect(cboTiempo->lineEdit(), &QLineEdit::returnPressed, this, [this] { cboTiempo_Click(); });
    cboTiempo->installEventFilter(this);
    connect(chkOcultarvistas, &QCheckBox::toggled, this, [this] { chkOcultarvistas_Click(); });

    // Comes last because it relies on the connections above to hand the engine its first time and
    // figure.
    Form_Load();
}

frmPerspectivas::~frmPerspectivas() {
    // The combo box outlives this class's members, as the base destructor deletes it, so its late
    // events must no longer come here.
    cboTiempo->removeEventFilter(this);
}

void frmPerspectivas::Form_Load() {
    setWindowState(windowState() | Qt::WindowMaximized);
    // Emits editTextChanged, so the engine gets "0.5" too, which makes 500 ms per step.
    cboTiempo->setEditText(QStringLiteral("0.5"));
    // Selecting it runs its Click handler, which also sets Paso to 0.
    Option1[0]->setChecked(true);
}

void frmPerspectivas::Timer1_Timer() {
    motor_.Tick();
    Reflejar();
}

void frmPerspectivas::Option1_Click(int indice) {
    motor_.ElegirFigura(indice + 1);
    MostrarVistas(indice + 1);
    Reflejar();
}

void frmPerspectivas::MostrarVistas(int figura) {
    const QString ruta = carpeta_ + Figuras::FicheroVistas(figura);
    // A missing or unreadable picture only leaves the place of the views empty.
    QPixmap imagen;
    if (basBasico::ExisteFichero(ruta) && imagen.load(ruta)) {
        Image1->setPixmap(imagen);
        // The label takes the picture's own size, so one larger than the last is not cut off; its
        // top left corner stays.
        Image1->resize(imagen.size());
    } else {
        Image1->clear();
    }
}

// Runs on Enter and on loss of focus. The engine already has the text by then, so a wrong one is
// reported, not taken back.
void frmPerspectivas::cboTiempo_Click() {
    if (Numeros::EsNumero(cboTiempo->currentText()))
        return;
    dialogos_.Mensaje(Titulo, TiempoIncorrecto);
    cboTiempo->setFocus();
}

void frmPerspectivas::chkOcultarvistas_Click() {
    Image1->setVisible(!chkOcultarvistas->isChecked());
}

bool frmPerspectivas::eventFilter(QObject* objeto, QEvent* evento) {
    // Leaving the time box for another control of the window validates it; a message box or a
    // popup taking the focus for a moment does not.
    if (objeto == cboTiempo && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        // Without this test the message box opened by the check would set off another check as it
        // took the focus.
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            cboTiempo_Click();
    }
    // The event is only watched, so the combo box still handles its own loss of focus.
    return QWidget::eventFilter(objeto, evento);
}

void frmPerspectivas::resizeEvent(QResizeEvent*) {
    lienzo->setGeometry(rect());
    if (!isMinimized())
        Disponer();
}

void frmPerspectivas::closeEvent(QCloseEvent*) {
    // Closing a widget may merely hide it, and a running timer would go on drawing steps.
    Timer1_.Detener();
}

void frmPerspectivas::Disponer() {
    // The column moves first, since the frame's width is worked out from its new place. With a
    // window 700 wide, a column of 180 and a margin of 8, the column goes to 512, and a frame
    // starting at 8 becomes 496 wide.
    Frame2->move(width() - Frame2->width() - Margen, Frame2->y());
    // Too narrow a window leaves the frame empty rather than turned inside out.
    Shape1->resize(std::max(0, Frame2->x() - Shape1->x() - Margen), Frame2->height());
    chkOcultarvistas->move(chkOcultarvistas->x(), Frame2->height() + Frame2->y() + Margen);
}

void frmPerspectivas::Reflejar() {
    btnEjecutar->setEnabled(motor_.EjecutarHabilitado());
    btnDetener->setText(motor_.TextoDetener());
    btnDetener->setEnabled(motor_.DetenerHabilitado());
    cboTiempo->setEnabled(motor_.TiempoHabilitado());
}
