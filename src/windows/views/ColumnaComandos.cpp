#include "windows/views/ColumnaComandos.h"

#include "base/Twips.h"
#include "toolkit/Controles.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

ColumnaComandos::ColumnaComandos(QWidget& ventana, QLabel& lblResultado, Dialogos& dialogos,
                                 PasosColumna pasos)
    : QGroupBox(&ventana), lblResultado_(lblResultado), pasos_(std::move(pasos)) {
    setGeometry(Twips::Rect(10320, 120, 2415, 8415));
    // Presses on the column and its blank margin are its own: they never reach the window's
    // surface, where they would switch segments.
    setAttribute(Qt::WA_NoMousePropagation);
    lblResultado_.setAutoFillBackground(true);

    ficheros_ =
        new ColumnaFicheros(ventana, *this, dialogos, Catalogo(pasos_.carpeta),
                            PasosVentana{pasos_.titulo, false, true, pasos_.LimpiarVentana,
                                         pasos_.EscribirContenido, pasos_.EscribirFicha},
                            ColumnaFicheros::Diseno{.ancho = 2175,
                                                    .cargar = {2520, 615, tr("Cargar")},
                                                    .guardar = {4920, 615, tr("Guardar Fichero")},
                                                    .eliminar = {5640, 615, tr("Eliminar fichero")},
                                                    .imprimir = {6480, 615, tr("Imprimir")},
                                                    .salir = {7680, 615, tr("Salir")},
                                                    .lineas = {4800, 6360, 7200},
                                                    .cambios = pasos_.modoProfesor,
                                                    .Cargar = pasos_.Cargar,
                                                    .Imprimir = pasos_.Imprimir});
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
    if (pasos_.NuevaPieza && pasos_.modoProfesor)
        btnNuevaPieza = Boton(tr("Nueva pieza"), this, Twips::Rect(120, 7260, 2175, 375));
    ficheros_->Intercalar(ColumnaFicheros::Hueco::TrasFlechas,
                          {chkVistas, chkAlzado, chkPlanta, chkPerfil, chkPerspectiva});
    ficheros_->Intercalar(ColumnaFicheros::Hueco::TrasCargar, {btnComprobar, btnBorrar});
    ficheros_->Intercalar(ColumnaFicheros::Hueco::TrasImprimir, {btnNuevaPieza});

    setObjectName(QStringLiteral("Frame1"));
    const std::pair<QWidget*, const char*> nombres[] = {
        {chkVistas, "chkVistas"},           {chkAlzado, "chkAlzado"},
        {chkPlanta, "chkPlanta"},           {chkPerfil, "chkPerfil"},
        {chkPerspectiva, "chkPerspectiva"}, {btnComprobar, "btnComprobar"},
        {btnBorrar, "btnBorrar"},           {btnNuevaPieza, "btnNuevaPieza"}};
    for (const auto& [control, nombre] : nombres)
        if (control)
            control->setObjectName(QString::fromLatin1(nombre));

    connect(chkVistas, &QCheckBox::toggled, this, [this] { SeguirVistas(); });
    connect(btnComprobar, &QPushButton::clicked, this, [this] {
        if (Pieza().isEmpty() && pasos_.ComprobarAparte && pasos_.ComprobarAparte())
            return;
        if (const std::optional<QString> ruta = ficheros_->AbrirEjercicio())
            pasos_.Comprobar(*ruta);
    });
    connect(btnBorrar, &QPushButton::clicked, this, [this] { pasos_.LimpiarVentana(); });
    if (btnNuevaPieza)
        connect(btnNuevaPieza, &QPushButton::clicked, this, [this] { pasos_.NuevaPieza(); });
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

void ColumnaComandos::RejillasTrasCargar(const std::vector<QWidget*>& rejillas) {
    ficheros_->Intercalar(ColumnaFicheros::Hueco::TrasCargar, rejillas);
}

EjercicioVistas::OpcionesCarga ColumnaComandos::Opciones() const {
    return {chkVistas->isChecked(), chkAlzado->isChecked(), chkPlanta->isChecked(),
            chkPerfil->isChecked(), chkPerspectiva->isChecked()};
}

void ColumnaComandos::MostrarVeredicto(EjercicioVistas::Veredicto veredicto) {
    using V = EjercicioVistas::Veredicto;
    QString texto;
    QColor fondo = parentWidget()->palette().color(QPalette::Window);
    switch (veredicto) {
    case V::Ninguno:
        break;
    case V::Correcto:
        texto = tr("EJERCICIO CORRECTO");
        fondo = QColor(0, 255, 0);
        break;
    case V::Incorrecto:
        texto = tr("EJERCICIO INCORRECTO");
        fondo = QColor(255, 0, 0);
        break;
    case V::Incorrecto2:
        texto = tr("EJERCICIO INCORRECTO 2");
        fondo = QColor(255, 0, 0);
        break;
    }
    lblResultado_.setText(texto);
    QPalette colores = lblResultado_.palette();
    colores.setColor(QPalette::Window, fondo);
    lblResultado_.setPalette(colores);
}

// The three view boxes have no handlers of their own and never change "Cargar vistas".
void ColumnaComandos::SeguirVistas() {
    const bool marcada = chkVistas->isChecked();
    for (QCheckBox* grupo : {chkAlzado, chkPlanta, chkPerfil})
        grupo->setChecked(marcada);
}
