#include "windows/views/VentanaVistas.h"

#include "base/Mensajes.h"
#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "models/views/RegistroSesion.h"
#include "models/views/Rejillas.h"
#include "toolkit/Accesible.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"
#include "windows/views/DialogoAjustes.h"
#include "windows/views/MarcaAlzado.h"
#include "windows/views/MarcoVistas.h"
#include "windows/views/PanelPractica.h"
#include "windows/views/SuperficieSegmentos.h"
#include "windows/views/VentanaPieza3D.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QRandomGenerator>
#include <QToolTip>

VentanaVistas::VentanaVistas(const QString& titulo, QWidget* padre) : QWidget(padre) {
    setWindowTitle(titulo);
    MarcoVistas::Fijar(*this, MarcoVistas::AnchoConColumna, false);
    Shape1 = MarcoVistas::Recuadro(*this);
}

VentanaVistas::~VentanaVistas() = default;

RegistroSesion& VentanaVistas::Registro() {
    static RegistroSesion registro;
    return registro;
}

bool VentanaVistas::event(QEvent* suceso) {
    if (suceso->type() == QEvent::ToolTip) {
        const auto* ayuda = static_cast<QHelpEvent*>(suceso);
        const QWidget* debajo = childAt(ayuda->pos());
        if (Shape1->geometry().contains(ayuda->pos()) && (!debajo || debajo == Shape1)) {
            QToolTip::showText(ayuda->globalPos(),
                               tr("Con el teclado: Tab tras «Cargar» entra en las rejillas, las "
                                  "flechas mueven el cursor y Espacio hace un clic. F1: todas "
                                  "las teclas"),
                               this);
            return true;
        }
    }
    return QWidget::event(suceso);
}

void VentanaVistas::DebajoDelMarco(QWidget& capa) {
    capa.stackUnder(Shape1);
}

namespace {

QRect EnPixeles(const QRectF& twips) {
    return Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height());
}

// Below the lowest view grid of either window.
constexpr double ArribaPractica = 5760;

} // namespace

