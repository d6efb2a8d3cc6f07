#include "windows/views/frmVistasIsoImprimir.h"

#include "base/Nombres.h"
#include "base/Twips.h"
#include "models/catalogue/Catalogo.h"
#include "toolkit/Accesible.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Impresion.h"
#include "toolkit/Teclado.h"
#include "windows/views/ImagenPieza3D.h"
#include "windows/views/MarcaAlzado.h"
#include "windows/views/MarcoVistas.h"
#include "windows/views/SuperficieSegmentos.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <utility>

frmVistasIsoImprimir::frmVistasIsoImprimir(Dialogos& dialogos, Impresora& impresora, QWidget* padre)
    : QDialog(padre), dialogos_(dialogos), impresora_(impresora) {
    setWindowTitle(Nombres::VistasImprimir());
    // The grids and a column of its own, narrower than the command column.
    MarcoVistas::Fijar(*this, 10260, true);

    // Created first, so that it lies beneath every control.
    superficie = new SuperficieSegmentos(segmentos_, this);
    superficie->setGeometry(rect());
    flechaAlzado = new MarcaAlzado(segmentos_.FlechaAlzado(), this);
    shpRejillas = MarcoVistas::Recuadro(*this);
    // The sheet names its grids as the window does.
    MarcoVistas::NombresDeVistas(*this);
    // In the free corner below the planta, above the buttons.
    imgPieza = new ImagenPieza3D(Bloque([](int, int, int) { return false; }), this);
    imgPieza->setGeometry(Twips::Rect(840, 5280, 3600, 1920));
    // Turned by the mouse only: the keyboard's focus, and its outline, stay off the sheet.
    imgPieza->setFocusPolicy(Qt::NoFocus);
    imgPieza->hide();
    // Right-aligned at its designed right edge, and as wide as the verdict below it, so that the
    // name of a piece at random, with its level and number, is printed whole.
    lblPieza = Rotulo(this, Twips::Rect(5520, 360, 4455, 255), 9.75, Qt::AlignRight);
    chkLineasAuxiliares =
        Casilla(tr("Ocultar líneas auxiliares"), this, Twips::Rect(7920, 720, 2055, 255), true);
    chkSolucion = Casilla(tr("Con la solución"), this, Twips::Rect(7920, 1020, 2055, 255), true);
    chkSolucion->setAccessibleDescription(
        tr("Añade una segunda hoja con la solución del ejercicio"));
    lblResultado = Rotulo(this, Twips::Rect(5520, 1320, 4455, 495), 18, Qt::AlignHCenter);
    lblFichero = Rotulo(this, Twips::Rect(240, 8160, 9735, 255), 9.75, Qt::AlignLeft);
    btnPrueba = Boton(QStringLiteral("Command1"), this, Twips::Rect(3600, 7320, 1695, 495));
    btnSalir = Boton(tr("Salir"), this, Twips::Rect(5520, 7320, 2175, 615));
    btnImprimir = Boton(tr("Imprimir"), this, Twips::Rect(7800, 7320, 2175, 615));
    // Left of Command1, below the grids.
    btnGuardarPdf = Boton(tr("Guardar PDF"), this, Twips::Rect(1200, 7320, 2175, 615));

    // Plain buttons as in every other window: none of them becomes the dialog's default, so
    // Command1 prints as it looks and Enter presses nothing.
    for (QPushButton* boton : {btnPrueba, btnSalir, btnImprimir, btnGuardarPdf})
        boton->setAutoDefault(false);
    const std::pair<QWidget*, const char*> nombres[] = {
        {superficie, "superficie"},      {flechaAlzado, "flechaAlzado"},
        {imgPieza, "imgPieza"},

        {lblPieza, "lblPieza"},          {chkLineasAuxiliares, "chkLineasAuxiliares"},
        {chkSolucion, "chkSolucion"},    {lblResultado, "lblResultado"},
        {lblFichero, "lblFichero"},      {btnPrueba, "Command1"},
        {btnSalir, "btnSalir"},          {btnImprimir, "btnImprimir"},
        {btnGuardarPdf, "btnGuardarPdf"}};
    for (const auto& [control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));
    Accesible::NombrarLectura(*lblPieza, tr("Ejercicio"));
    Accesible::NombrarLectura(*lblResultado, tr("Resultado de la comprobación"));
    Accesible::NombrarLectura(*lblFichero, tr("Fichero cargado"));
    // Its caption is the designed control's name, which says nothing of what it does.
    btnPrueba->setAccessibleName(tr("Imprimir una página de prueba"));

    connect(chkLineasAuxiliares, &QCheckBox::toggled, this, [this] { AplicarLineasAuxiliares(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(btnPrueba, &QPushButton::clicked, this, [this] { ImprimirPrueba(); });
    connect(btnGuardarPdf, &QPushButton::clicked, this, [this] { GuardarPdf(); });

    Teclado::AyudaConF1(*this, {});
    Escala::AjustarAPantalla(*this);
    // White reaches the labels and the check box through the palette, so the verdict is
    // plain text on white, without the colours of the views window.
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    setAutoFillBackground(true);
    lblFichero->clear();
    lblResultado->clear();
    lblPieza->clear();
}

void frmVistasIsoImprimir::Copiar(const Segmentos& origen, const QString& pieza,
                                  const QString& fichero, const QString& resultado,
                                  const std::optional<Segmentos::Estilos>& solucion,
                                  const std::optional<Bloque>& solido) {
    solucion_ = solucion;
    chkSolucion->setVisible(solucion.has_value());
    if (solido)
        imgPieza->MostrarPieza(*solido);
    imgPieza->setVisible(solido.has_value());
    segmentos_.FijarEstilos(origen.EstilosActuales());
    superficie->update();
    lblPieza->setText(pieza);
    lblFichero->setText(fichero);
    lblResultado->setText(resultado);
    // A sheet taken without the window ever shown hides them too.
    AplicarLineasAuxiliares();
}

// Every activation, not only the first, runs the box's handler: once the segments agree with
// the box, applying it again changes nothing.
bool frmVistasIsoImprimir::event(QEvent* suceso) {
    if (suceso->type() == QEvent::WindowActivate)
        AplicarLineasAuxiliares();
    return QDialog::event(suceso);
}

void frmVistasIsoImprimir::AplicarLineasAuxiliares() {
    if (lblPieza->text().isEmpty())
        return;
    segmentos_.AplicarLineasAuxiliares(chkLineasAuxiliares->isChecked());
    superficie->update();
}

Hoja frmVistasIsoImprimir::Dibujo() {
    // Command1 and "Guardar PDF" are hidden too, so that the sheet shows only the drawing and
    // its texts.
    const std::array<QWidget*, 6> ocultos = {btnImprimir, btnSalir,      chkLineasAuxiliares,
                                             btnPrueba,   btnGuardarPdf, chkSolucion};
    std::array<bool, ocultos.size()> visibles{};
    for (std::size_t i = 0; i < ocultos.size(); ++i) {
        visibles[i] = ocultos[i]->isVisibleTo(this);
        ocultos[i]->hide();
    }
    Hoja hoja = HojaDe(*this);
    for (std::size_t i = 0; i < ocultos.size(); ++i)
        ocultos[i]->setVisible(visibles[i]);
    return hoja;
}

std::optional<Hoja> frmVistasIsoImprimir::Solucion() {
    if (!solucion_)
        return std::nullopt;
    const Segmentos::Estilos dibujo = segmentos_.EstilosActuales();
    const QString resultado = lblResultado->text();
    segmentos_.FijarEstilos(*solucion_);
    segmentos_.AplicarLineasAuxiliares(chkLineasAuxiliares->isChecked());
    lblResultado->setText(tr("SOLUCIÓN"));
    Hoja hoja = Dibujo();
    segmentos_.FijarEstilos(dibujo);
    lblResultado->setText(resultado);
    superficie->update();
    return hoja;
}

QList<Hoja> frmVistasIsoImprimir::Hojas() {
    QList<Hoja> hojas{Dibujo()};
    if (chkSolucion->isChecked())
        if (std::optional<Hoja> solucion = Solucion())
            hojas.append(*solucion);
    return hojas;
}

void frmVistasIsoImprimir::Imprimir() {
    if (!impresora_.ImprimirHojas(Hojas()))
        dialogos_.Mensaje(Nombres::Programa, tr("Imposible imprimir el formulario."));
}

// The same sheet as "Imprimir" prints, written whole or not at all.
void frmVistasIsoImprimir::GuardarPdf() {
    const QString pieza = lblPieza->text();
    if (const std::optional<QString> fallo =
            ::GuardarPdf(dialogos_, Catalogo::NombreValido(pieza) ? pieza : windowTitle(),
                         Nombres::Programa, pieza, [this] { return std::optional(Hojas()); }))
        dialogos_.Mensaje(
            Nombres::Programa,
            tr("Imposible guardar el formulario en %1.").arg(QDir::toNativeSeparators(*fallo)));
}

void frmVistasIsoImprimir::ImprimirPrueba() {
    if (!impresora_.ImprimirPrueba())
        dialogos_.Mensaje(Nombres::Programa, tr("Imposible imprimir el formulario."));
}
