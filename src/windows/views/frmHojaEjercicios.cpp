/*
 * Puts together a sheet of exercises from the ticked entries of a list and sends it to the printer
 * or to a PDF. The list itself is the record of the choice: each item carries either an exercise's
 * name or the level and number of a piece at random. Contar() follows every tick and allows output
 * only when there is something to put on the sheet. Both outputs get their pages from Hojas(),
 * which reads the exercises afresh each time and gives no pages at all if one of them does not
 * read.
 */
#include "windows/views/frmHojaEjercicios.h"

#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "models/views/EjercicioVistas.h"
#include "toolkit/Accesible.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"
#include "windows/views/AlumnoEnClase.h"
#include "windows/views/PanelPractica.h"
#include "windows/views/VentanaVistas.h"
#include "windows/views/frmVistasIsoImprimir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// What an item of the list stands for: an exercise of the window's list by its name, or a piece
// at random by its level and number.
constexpr int RolNombre = Qt::UserRole;
// An exercise from the window's list sets neither this role nor the next. Hojas() tells the two
// kinds apart by whether RolNombre holds a value, so a piece at random must never be given one.
constexpr int RolNivel = Qt::UserRole + 1;
constexpr int RolNumero = Qt::UserRole + 2;

// Constructing the item with the list as parent appends it and gives the list its ownership. The
// check state must be set even when it is unticked, because Qt draws no box for an item that has
// none. The flags leave out editing, so the text cannot be changed by hand.
QListWidgetItem* Elemento(QListWidget& lista, const QString& texto, bool marcado) {
    auto* elemento = new QListWidgetItem(texto, &lista);
    elemento->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    elemento->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    return elemento;
}

} // namespace