void VentanaVistas::Montar(const Segmentos& segmentos, SuperficieSegmentos& superficie,
                           Dialogos& dialogos, const Diseno& diseno, PasosColumna pasos,
                           Ejercicios ejercicios) {
    ejercicios_ = std::move(ejercicios);
    dialogos_ = &dialogos;
    titulo_ = pasos.titulo;
    carpeta_ = pasos.carpeta;
    modoProfesor_ = pasos.modoProfesor;
    pasos.Cargar = [this](const QString& ruta) { CargarFichero(ruta); };
    pasos.Comprobar = [this](const QString& ruta) { ComprobarFichero(ruta); };
    pasos.ComprobarAparte = [this] { return ComprobarAparte(); };
    // The teacher's settings stay with the name; the cubes only while they are the piece of
    // what is saved: the piece in course (a piece at random, a loaded exercise) or the old ones.
    pasos.EscribirFicha = [this](const QStringList& contenido,
                                 const std::optional<QByteArray>& antes) {
        return Ficha::AlGuardar(
            antes, enCurso_ ? enCurso_->pieza : std::nullopt,
            [&](const Bloque& pieza) { return ejercicios_.DePieza(pieza) == contenido; });
    };
    // The names of the view grids, just above each.
    const std::pair<QString, const char*> vistas[] = {
        {tr("Alzado"), "lblAlzado"}, {tr("Planta"), "lblPlanta"}, {tr("Perfil"), "lblPerfil"}};
    for (int i = 0; i < 3; ++i) {
        const QPointF origen = Rejillas::OrigenesVistas[i] + QPointF(0, diseno.desplazamiento);
        QLabel* nombre =
            Rotulo(this, Twips::Rect(origen.x(), origen.y() - 270, 3 * Rejillas::Celda, 255), 8);
        nombre->setText(vistas[i].first);
        nombre->setObjectName(QString::fromLatin1(vistas[i].second));
    }
    practica_ = new PanelPractica(*this, ArribaPractica, pasos.modoProfesor, pasos.titulo, dialogos,
                                  Registro());
    lblResultado = Rotulo(this, EnPixeles(diseno.resultado), 18);
    lblResultado->setObjectName(QStringLiteral("lblResultado"));
    lblResultado->setAlignment(Qt::AlignCenter);
    Accesible::NombrarLectura(*lblResultado, tr("Resultado de la comprobación"));
    chkLineasAuxiliares =
        Casilla(tr("Ocultar líneas auxiliares"), this, EnPixeles(diseno.lineasAuxiliares),
                diseno.lineasAuxiliaresMarcada);
    chkLineasAuxiliares->setObjectName(QStringLiteral("chkLineasAuxiliares"));
    lblFichero = Rotulo(this, Twips::Rect(240, 8160, diseno.anchoFichero, 255), 9.75);
    lblFichero->setObjectName(QStringLiteral("lblFichero"));
    Accesible::NombrarLectura(*lblFichero, tr("Fichero cargado"));
    // Above lblFichero, in the free corner below the planta.
    chkMostrarErrores =
        Casilla(tr("Mostrar errores"), this, Twips::Rect(240, 7800, 2175, 255), false);
    chkMostrarErrores->setObjectName(QStringLiteral("chkMostrarErrores"));
    chkMostrarErrores->setAccessibleDescription(
        tr("Señala los segmentos erróneos después de comprobar"));
    flechaAlzado = new MarcaAlzado(segmentos.FlechaAlzado(), this);
    flechaAlzado->setObjectName(QStringLiteral("flechaAlzado"));
    Frame1 = new ColumnaComandos(*this, *lblResultado, dialogos, std::move(pasos));
    Frame1->RejillasTrasCargar(diseno.rejillas);
    connect(practica_, &PanelPractica::PiezaAlAzar, this,
            [this](PiezaAlAzar::Nivel nivel) { HacerPiezaAlAzar(nivel); });
    // The button is offered only while the piece is known.
    connect(practica_, &PanelPractica::Ver3D, this,
            [this] { VentanaPieza3D::Abrir(*enCurso_->pieza, this); });
    connect(practica_, &PanelPractica::Ajustes, this, [this] { FijarAjustes(); });
    AplicarAjustes();

    // Labels and the frame keep the presses made on them, as the buttons, boxes and the list
    // do: only the bare surface, the layers as large as the window, Shape1 and the separators
    // pass them to the window.
    for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!hijo->testAttribute(Qt::WA_TransparentForMouseEvents))
            hijo->setAttribute(Qt::WA_NoMousePropagation);

    connect(chkMostrarErrores, &QCheckBox::toggled, &superficie,
            &SuperficieSegmentos::MostrarErrores);
    Teclado::CerrarConEscape(*this);
    Teclado::AyudaConF1(
        *this, {tr("Tras «Cargar», Tab entra en las rejillas; Tab y Mayús+Tab pasan de una vista "
                   "a otra"),
                tr("Flechas: llevan el cursor de la rejilla al lugar más cercano en esa dirección"),
                tr("Espacio, Intro: en una rejilla, lo que hace un clic en el cursor")});
    Escala::AjustarAPantalla(*this);
}

Ficha::Ajustes VentanaVistas::Vigentes(const Ficha::Ajustes& delEjercicio) const {
    return modoProfesor_ ? Ficha::Ajustes::SinLimites() : delEjercicio;
}

