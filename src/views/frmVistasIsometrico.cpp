#include "views/frmVistasIsometrico.h"

#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Impresion.h"
#include "toolkit/Mensajes.h"
#include "toolkit/Twips.h"
#include "views/SuperficieSegmentos.h"
#include "views/frmVistasIsoImprimir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

frmVistasIsometrico::frmVistasIsometrico(Dialogos& dialogos, bool modoProfesor,
                                         const QString& carpetaBase, QWidget* padre)
    : QWidget(padre), dialogos_(dialogos) {
    setWindowTitle(Titulo);
    setFixedSize(Twips::Tamano(12870, 8805));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    superficie = new SuperficieSegmentos(segmentos_, this);
    superficie->setGeometry(rect());
    Shape1 = new RectanguloControl(this, Twips::Rect(120, 240, 9975, 8295));
    lblResultado = Rotulo(this, Twips::Rect(5520, 840, 4335, 495), 18);
    lblResultado->setAlignment(Qt::AlignCenter);
    lblResultado->setAutoFillBackground(true);
    const QString ocultar = QStringLiteral("Ocultar líneas auxiliares");
    Check1 = Casilla(ocultar, this, Twips::Rect(7800, 360, 2055, 255), true);
    chkLineasAuxiliares = Casilla(ocultar, this, Twips::Rect(5520, 1440, 3135, 255), true);
    chkLineasAuxiliares->hide();
    lblFichero = Rotulo(this, Twips::Rect(240, 8160, 9615, 255), 9.75);

    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(Twips::Rect(10320, 120, 2415, 8415));
    cboPieza = new QComboBox(Frame1);
    cboPieza->setEditable(true);
    cboPieza->setInsertPolicy(QComboBox::NoInsert);
    cboPieza->setGeometry(Twips::Rect(120, 240, 2175, 315));
    btnMover[0] = Boton(QStringLiteral("<"), Frame1, Twips::Rect(1800, 600, 255, 255));
    btnMover[1] = Boton(QStringLiteral(">"), Frame1, Twips::Rect(2040, 600, 255, 255));
    chkVistas =
        Casilla(QStringLiteral("Cargar vistas"), Frame1, Twips::Rect(120, 720, 2175, 255), true);
    chkAlzado =
        Casilla(QStringLiteral("Cargar alzado"), Frame1, Twips::Rect(480, 1080, 1695, 255), true);
    chkPlanta =
        Casilla(QStringLiteral("Cargar planta"), Frame1, Twips::Rect(480, 1440, 1695, 255), true);
    chkPerfil =
        Casilla(QStringLiteral("Cargar perfil"), Frame1, Twips::Rect(480, 1800, 1695, 255), true);
    chkPerspectiva = Casilla(QStringLiteral("Cargar perspectiva"), Frame1,
                             Twips::Rect(120, 2160, 2175, 255), true);
    // The two arrows overlap the top of "Cargar vistas": they stay in front, so all of each
    // arrow can be pressed.
    for (QPushButton* flecha : btnMover)
        flecha->raise();
    btnCargar = Boton(QStringLiteral("Cargar"), Frame1, Twips::Rect(120, 2520, 2175, 615));
    btnComprobar = Boton(QStringLiteral("Comprobar"), Frame1, Twips::Rect(120, 3240, 2175, 615));
    btnBorrar = Boton(QStringLiteral("Borrar"), Frame1, Twips::Rect(120, 3960, 2175, 615));
    Line1 = new LineaControl(Frame1, {120, 4800}, {2280, 4800});
    btnGuardar =
        Boton(QStringLiteral("Guardar Fichero"), Frame1, Twips::Rect(120, 4920, 2175, 615));
    btnEliminar =
        Boton(QStringLiteral("Eliminar fichero"), Frame1, Twips::Rect(120, 5640, 2175, 615));
    Line2 = new LineaControl(Frame1, {120, 6360}, {2280, 6360});
    btnImprimir = Boton(QStringLiteral("Imprimir"), Frame1, Twips::Rect(120, 6480, 2175, 615));
    Line3 = new LineaControl(Frame1, {120, 7200}, {2280, 7200});
    btnSalir = Boton(QStringLiteral("Salir"), Frame1, Twips::Rect(120, 7680, 2175, 615));

    // Labels and the frame keep the presses made on them, as the buttons, boxes and the list
    // do: only the bare surface, the grids, Shape1 and the separators pass them to the window.
    for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!hijo->testAttribute(Qt::WA_TransparentForMouseEvents))
            hijo->setAttribute(Qt::WA_NoMousePropagation);

    catalogo_ = std::make_unique<OperacionesCatalogo>(
        Catalogo(carpetaBase + QStringLiteral("isometrico/")), *cboPieza, dialogos_,
        PasosVentana{Titulo, false, true, [this] { btnBorrar_Click(); },
                     [this] { return EjercicioVistas::Escribir(segmentos_); }});

    for (int i = 0; i < 2; ++i)
        connect(btnMover[i], &QPushButton::clicked, this,
                [this, i] { catalogo_->MoverSeleccion(i); });
    connect(btnCargar, &QPushButton::clicked, this, [this] { btnCargar_Click(); });
    connect(btnComprobar, &QPushButton::clicked, this, [this] { btnComprobar_Click(); });
    connect(btnBorrar, &QPushButton::clicked, this, [this] { btnBorrar_Click(); });
    connect(btnGuardar, &QPushButton::clicked, this, [this] { catalogo_->GuardarEjercicio(); });
    connect(btnEliminar, &QPushButton::clicked, this, [this] { catalogo_->EliminarEjercicio(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimir_Click(); });
    connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(chkVistas, &QCheckBox::toggled, this, [this] { chkVistas_Click(); });
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool marcada) { AplicarLineasAuxiliares(marcada); });
    connect(chkLineasAuxiliares, &QCheckBox::toggled, this,
            [this] { chkLineasAuxiliares_Click(); });

    Form_Load(modoProfesor);
}

