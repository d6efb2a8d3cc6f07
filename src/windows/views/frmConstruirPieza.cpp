/*
 * Runs the exercise in which a pupil builds a piece from cubes and has its views compared with
 * given ones. The piece is the shared state: the editor, undo, redo and Borrar() change it, and
 * each change ends in Cambiada(), which refreshes the window and drops the last verdict.
 * Comprobar() leaves the piece alone: it shows the verdict and the marks, renews the permission to
 * see the teacher's piece and emits Comprobada for whoever keeps a record.
 */
#include "windows/views/frmConstruirPieza.h"

#include "base/Mensajes.h"
#include "base/Nombres.h"
#include "base/Twips.h"
#include "models/pieces/PiezaDeVistas.h"
#include "models/views/EjercicioVistas.h"
#include "toolkit/Accesible.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"
#include "windows/views/EditorCubos.h"
#include "windows/views/ImagenPieza3D.h"
#include "windows/views/MarcoVistas.h"
#include "windows/views/RejillaCubos.h"
#include "windows/views/RotuloVeredicto.h"
#include "windows/views/SuperficieSegmentos.h"
#include "windows/views/frmPieza3D.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

frmConstruirPieza::frmConstruirPieza(Dialogos& dialogos, Ejercicio ejercicio, QWidget* padre)
    : QDialog(padre), dialogos_(dialogos), ejercicio_(std::move(ejercicio)) {
    setWindowTitle(Nombres::ConstruirPieza());
    MarcoVistas::Fijar(*this, MarcoVistas::AnchoConColumna, true);

    // The exercise's views where VISTAS draws them, its perspective left out: that is the piece.
    if (const Resultado<Segmentos::Estilos> estilos =
            EjercicioVistas::Interpretar(ejercicio_.vistas))
        EjercicioVistas::Cargar(segmentos_, *estilos, {.perspectiva = false});
    // If the exercise's lines do not read, the load above is skipped without a message and the
    // window opens with the segments as constructed. The surface fills the whole window and is
    // created before the labels, boxes and buttons, because later siblings stack on top in Qt;
    // created after them it would cover them.
    superficie = new SuperficieSegmentos(segmentos_, this);
    superficie->setGeometry(rect());
    MarcoVistas::Recuadro(*this);
    Nota(tr("Alzado"), this, Twips::Rect(840, 570, 1800, 255));
    Nota(tr("Perfil"), this, Twips::Rect(3240, 570, 1800, 255));
    Nota(tr("Planta"), this, Twips::Rect(840, 2940, 1800, 255));
    lblResultado = new RotuloVeredicto(this, Twips::Rect(5520, 840, 4335, 495));
    Accesible::NombrarLectura(*lblResultado, tr("Resultado de la comprobación"));
    Nota(tr("Tu pieza (arrástrala para girarla)"), this, Twips::Rect(5520, 1380, 4335, 255));
    imgPieza = new ImagenPieza3D(pieza_.Pieza(), this);
    imgPieza->setGeometry(Twips::Rect(5520, 1680, 4335, 5280));
    chkMostrarErrores =
        Casilla(tr("Mostrar errores"), this, Twips::Rect(240, 7800, 2175, 255), false);
    chkMostrarErrores->setAccessibleDescription(
        tr("Señala en las vistas los segmentos en que difiere tu pieza después de comprobar"));
    // The box starts unticked and its toggled signal is what drives MostrarErrores, so hiding it
    // leaves the pupil no way to switch the marks on. Comprobar() hands the marks to the surface
    // in either case.
    chkMostrarErrores->setVisible(ejercicio_.ajustes.mostrarErrores);
    lblFichero = Rotulo(this, Twips::Rect(240, 8160, 9615, 255), 9.75);
    lblFichero->setText(ejercicio_.nombre);
    Accesible::NombrarLectura(*lblFichero, tr("Ejercicio"));

    editor_ = new EditorCubos(pieza_, *this);
    // The buttons are children of the editor's column, so their rectangles count from its corner
    // and not from the window's. Deshacer and Rehacer share one row of the full width: 120 + 1050
    // = 1170, a gap of 75, then 1245 + 1050 = 2295, the same right edge as 120 + 2175 below.
    QGroupBox* fraComandos = &editor_->Columna();
    btnDeshacer = Boton(tr("Deshacer"), fraComandos, Twips::Rect(120, 6000, 1050, 375));
    btnRehacer = Boton(tr("Rehacer"), fraComandos, Twips::Rect(1245, 6000, 1050, 375));
    btnComprobar = Boton(tr("Comprobar"), fraComandos, Twips::Rect(120, 6480, 2175, 375));
    btnBorrar = Boton(tr("Borrar"), fraComandos, Twips::Rect(120, 6900, 2175, 375));
    btnVerPieza = Boton(tr("Ver la pieza"), fraComandos, Twips::Rect(120, 7320, 2175, 375));
    btnSalir = Boton(tr("Salir"), fraComandos, Twips::Rect(120, 7740, 2175, 555));
    btnComprobar->setAccessibleDescription(
        tr("Compara las vistas de tu pieza con las del ejercicio"));
    btnBorrar->setAccessibleDescription(tr("Quita todos los cubos"));
    btnVerPieza->setAccessibleDescription(tr("Muestra en 3D la pieza del profesor"));
    // Push buttons in a QDialog are auto-default, so without this Enter pressed while building
    // could set off one of them.
    for (QPushButton* boton :
         {btnDeshacer, btnRehacer, btnComprobar, btnBorrar, btnVerPieza, btnSalir})
        boton->setAutoDefault(false);

    const std::pair<QWidget*, const char*> nombres[] = {{superficie, "superficie"},
                                                        {imgPieza, "imgPieza"},
                                                        {lblResultado, "lblResultado"},
                                                        {lblFichero, "lblFichero"},
                                                        {chkMostrarErrores, "chkMostrarErrores"},

                                                        {btnDeshacer, "btnDeshacer"},
                                                        {btnRehacer, "btnRehacer"},
                                                        {btnComprobar, "btnComprobar"},
                                                        {btnBorrar, "btnBorrar"},
                                                        {btnVerPieza, "btnVerPieza"},
                                                        {btnSalir, "btnSalir"}};
    for (const auto& [control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));

    // The shortcuts call these lambdas directly, not through the buttons, so the result has to be
    // tested here: with nothing to undo, Cambiada() is not called and the verdict on show stays.
    const auto deshacer = [this] {
        if (pieza_.Deshacer())
            Cambiada();
    };
    const auto rehacer = [this] {
        if (pieza_.Rehacer())
            Cambiada();
    };
    connect(editor_, &EditorCubos::Cambiada, this, &frmConstruirPieza::Cambiada);
    connect(btnDeshacer, &QPushButton::clicked, this, deshacer);
    connect(btnRehacer, &QPushButton::clicked, this, rehacer);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, deshacer);
    connect(new QShortcut(QKeySequence::Redo, this), &QShortcut::activated, this, rehacer);
    connect(btnComprobar, &QPushButton::clicked, this, &frmConstruirPieza::Comprobar);
    connect(btnBorrar, &QPushButton::clicked, this, &frmConstruirPieza::Borrar);
    // The dereference rests on AplicarVer3D() enabling this button only when Ver3D(), which is
    // given the optional piece, answers Permitido. Any other way of opening the view must ask the
    // same permission first.
    connect(btnVerPieza, &QPushButton::clicked, this,
            [this] { frmPieza3D::Abrir(*ejercicio_.pieza, this); });
    connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(chkMostrarErrores, &QCheckBox::toggled, superficie,
            &SuperficieSegmentos::MostrarErrores);

    Teclado::AyudaConF1(*this, EditorCubos::Teclas() +
                                   QStringList{tr("Ctrl+Z, Ctrl+Y: deshacen y rehacen el último "
                                                  "cambio")});
    Escala::AjustarAPantalla(*this);
    // The first call puts the buttons, the verdict and the 3D permission in their opening state.
    // It uses nearly every control, so it must stay after they have all been created.
    Cambiada();
    // The keys alone build the piece from the planta on.
    editor_->Planta()->setFocus();
}