frmHojaEjercicios::frmHojaEjercicios(Dialogos& dialogos, Impresora& impresora,
                                     const VentanaVistas& vistas, QWidget* padre)
    : QDialog(padre), dialogos_(dialogos), impresora_(impresora), vistas_(vistas) {
    setWindowTitle(Nombres::HojaEjercicios());

    auto* rotuloLista = new QLabel(tr("Ejercicios de la hoja (Espacio marca o desmarca):"), this);
    lstEjercicios = new QListWidget(this);
    rotuloLista->setBuddy(lstEjercicios);
    lstEjercicios->setAccessibleName(tr("Ejercicios de la hoja"));
    lstEjercicios->setAccessibleDescription(
        tr("Los ejercicios marcados van en la hoja, en el orden de la lista"));
    // A list that cannot be read counts as empty, and the dialog still serves for pieces at
    // random. The items are filled in before itemChanged is connected; otherwise Contar() would
    // run while its label and buttons do not exist yet.
    for (const QString& nombre : vistas_.Ejercicios().value_or(QStringList()))
        Elemento(*lstEjercicios, nombre, false)->setData(RolNombre, nombre);

    auto* fraAzar = new QGroupBox(tr("Piezas al azar"), this);
    // The rectangle is empty because the layout of the group places the list.
    cboNivel = PanelPractica::Niveles(*fraAzar, QRect());
    txtCantidad = new QSpinBox(fraAzar);
    txtCantidad->setRange(1, 20);
    txtCantidad->setValue(3);
    txtCantidad->setAccessibleName(tr("Cuántas piezas al azar"));
    btnAnadir = new QPushButton(tr("Añadir"), fraAzar);
    btnAnadir->setAccessibleDescription(
        tr("Añade a la lista piezas al azar del nivel elegido, cada una con su número"));
    auto* azar = new QVBoxLayout(fraAzar);
    azar->addWidget(cboNivel);
    auto* cuantas = new QHBoxLayout;
    cuantas->addWidget(txtCantidad);
    cuantas->addWidget(btnAnadir);
    azar->addLayout(cuantas);

    auto* fraDado = new QGroupBox(tr("La hoja da dibujado"), this);
    auto* dado = new QVBoxLayout(fraDado);
    // Each entry holds the address of a member, which the loop fills with the new box; the members
    // may be used only after it.
    const std::pair<QCheckBox**, QString> casillas[] = {{&chkPerspectiva, tr("Perspectiva")},
                                                        {&chkAlzado, tr("Alzado")},
                                                        {&chkPlanta, tr("Planta")},
                                                        {&chkPerfil, tr("Perfil")}};
    for (const auto& [casilla, texto] : casillas) {
        *casilla = new QCheckBox(texto, fraDado);
        dado->addWidget(*casilla);
    }
    // The common exercise: the pupil draws the three views of the perspective.
    chkPerspectiva->setChecked(true);
    fraDado->setToolTip(tr("Lo que no se da lo dibuja el alumno"));

    chkSoluciones = new QCheckBox(tr("Con las soluciones"), this);
    chkSoluciones->setChecked(true);
    chkSoluciones->setAccessibleDescription(
        tr("Tras los ejercicios, una hoja con la solución de cada uno"));
    lblCuenta = new QLabel(this);
    lblCuenta->setWordWrap(true);
    Accesible::NombrarLectura(*lblCuenta, tr("Ejercicios en la hoja"));

    btnGuardarPdf = new QPushButton(tr("Guardar PDF"), this);
    btnImprimir = new QPushButton(tr("Imprimir"), this);
    btnSalir = new QPushButton(tr("Salir"), this);
    // Keeps Enter, pressed in the list or in the number box, from setting off a button of the
    // dialog, which could print the sheet by accident.
    for (QPushButton* boton : {btnAnadir, btnGuardarPdf, btnImprimir, btnSalir})
        boton->setAutoDefault(false);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fraAzar);
    derecha->addWidget(fraDado);
    derecha->addWidget(chkSoluciones);
    derecha->addWidget(lblCuenta);
    derecha->addStretch();
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(rotuloLista);
    izquierda->addWidget(lstEjercicios);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(izquierda, 1);
    arriba->addLayout(derecha);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* boton : {btnGuardarPdf, btnImprimir, btnSalir})
        botones->addWidget(boton);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(arriba);
    capas->addLayout(botones);

    const std::pair<QWidget*, const char*> nombres[] = {{lstEjercicios, "lstEjercicios"},
                                                        {cboNivel, "cboNivel"},
                                                        {txtCantidad, "txtCantidad"},
                                                        {btnAnadir, "btnAnadir"},
                                                        {chkPerspectiva, "chkPerspectiva"},
                                                        {chkAlzado, "chkAlzado"},
                                                        {chkPlanta, "chkPlanta"},
                                                        {chkPerfil, "chkPerfil"},
                                                        {chkSoluciones, "chkSoluciones"},
                                                        {lblCuenta, "lblCuenta"},
                                                        {btnGuardarPdf, "btnGuardarPdf"},
                                                        {btnImprimir, "btnImprimir"},
                                                        {btnSalir, "btnSalir"}};
    for (const auto& [control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));

    // itemChanged comes for any change of an item's data, not just its tick, so Contar() must not
    // alter the items itself or it would call itself again.
    connect(lstEjercicios, &QListWidget::itemChanged, this, &frmHojaEjercicios::Contar);
    // chkSoluciones is not among these: it changes neither the count nor whether there is an
    // exercise to print, and Hojas() reads it when the sheets are made.
    for (QCheckBox* casilla : {chkPerspectiva, chkAlzado, chkPlanta, chkPerfil})
        connect(casilla, &QCheckBox::toggled, this, &frmHojaEjercicios::Contar);
    connect(btnAnadir, &QPushButton::clicked, this, &frmHojaEjercicios::AnadirAlAzar);
    connect(btnImprimir, &QPushButton::clicked, this, &frmHojaEjercicios::Imprimir);
    connect(btnGuardarPdf, &QPushButton::clicked, this, &frmHojaEjercicios::GuardarPdf);
    connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);

    Teclado::AyudaConF1(*this, {tr("Espacio: en la lista, marca o desmarca el ejercicio")});
    // Sets the label and the two output buttons for the opening state. It comes before the sizes
    // are worked out so that they take in the label's text.
    Contar();
    Escala::AjustarAPantalla(*this, minimumSizeHint());
    // Room for a long list where the screen has it.
    Escala::Ampliar(*this, {sizeHint().width(), 480});
}