void VentanaVistas::CargarFichero(const QString& ruta) {
    const QString nombre = QFileInfo(ruta).completeBaseName();
    const Resultado<Ficha> ficha = Ficha::Leer(Catalogo(carpeta_), nombre);
    EnCurso cargado{nombre, ficha ? ficha->bloque : std::nullopt, Ficha::AjustesDe(ficha), false};
    // The load itself keeps to the settings of the exercise it loads.
    if (!ejercicios_.Cargar(TextoFichero::LeerLineas(ruta), QDir::toNativeSeparators(ruta),
                            Vigentes(cargado.ajustes).Limitar(Frame1->Opciones())))
        return;
    enCurso_ = std::move(cargado);
    aparte_.reset();
    AplicarAjustes();
    if (Ficha::Danada(ficha))
        dialogos_->Mensaje(titulo_, modoProfesor_
                                        ? FichaDanada(ficha) + u' ' +
                                              tr("EL ALUMNO SOLO PUEDE CARGAR LA PERSPECTIVA "
                                                 "HASTA QUE SE GUARDEN DE NUEVO SUS OPCIONES")
                                        : tr("LAS OPCIONES DEL ALUMNO DE ESTE EJERCICIO ESTÁN "
                                             "DAÑADAS: SOLO SE CARGA LA PERSPECTIVA. EL "
                                             "PROFESOR DEBE GUARDARLAS DE NUEVO"));
}

QString VentanaVistas::FichaDanada(const Resultado<Ficha>& ficha) {
    if (ficha.fallo() != Fallo::NoValido)
        return tr("LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER.");
    if (ficha.linea() == 0)
        return tr("LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: LE FALTAN LÍNEAS.");
    const QString clave = Ficha::Clave(ficha.linea());
    return clave.isEmpty()
               ? tr("LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SOBRA SU LÍNEA %1.")
                     .arg(ficha.linea())
               //: %2 is the key the line must start with, as "CARGAR".
               : tr("LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SU LÍNEA %1 NO ES "
                    "UNA LÍNEA «%2» VÁLIDA.")
                     .arg(ficha.linea())
                     .arg(clave);
}

void VentanaVistas::ComprobarFichero(const QString& ruta) {
    Anotar(QFileInfo(ruta).completeBaseName(),
           ejercicios_.Comprobar(TextoFichero::LeerLineas(ruta)));
}

bool VentanaVistas::ComprobarAparte() {
    if (!aparte_)
        return false;
    Anotar(aparte_->nombre, ejercicios_.Comprobar(aparte_->lineas));
    return true;
}

void VentanaVistas::Anotar(const QString& nombre, std::optional<bool> correcto) {
    if (!correcto)
        return;
    Registro().Anotar(nombre, *correcto);
    if (enCurso_ && enCurso_->nombre == nombre)
        enCurso_->comprobado = true;
    AplicarAjustes();
}

void VentanaVistas::HacerPiezaAlAzar(PiezaAlAzar::Nivel nivel) {
    // A seed the pupil can read, so a piece worth keeping can be told apart from the others.
    const std::uint32_t semilla = QRandomGenerator::global()->bounded(100000u);
    const Bloque pieza = PiezaAlAzar::Generar(nivel, semilla);
    const QString nombre =
        tr("Pieza al azar (nivel %1, n.º %2)").arg(static_cast<int>(nivel)).arg(semilla);
    const QStringList lineas = ejercicios_.DePieza(pieza);
    Frame1->ElegirPieza(QString());
    if (!ejercicios_.Cargar(lineas, nombre, Frame1->Opciones()))
        return;
    aparte_ = Aparte{nombre, lineas};
    enCurso_ = EnCurso{nombre, pieza, Ficha::Ajustes{}, false};
    AplicarAjustes();
}

void VentanaVistas::AplicarAjustes() {
    const Ficha::Ajustes ajustes = Vigentes(enCurso_ ? enCurso_->ajustes : Ficha::Ajustes{});
    if (!ajustes.mostrarErrores)
        chkMostrarErrores->setChecked(false);
    chkMostrarErrores->setVisible(ajustes.mostrarErrores);

    if (!enCurso_ || !enCurso_->pieza)
        practica_->Permitir3D(false, tr("No se conoce la pieza de este ejercicio"));
    else if (ajustes.Ver3D(enCurso_->comprobado))
        practica_->Permitir3D(true, QString());
    else if (ajustes.vista3D == Ficha::Vista3D::Nunca)
        practica_->Permitir3D(false, tr("El profesor no ofrece la pieza en 3D en este ejercicio"));
    else
        practica_->Permitir3D(false, tr("La pieza en 3D se podrá ver después de comprobar"));
}