// The verdict and the marks belong to the piece as it was checked, so both go as soon as it
// changes. comprobado_ is left as it is: a permission earned by a check outlasts later changes,
// Borrar() included.
void frmConstruirPieza::Cambiada() {
    editor_->Actualizar();
    imgPieza->MostrarPieza(pieza_.Pieza());
    lblResultado->Mostrar(EjercicioVistas::Veredicto::Ninguno);
    superficie->MarcarErrores({});
    btnDeshacer->setEnabled(pieza_.PuedeDeshacer());
    btnRehacer->setEnabled(pieza_.PuedeRehacer());
    AplicarVer3D();
}

// The answer depends on the teacher's piece, the settings and comprobado_. Only the last can
// change while the window is open, so Comprobar() calls this again after updating it.
void frmConstruirPieza::AplicarVer3D() {
    const EjercicioEnCurso::Permiso3D permiso =
        EjercicioEnCurso::Ver3D(ejercicio_.pieza, ejercicio_.ajustes, comprobado_);
    btnVerPieza->setEnabled(permiso == EjercicioEnCurso::Permiso3D::Permitido);
    btnVerPieza->setToolTip(frmPieza3D::PorQueNo(permiso));
}

void frmConstruirPieza::Comprobar() {
    const Resultado<PiezaDeVistas::Comprobacion> c =
        PiezaDeVistas::Comprobar(pieza_.Pieza(), ejercicio_.vistas, ejercicio_.pieza);
    // A check that cannot be made ends here: the earlier verdict stays on show, comprobado_ does
    // not change and no Comprobada is emitted, so it never counts as an attempt.
    if (!c) {
        dialogos_.Mensaje(windowTitle(), Mensajes::FicheroNoValido());
        return;
    }
    // OtraPieza counts as correct too: a different piece with the same three views solves the
    // exercise, and only the message further down tells the two cases apart.
    const bool correcto = c->veredicto != PiezaDeVistas::Veredicto::Incorrecto;
    lblResultado->Mostrar(correcto ? EjercicioVistas::Veredicto::Correcto
                                   : EjercicioVistas::Veredicto::Incorrecto);
    superficie->MarcarErrores(c->errores);
    // Once true it stays true. Checking with 0 cubes leaves it false, so an empty check does not
    // count towards seeing the piece; checking with 1 cube sets it, and a later check after
    // Borrar() gives true || 0 > 0, still true.
    comprobado_ = comprobado_ || pieza_.Cubos() > 0;
    AplicarVer3D();
    // Emitted before the messages below, so a listener gets the check without waiting for the
    // pupil to close one.
    emit Comprobada(correcto, c->mal, c->faltan);
    if (c->veredicto == PiezaDeVistas::Veredicto::OtraPieza) {
        dialogos_.Mensaje(windowTitle(), tr("TU PIEZA NO ES LA DEL PROFESOR, PERO TIENE LAS "
                                            "MISMAS TRES VISTAS: TAMBIÉN ES CORRECTA"));
    } else if (!correcto) {
        // QT_TR_NOOP only marks the words for translation; tr() looks them up in the loop. Their
        // order must match the flags in difieren: true, false, true gives "ALZADO, PERFIL".
        const char* const vistas[] = {QT_TR_NOOP("ALZADO"), QT_TR_NOOP("PLANTA"),
                                      QT_TR_NOOP("PERFIL")};
        QStringList difieren;
        for (std::size_t i = 0; i < c->difieren.size(); ++i)
            if (c->difieren[i])
                difieren.append(tr(vistas[i]));
        dialogos_.Mensaje(windowTitle(),
                          tr("LAS VISTAS DE TU PIEZA NO SON LAS DEL EJERCICIO: NO COINCIDEN %1")
                              .arg(difieren.join(u", ")));
    }
}

void frmConstruirPieza::Borrar() {
    // With no cubes the question is not asked and nothing is refreshed, so a verdict on show
    // stays. A refusal leaves everything as it was too.
    if (pieza_.Cubos() == 0 ||
        !dialogos_.Pregunta(windowTitle(), tr("¿DESEA QUITAR TODOS LOS CUBOS DE LA PIEZA?")))
        return;
    pieza_.Vaciar();
    Cambiada();
}
