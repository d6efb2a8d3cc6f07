/*
 * Builds the column of commands beside the drawing and turns its clicks into signals for the
 * window. The list, its arrows and the file commands are left to a ColumnaFicheros, while the load
 * boxes and the buttons for checking, erasing, handing in and making pieces are made here.
 * Checking and handing in first pass through EjercicioONinguno(), which settles the name the
 * signal carries or stops the command. The optional buttons stay null until they are offered, so
 * code that touches them has to allow for that.
 */
#include "windows/views/ColumnaComandos.h"

#include "base/Twips.h"
#include "toolkit/Controles.h"

#include <QCheckBox>
#include <QPushButton>

ColumnaComandos::ColumnaComandos(QWidget& ventana, VentanaCatalogo& respuestas, Dialogos& dialogos,
                                 const Catalogo& catalogo, const QString& titulo,
                                 const Ofrece& ofrece)
    : QGroupBox(&ventana) {
    setGeometry(Twips::Rect(10320, 120, 2415, 8415));
    // Presses on the column and its blank margin are its own: they never reach the window's
    // surface, where they would switch segments.
    setAttribute(Qt::WA_NoMousePropagation);

    // Tops and heights are in twips, on the same scale as the buttons made below, so moving one
    // command means checking its neighbours. "Nueva pieza", for example, starts at 7260, under the
    // line at 7200, and ends at 7260 + 375 = 7635, just above "Salir" at 7680.
    ficheros_ =
        new ColumnaFicheros(ventana, respuestas, *this, dialogos, catalogo, titulo,
                            ColumnaFicheros::Diseno{.ancho = 2175,
                                                    .cargar = {2520, 615, tr("Cargar")},
                                                    .guardar = {4920, 615, tr("Guardar Fichero")},
                                                    .eliminar = {5640, 615, tr("Eliminar fichero")},
                                                    .imprimir = {6480, 615, tr("Imprimir")},
                                                    .salir = {7680, 615, tr("Salir")},
                                                    .lineas = {4800, 6360, 7200},
                                                    .cambios = ofrece.modoProfesor,
                                                    .imprime = ofrece.imprimir,
                                                    .avisaSinNombre = false});
    // Made after the arrows, and Qt stacks a later sibling on top: hence the call to
    // FlechasDelante() once the boxes exist.
    chkVistas = Casilla(tr("Cargar vistas"), this, Twips::Rect(120, 720, 2175, 255), true);
    chkAlzado = Casilla(tr("Cargar alzado"), this, Twips::Rect(480, 1080, 1695, 255), true);
    chkPlanta = Casilla(tr("Cargar planta"), this, Twips::Rect(480, 1440, 1695, 255), true);
    chkPerfil = Casilla(tr("Cargar perfil"), this, Twips::Rect(480, 1800, 1695, 255), true);
    chkPerspectiva =
        Casilla(tr("Cargar perspectiva"), this, Twips::Rect(120, 2160, 2175, 255), true);
    // The two arrows overlap the top of "Cargar vistas".
    ficheros_->FlechasDelante();
    btnComprobar = Boton(tr("Comprobar"), this, Twips::Rect(120, 3240, 2175, 615));
    btnBorrar = Boton(tr("Borrar"), this, Twips::Rect(120, 3960, 2175, 615));
    btnComprobar->setAccessibleDescription(tr("Compara el dibujo con la solución del ejercicio"));
    // Apart from the erasing of strokes VISTAS 2 has, also read "Borrar".
    btnBorrar->setAccessibleName(tr("Borrar todo"));
    btnBorrar->setAccessibleDescription(tr("Borra todo el dibujo"));
    // In the free band between Line3 and "Salir".
    if (ofrece.nuevaPieza && ofrece.modoProfesor)
        btnNuevaPieza = Boton(tr("Nueva pieza"), this, Twips::Rect(120, 7260, 2175, 375));
    ficheros_->Intercalar(ColumnaFicheros::Hueco::TrasFlechas,
                          {chkVistas, chkAlzado, chkPlanta, chkPerfil, chkPerspectiva});
    ficheros_->Intercalar(ColumnaFicheros::Hueco::TrasCargar, {btnComprobar, btnBorrar});
    ficheros_->Intercalar(ColumnaFicheros::Hueco::TrasImprimir, {btnNuevaPieza});

    setObjectName(QStringLiteral("Frame1"));
    // The entry of "Nueva pieza" is null when the button is not offered, so the loop tests each
    // pointer before naming it.
    const std::pair<QWidget*, const char*> nombres[] = {
        {chkVistas, "chkVistas"},           {chkAlzado, "chkAlzado"},
        {chkPlanta, "chkPlanta"},           {chkPerfil, "chkPerfil"},
        {chkPerspectiva, "chkPerspectiva"}, {btnComprobar, "btnComprobar"},
        {btnBorrar, "btnBorrar"},           {btnNuevaPieza, "btnNuevaPieza"}};
    for (const auto& [control, nombre] : nombres)
        if (control)
            control->setObjectName(QString::fromLatin1(nombre));

    // toggled also fires when code changes the box, not just on a click, so the view boxes follow
    // in both cases.
    connect(chkVistas, &QCheckBox::toggled, this, [this] { SeguirVistas(); });
    connect(ficheros_, &ColumnaFicheros::CargarPedido, this, &ColumnaComandos::CargarPedido);
    connect(ficheros_, &ColumnaFicheros::ImprimirPedido, this, &ColumnaComandos::ImprimirPedido);
    // The test is for a value, not for text: an empty name still emits the signal, and only a
    // missing one stops the check.
    connect(btnComprobar, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> nombre = EjercicioONinguno())
            emit ComprobarPedido(*nombre);
    });
    connect(btnBorrar, &QPushButton::clicked, this, &ColumnaComandos::BorrarPedido);
    if (btnNuevaPieza)
        connect(btnNuevaPieza, &QPushButton::clicked, this, &ColumnaComandos::NuevaPiezaPedida);
}