frmVistasIsometrico::~frmVistasIsometrico() = default;

void frmVistasIsometrico::Form_Load(bool modoProfesor) {
    basBasico::CentrarFormulario(*this);
    if (!modoProfesor)
        for (QWidget* control :
             std::initializer_list<QWidget*>{btnGuardar, btnEliminar, Line2, btnImprimir})
            control->hide();
    lblFichero->clear();
    MostrarVeredicto(EjercicioVistas::Veredicto::Ninguno);
    catalogo_->CargarLista();
}

void frmVistasIsometrico::mousePressEvent(QMouseEvent* evento) {
    PulsacionX = static_cast<float>(Twips::DesdePixeles(evento->position().x()));
    PulsacionY = static_cast<float>(Twips::DesdePixeles(evento->position().y()));
}

void frmVistasIsometrico::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        Form_Click();
}

void frmVistasIsometrico::Form_Click() {
    MostrarVeredicto(EjercicioVistas::Veredicto::Ninguno);
    chkLineasAuxiliares->setChecked(true);
    chkLineasAuxiliares->hide();
    segmentos_.ConmutarTodos({PulsacionX, PulsacionY});
    superficie->update();
}

void frmVistasIsometrico::btnBorrar_Click() {
    segmentos_.Limpiar();
    superficie->update();
    lblFichero->clear();
    MostrarVeredicto(EjercicioVistas::Veredicto::Ninguno);
    chkLineasAuxiliares->hide();
    chkLineasAuxiliares->setChecked(true);
}

EjercicioVistas::OpcionesCarga frmVistasIsometrico::Opciones() const {
    return {chkVistas->isChecked(), chkAlzado->isChecked(), chkPlanta->isChecked(),
            chkPerfil->isChecked(), chkPerspectiva->isChecked()};
}

void frmVistasIsometrico::btnCargar_Click() {
    const std::optional<QString> ruta = catalogo_->AbrirEjercicio();
    if (!ruta)
        return;
    // The whole file is read and checked first, so a bad one leaves the drawing as it was.
    const std::optional<Segmentos::Estilos> estilos = EjercicioVistas::Leer(*ruta);
    if (!estilos) {
        dialogos_.Mensaje(Titulo, Mensajes::FicheroNoValido);
        return;
    }
    btnBorrar_Click();
    EjercicioVistas::Cargar(segmentos_, *estilos, Opciones());
    superficie->update();
    lblFichero->setText(QDir::toNativeSeparators(*ruta));
}

void frmVistasIsometrico::btnComprobar_Click() {
    const std::optional<QString> ruta = catalogo_->AbrirEjercicio();
    if (!ruta)
        return;
    const std::optional<Segmentos::Estilos> estilos = EjercicioVistas::Leer(*ruta);
    if (!estilos) {
        MostrarVeredicto(EjercicioVistas::Veredicto::Ninguno);
        dialogos_.Mensaje(Titulo, Mensajes::FicheroNoValido);
        return;
    }
    const EjercicioVistas::Veredicto veredicto = EjercicioVistas::Comprobar(segmentos_, *estilos);
    MostrarVeredicto(veredicto);
    if (veredicto == EjercicioVistas::Veredicto::Correcto) {
        chkLineasAuxiliares->setChecked(true);
        chkLineasAuxiliares->show();
    }
}

void frmVistasIsometrico::MostrarVeredicto(EjercicioVistas::Veredicto veredicto) {
    QPalette colores = lblResultado->palette();
    switch (veredicto) {
    case EjercicioVistas::Veredicto::Ninguno:
        lblResultado->clear();
        colores.setColor(QPalette::Window, palette().color(QPalette::Window));
        break;
    case EjercicioVistas::Veredicto::Correcto:
        lblResultado->setText(QStringLiteral("EJERCICIO CORRECTO"));
        colores.setColor(QPalette::Window, QColor(0, 255, 0));
        break;
    case EjercicioVistas::Veredicto::Incorrecto:
        lblResultado->setText(QStringLiteral("EJERCICIO INCORRECTO"));
        colores.setColor(QPalette::Window, QColor(255, 0, 0));
        break;
    }
    lblResultado->setPalette(colores);
}

void frmVistasIsometrico::chkVistas_Click() {
    const bool marcada = chkVistas->isChecked();
    for (QCheckBox* grupo : {chkAlzado, chkPlanta, chkPerfil})
        grupo->setChecked(marcada);
}

void frmVistasIsometrico::chkLineasAuxiliares_Click() {
    if (chkLineasAuxiliares->isHidden())
        return;
    AplicarLineasAuxiliares(chkLineasAuxiliares->isChecked());
}

void frmVistasIsometrico::AplicarLineasAuxiliares(bool visibles) {
    if (cboPieza->currentText().isEmpty())
        return;
    segmentos_.AplicarLineasAuxiliares(visibles);
    superficie->update();
}

void frmVistasIsometrico::btnImprimir_Click() {
    if (cboPieza->currentText().isEmpty())
        return;
    // A fresh print view each time, loaded before anything is copied into it.
    ImpresoraPredeterminada impresora;
    auto* vista = new frmVistasIsoImprimir(dialogos_, impresora);
    vista->Copiar(segmentos_, cboPieza->currentText(), lblFichero->text(), lblResultado->text());
    vista->MostrarModal();
}