void VentanaVistas::FijarAjustes() {
    const QString nombre = Frame1->Pieza();
    if (nombre.isEmpty()) {
        dialogos_->Mensaje(titulo_, Mensajes::NingunFichero());
        return;
    }
    if (!Catalogo::NombreValido(nombre)) {
        dialogos_->Mensaje(titulo_, Mensajes::NombreNoValido());
        return;
    }
    // Both files as they are now: the save checks that nobody changed them meanwhile.
    const Catalogo catalogo(carpeta_);
    const Resultado<Catalogo::Copia> visto = catalogo.Copiar(nombre);
    if (!visto) {
        dialogos_->Mensaje(titulo_, tr("LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER "
                                       "NI SUSTITUIR: NO ES UN FICHERO NORMAL. BÓRRELA: %1")
                                        .arg(QDir::toNativeSeparators(catalogo.RutaFicha(nombre))));
        return;
    }
    if (!visto->ejercicio) {
        dialogos_->Mensaje(titulo_, Mensajes::FicheroNoExiste());
        return;
    }
    if (!visto->ficha) {
        dialogos_->Mensaje(titulo_, tr("EL EJERCICIO NO TIENE FICHA DE SU PIEZA: SUS "
                                       "OPCIONES DEL ALUMNO NO SE PUEDEN FIJAR"));
        return;
    }
    const QStringList lineas = TextoFichero::PartirLineas(TextoFichero::Decodificar(*visto->ficha));
    const Resultado<Ficha> ficha = Ficha::Interpretar(lineas);
    if (!ficha && !dialogos_->Pregunta(titulo_, FichaDanada(ficha) + u' ' +
                                                    tr("¿DESEA ESCRIBIR DE NUEVO SUS OPCIONES "
                                                       "DEL ALUMNO?")))
        return;
    const Ficha::Ajustes ajustes = ficha ? ficha->ajustes : Ficha::Rescatar(lineas).ajustes;
    auto* dialogo = new DialogoAjustes(nombre, ajustes, this);
    dialogo->setObjectName(QStringLiteral("DialogoAjustes"));
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialogo, &QDialog::accepted, this, [this, nombre, visto = *visto, dialogo] {
        GuardarAjustes(nombre, dialogo->Ajustes(), visto);
    });
    dialogo->open();
}

void VentanaVistas::GuardarAjustes(const QString& nombre, const Ficha::Ajustes& ajustes,
                                   const Catalogo::Copia& visto) {
    const Catalogo catalogo(carpeta_);
    Resultado<> guardado = Ficha::FijarAjustes(catalogo, nombre, ajustes, visto);
    if (!guardado && guardado.fallo() == Fallo::Cambiado) {
        if (!dialogos_->Pregunta(titulo_, tr("OTRO PROGRAMA HA CAMBIADO ESTE EJERCICIO DESDE QUE "
                                             "SE ABRIERON SUS OPCIONES. ¿DESEA GUARDAR ESTAS "
                                             "OPCIONES PARA EL EJERCICIO TAL COMO ESTÁ AHORA?")))
            return;
        guardado = Ficha::FijarAjustes(catalogo, nombre, ajustes, std::nullopt);
    }
    if (!guardado) {
        dialogos_->Mensaje(titulo_, Mensajes::NoSePuedeGuardar());
        return;
    }
    if (enCurso_ && enCurso_->nombre == nombre) {
        const Resultado<Ficha> ficha = Ficha::Leer(catalogo, nombre);
        enCurso_->ajustes = ficha ? ficha->ajustes : ajustes;
        enCurso_->pieza = ficha ? ficha->bloque : std::nullopt;
        AplicarAjustes();
    }
}