QString ColumnaComandos::Pieza() const {
    return ficheros_->Pieza();
}

void ColumnaComandos::ElegirPieza(const QString& nombre) {
    ficheros_->ElegirPieza(nombre);
}

void ColumnaComandos::CargarLista() {
    ficheros_->CargarLista();
}

// An empty list is a valid answer and gives an empty string; a name in the list is left to
// ColumnaFicheros to confirm, and its refusal comes back as no value.
std::optional<QString> ColumnaComandos::EjercicioONinguno() {
    return Pieza().isEmpty() ? std::optional(QString()) : ficheros_->EjercicioElegido();
}

void ColumnaComandos::OfrecerEntrega() {
    // Top 4920 and height 615 are those given to "Guardar Fichero" in the constructor, a place
    // that is free when saving is hidden.
    btnEntregar = Boton(tr("Entregar"), this, Twips::Rect(120, 4920, 2175, 615));
    btnEntregar->setObjectName(QStringLiteral("btnEntregar"));
    btnEntregar->setAccessibleDescription(
        tr("Entrega al profesor el dibujo del ejercicio de la lista tal como está"));
    // A new widget goes to the end of the tab chain; this brings it up to its place on the screen,
    // right after "Borrar".
    QWidget::setTabOrder(btnBorrar, btnEntregar);
    // Qt does not show a child added to a parent that is already visible, so the button is shown
    // explicitly.
    btnEntregar->show();
    connect(btnEntregar, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> nombre = EjercicioONinguno())
            emit EntregaPedida(*nombre);
    });
}

// The constructor has already put "Comprobar" and "Borrar" in this same gap; the grids come in
// later and share it.
void ColumnaComandos::RejillasTrasCargar(const std::vector<QWidget*>& rejillas) {
    ficheros_->Intercalar(ColumnaFicheros::Hueco::TrasCargar, rejillas);
}

// The values are matched to the fields by position and are all booleans, so a swapped pair would
// compile and load the wrong views.
EjercicioVistas::OpcionesCarga ColumnaComandos::Opciones() const {
    return {chkVistas->isChecked(), chkAlzado->isChecked(), chkPlanta->isChecked(),
            chkPerfil->isChecked(), chkPerspectiva->isChecked()};
}

// The three view boxes have no handlers of their own and never change "Cargar vistas".
void ColumnaComandos::SeguirVistas() {
    // A change of "Cargar vistas" overwrites single choices: with "Cargar planta" unticked by
    // hand, unticking and ticking "Cargar vistas" leaves all three ticked.
    const bool marcada = chkVistas->isChecked();
    for (QCheckBox* grupo : {chkAlzado, chkPlanta, chkPerfil})
        grupo->setChecked(marcada);
}
