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

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

frmPerspectivas::frmPerspectivas(Dialogos& dialogos, const QString& carpetaBase, QWidget* padre)
    : QWidget(padre), lienzo_(new Lienzo(this)), dialogos_(dialogos),
      carpeta_(carpetaBase + QStringLiteral("Imagenes/")), Timer1_([this] { SiguientePaso(); }),
      motor_(*lienzo_, Timer1_) {
    setWindowTitle(Nombres::Perspectivas());
    resize(Twips::Tamano(10680, 9870));
    lienzo_->setObjectName(QStringLiteral("lienzo"));
    lienzo_->setAccessibleName(tr("Dibujo de la figura"));

    Shape1 = new RectanguloControl(this, Twips::Rect(120, 120, 6015, 3495));
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Figuras::CajaVistas());
    Image1->setAccessibleName(tr("Vistas de la figura"));
    chkOcultarvistas = new QCheckBox(tr("Ocultar vistas"), this);
    chkOcultarvistas->setObjectName(QStringLiteral("chkOcultarvistas"));
    chkOcultarvistas->setGeometry(Twips::Rect(120, 3720, 1935, 255));
    chkOcultarvistas->setAutoFillBackground(true);

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::NoFrame);
    Frame2->setAutoFillBackground(true);
    Frame2->setGeometry(Twips::Rect(7320, 120, 2775, 8655));
    auto* Label1 = new QLabel(tr("Tiempo (s)"), Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::Rect(240, 360, 1215, 255));
    cboTiempo = new QComboBox(Frame2);
    cboTiempo->setObjectName(QStringLiteral("cboTiempo"));
    cboTiempo->setEditable(true);
    cboTiempo->setInsertPolicy(QComboBox::NoInsert);
    cboTiempo->setGeometry(Twips::Rect(1320, 360, 1215, 315));
    Accesible::NombrarLista(*cboTiempo, Label1->text(),
                            tr("Segundos entre dos pasos de la animación"));
    auto* btnLimpiar = Boton(tr("LIMPIAR LA PANTALLA"), Frame2, Twips::Rect(240, 840, 2295, 615));
    btnLimpiar->setObjectName(QStringLiteral("btnLimpiar"));
    btnLimpiar->hide();
    for (int i = 0; i < static_cast<int>(Option1.size()); ++i) {
        Option1[i] = new QRadioButton(Figuras::Titulo(i + 1), Frame2);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[i]->setGeometry(Twips::Rect(240, 1680 + 480 * i, 1935, 255));
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool elegida) {
            if (elegida)
                ElegirFigura(i);
        });
    }
    btnEjecutar = Boton(tr("EJECUTAR"), Frame2, Twips::Rect(240, 6960, 2295, 615));
    btnEjecutar->setObjectName(QStringLiteral("btnEjecutar"));
    btnDetener = Boton(motor_.TextoDetener(), Frame2, Twips::Rect(240, 7800, 2295, 615));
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
    connect(cboTiempo, &QComboBox::editTextChanged, this,
            [this](const QString& texto) { motor_.FijarTiempo(texto); });
    connect(cboTiempo->lineEdit(), &QLineEdit::returnPressed, this, [this] { ValidarTiempo(); });
    cboTiempo->installEventFilter(this);
    Teclado::CerrarConEscape(*this);
    Teclado::AyudaConF1(*this, {});
    connect(chkOcultarvistas, &QCheckBox::toggled, this, [this] { OcultarVistas(); });

    Preparar();
}

frmPerspectivas::~frmPerspectivas() {
    cboTiempo->removeEventFilter(this);
}

void frmPerspectivas::Preparar() {
    setWindowState(windowState() | Qt::WindowMaximized);
    cboTiempo->setEditText(QStringLiteral("0.5"));
    // Selecting it chooses the figure, which also sets Paso to 0.
    Option1[0]->setChecked(true);
    Escala::AjustarAPantalla(*this);
}

void frmPerspectivas::SiguientePaso() {
    motor_.Tick();
    Reflejar();
}

void frmPerspectivas::ElegirFigura(int indice) {
    motor_.ElegirFigura(indice + 1);
    MostrarVistas(indice + 1);
    Reflejar();
}

void frmPerspectivas::MostrarVistas(int figura) {
    // The pictures labelled in a translation stand in the subfolder of its language; the
    // Spanish ones, which also serve where a translated one is missing, in the folder itself.
    const QString fichero = Figuras::FicheroVistas(figura);
    const QString traducida = carpeta_ + Idioma::EnUso() + u'/' + fichero;
    const QString ruta = Idioma::EnUso() != Idioma::Espanol && basBasico::ExisteFichero(traducida)
                             ? traducida
                             : carpeta_ + fichero;
    // A missing, unreadable or oversized picture only leaves the place of the views empty.
    const Resultado<QByteArray> bytes = basBasico::ExisteFichero(ruta)
                                            ? TextoFichero::LeerBytes(ruta, Figuras::LimiteVistas)
                                            : Fallo::NoExiste;
    QPixmap imagen;
    if (bytes && imagen.loadFromData(*bytes)) {
        Image1->setPixmap(imagen);
        Image1->resize(Escala::Tamano(*this, imagen.size()));
    } else {
        Image1->clear();
    }
}

void frmPerspectivas::ValidarTiempo() {
    if (Numeros::EsNumero(cboTiempo->currentText()))
        return;
    dialogos_.Mensaje(Nombres::Perspectivas(), tr("Valor de tiempo incorrecto"));
    cboTiempo->setFocus();
}

void frmPerspectivas::OcultarVistas() {
    Image1->setVisible(!chkOcultarvistas->isChecked());
}

bool frmPerspectivas::eventFilter(QObject* objeto, QEvent* evento) {
    // Leaving the time box for another control of the window validates it; a message box or a
    // popup taking the focus for a moment does not.
    if (objeto == cboTiempo && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            ValidarTiempo();
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmPerspectivas::resizeEvent(QResizeEvent*) {
    lienzo_->setGeometry(rect());
    if (!isMinimized())
        Disponer();
}

void frmPerspectivas::closeEvent(QCloseEvent*) {
    Timer1_.Detener();
}

// The margin is the layout's, whatever the figures have drawn.
void frmPerspectivas::Disponer() {
    const int margen = Escala::Pixeles(*this, Twips::Margen);
    Frame2->move(width() - Frame2->width() - margen, Frame2->y());
    // Too narrow a window leaves the frame empty rather than turned inside out.
    Shape1->resize(std::max(0, Frame2->x() - Shape1->x() - margen), Frame2->height());
    chkOcultarvistas->move(chkOcultarvistas->x(), Frame2->height() + Frame2->y() + margen);
}

void frmPerspectivas::Reflejar() {
    btnEjecutar->setEnabled(motor_.EjecutarHabilitado());
    btnDetener->setText(motor_.TextoDetener());
    btnDetener->setEnabled(motor_.DetenerHabilitado());
    cboTiempo->setEnabled(motor_.TiempoHabilitado());
}