// Adds as many pieces as the number box says, none of them a repeat of one already listed at the
// same level. The level and number identify a piece, so the same number may appear again under
// another level.
void frmHojaEjercicios::AnadirAlAzar() {
    const PiezaAlAzar::Nivel nivel = PanelPractica::Nivel(*cboNivel);
    QSet<quint32> usados;
    for (int i = 0; i < lstEjercicios->count(); ++i)
        if (lstEjercicios->item(i)->data(RolNivel).toInt() == static_cast<int>(nivel))
            usados.insert(lstEjercicios->item(i)->data(RolNumero).toUInt());
    for (int n = 0; n < txtCantidad->value(); ++n) {
        // Draws again until the number is free. Each accepted number joins the set at once, so the
        // pieces of a single click differ from one another as well as from those listed before.
        std::uint32_t numero = PiezaAlAzar::NumeroNuevo();
        while (usados.contains(numero))
            numero = PiezaAlAzar::NumeroNuevo();
        usados.insert(numero);
        // The new item comes ticked, and setting its state fires itemChanged, so Contar() brings
        // the label and buttons up to date without a call here. The text is only for reading:
        // Hojas() rebuilds the piece from the two roles set next.
        QListWidgetItem* elemento = Elemento(
            *lstEjercicios, AlumnoEnClase::NombreAlAzar(static_cast<int>(nivel), numero), true);
        elemento->setData(RolNivel, static_cast<int>(nivel));
        elemento->setData(RolNumero, numero);
    }
    lstEjercicios->scrollToBottom();
}

void frmHojaEjercicios::Contar() {
    int marcados = 0;
    // The comparison adds 1 for a ticked item and 0 for any other.
    for (int i = 0; i < lstEjercicios->count(); ++i)
        marcados += lstEjercicios->item(i)->checkState() == Qt::Checked;
    const bool algoDado = chkPerspectiva->isChecked() || chkAlzado->isChecked() ||
                          chkPlanta->isChecked() || chkPerfil->isChecked();
    // The hint takes precedence over the count: with 3 items ticked and the four boxes off, the
    // label asks for something to be given and both buttons are disabled. With the perspective on
    // and no item ticked it shows a count of 0, and the buttons are disabled as well.
    lblCuenta->setText(!algoDado ? tr("Marca lo que da la hoja: sin nada dibujado no hay "
                                      "ejercicio.")
                                 : tr("%n ejercicios en la hoja.", nullptr, marcados));
    for (QPushButton* boton : {btnGuardarPdf, btnImprimir})
        boton->setEnabled(marcados > 0 && algoDado);
}

// Makes the pages in two passes: the first gathers the ticked exercises in list order, the second
// draws them, since each page states the total. An empty optional means that an exercise did not
// read and the user has already been told, so callers need add no message.
std::optional<QList<Hoja>> frmHojaEjercicios::Hojas() {
    QList<EjercicioEnCurso::Ejercicio> ejercicios;
    for (int i = 0; i < lstEjercicios->count(); ++i) {
        const QListWidgetItem& elemento = *lstEjercicios->item(i);
        if (elemento.checkState() != Qt::Checked)
            continue;
        // Named exercises are read now and not when the dialog opened, so a file changed or
        // deleted in between counts as it stands at this moment.
        ejercicios.append(elemento.data(RolNombre).isValid()
                              ? vistas_.LeerEjercicio(elemento.data(RolNombre).toString())
                              : vistas_.EjercicioAlAzar(static_cast<PiezaAlAzar::Nivel>(
                                                            elemento.data(RolNivel).toInt()),
                                                        elemento.data(RolNumero).toUInt()));
    }
    // vistas is derived from the three boxes, as the dialog has no box for it. With only the
    // alzado ticked, vistas and alzado are true and the rest false; with only the perspective,
    // vistas is false along with the three views.
    const EjercicioVistas::OpcionesCarga dado{
        .vistas = chkAlzado->isChecked() || chkPlanta->isChecked() || chkPerfil->isChecked(),
        .alzado = chkAlzado->isChecked(),
        .planta = chkPlanta->isChecked(),
        .perfil = chkPerfil->isChecked(),
        .perspectiva = chkPerspectiva->isChecked()};

    // Each sheet drawn as the print view draws it, by one that is never shown.
    frmVistasIsoImprimir vista(dialogos_, impresora_, this);
    // Kept apart so that the solutions follow all the exercises: three exercises with solutions
    // give six sheets, 1, 2, 3 and then their solutions in the same order. With the box off the
    // second list stays empty and the joined result is the exercises alone.
    QList<Hoja> hojas;
    QList<Hoja> soluciones;
    for (qsizetype i = 0; i < ejercicios.size(); ++i) {
        const EjercicioEnCurso::Ejercicio& ejercicio = ejercicios[i];
        const Resultado<Segmentos::Estilos> solucion =
            EjercicioVistas::Interpretar(ejercicio.lineas);
        // One exercise that does not read cancels the whole sheet, and the pages already drawn are
        // dropped; a shorter sheet would no longer match the ticks or the totals printed on it.
        if (!solucion) {
            dialogos_.Mensaje(windowTitle(),
                              //: %1 is the exercise's name; %2 what is wrong with its file.
                              tr("NO SE PUEDE HACER LA HOJA: «%1»: %2")
                                  .arg(ejercicio.nombre, solucion.fallo() == Fallo::NoExiste
                                                             ? Mensajes::FicheroNoExiste()
                                                             : Mensajes::FicheroNoValido()));
            return std::nullopt;
        }
        // A new drawing for each exercise, so nothing of the previous one is carried over. It gets
        // just the parts the sheet gives, while the complete lines go to the view separately as
        // the solution.
        Segmentos dibujo;
        EjercicioVistas::Cargar(dibujo, *solucion, dado);
        // The index counts from 0 and the page from 1: the third of five reads "Ejercicio 3 de 5".
        // The same view serves every exercise, so its sheets must be taken before the next pass
        // copies another into it.
        vista.Copiar(dibujo, ejercicio.nombre,
                     tr("Ejercicio %1 de %2").arg(i + 1).arg(ejercicios.size()), QString(),
                     *solucion, ejercicio.pieza);
        hojas.append(vista.Dibujo());
        // The dereference rests on the solution passed to Copiar() just above; without that call
        // first there would be nothing to count on here.
        if (chkSoluciones->isChecked())
            soluciones.append(*vista.Solucion());
    }
    return hojas + soluciones;
}

void frmHojaEjercicios::Imprimir() {
    const std::optional<QList<Hoja>> hojas = Hojas();
    // Without sheets the printer is not called and no second message appears, as Hojas() has
    // already explained the failure.
    if (hojas && !impresora_.ImprimirHojas(*hojas))
        dialogos_.Mensaje(windowTitle(), tr("IMPOSIBLE IMPRIMIR LA HOJA: NO HAY IMPRESORA "
                                            "PREDETERMINADA O NO HA ACEPTADO EL TRABAJO"));
}

// The same sheets as "Imprimir" prints.
void frmHojaEjercicios::GuardarPdf() {
    // The leading :: picks the free function; without it the name would find this method. Hojas()
    // is handed over as a callback, so the sheets are made when that function asks for them. A
    // returned value is the path that could not be written, and an empty one leads to no message
    // here.
    if (const std::optional<QString> fallo =
            ::GuardarPdf(dialogos_, tr("Hoja de ejercicios"), windowTitle(), windowTitle(),
                         [this] { return Hojas(); }))
        dialogos_.Mensaje(
            windowTitle(),
            tr("IMPOSIBLE GUARDAR LA HOJA EN %1").arg(QDir::toNativeSeparators(*fallo)));
}
