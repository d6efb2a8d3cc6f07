/*
 * Builds the file controls of a catalogue window inside its frame and wires them to one
 * OperacionesCatalogo, which works on the same list the user sees. The step, save and delete
 * buttons call those operations directly. Loading first checks the chosen name and then signals
 * it, printing is signalled as it is, and the exit button closes the window. Once the column is
 * built, a window fits its own controls around it with the methods for tab order, stacking and
 * foot position.
 */
#include "windows/catalogue/ColumnaFicheros.h"

#include "base/Twips.h"
#include "toolkit/Accesible.h"
#include "toolkit/Controles.h"
#include "toolkit/Escala.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <initializer_list>

namespace {

// The lines end a little short of the buttons' right edge.
constexpr int CortoLineas = 15;
// The step buttons are square: ">" ends at the list's right edge, "<" one step left of it.
constexpr int LadoFlecha = 255;
constexpr int PasoFlechas = 240;

} // namespace

ColumnaFicheros::ColumnaFicheros(QWidget& ventana, VentanaCatalogo& respuestas, QGroupBox& marco,
                                 Dialogos& dialogos, const Catalogo& catalogo,
                                 const QString& titulo, const Diseno& diseno)
    : QObject(&marco), marco_(marco), cboPieza(CrearLista(marco, diseno.ancho)),
      catalogo_(catalogo, *cboPieza, dialogos, respuestas, titulo, diseno.avisaSinNombre) {
    using Paso = OperacionesCatalogo::Paso;
    const int derecha = Twips::Margen + diseno.ancho;
    struct Flecha {
        Paso paso;
        QString texto;
        const char* nombre; // what "<" and ">" say to a pupil who cannot see them
    };
    const Flecha flechas[] = {{Paso::Anterior, QStringLiteral("<"),
                               QT_TRANSLATE_NOOP("ColumnaFicheros", "Ejercicio anterior")},
                              {Paso::Siguiente, QStringLiteral(">"),
                               QT_TRANSLATE_NOOP("ColumnaFicheros", "Ejercicio siguiente")}};
    for (const auto& [paso, texto, nombre] : flechas) {
        // The enumerator's value serves as position, as number in the object name and as index in
        // btnMover, so Anterior has to stay 0 and Siguiente 1.
        const int i = static_cast<int>(paso);
        // With derecha at 3000, "<" runs from 2505 to 2760 and ">" from 2745 to 3000: the step is
        // shorter than the side, so they overlap by 15 twips.
        const int izquierda = derecha - LadoFlecha - (1 - i) * PasoFlechas;
        QPushButton* flecha =
            Boton(texto, &marco, Twips::Rect(izquierda, 600, LadoFlecha, LadoFlecha));
        flecha->setObjectName(QStringLiteral("btnMover(%1)").arg(i));
        flecha->setAccessibleName(QCoreApplication::translate("ColumnaFicheros", nombre));
        // The direction is copied into the lambda, because the array it comes from is gone when
        // the constructor returns.
        connect(flecha, &QPushButton::clicked, this,
                [this, haciaDonde = paso] { catalogo_.MoverSeleccion(haciaDonde); });
        btnMover[static_cast<std::size_t>(i)] = flecha;
    }

    btnCargar = Crear(diseno.cargar, "btnCargar", diseno.ancho);
    btnGuardar = Crear(diseno.guardar, "btnGuardar", diseno.ancho);
    btnEliminar = Crear(diseno.eliminar, "btnEliminar", diseno.ancho);
    btnImprimir = Crear(diseno.imprimir, "btnImprimir", diseno.ancho);
    btnSalir = Crear(diseno.salir, "btnSalir", diseno.ancho);
    std::array<LineaControl*, 3> lineas{};
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const double altura = diseno.lineas[i];
        lineas[i] = new LineaControl(&marco, {Twips::Margen, altura},
                                     {static_cast<double>(derecha - CortoLineas), altura});
        lineas[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
    }

    // Hidden controls keep their places empty: nothing below them moves up.
    if (!diseno.cambios)
        for (QWidget* control :
             std::initializer_list<QWidget*>{btnGuardar, btnEliminar, lineas[1], btnImprimir})
            control->hide();

    // The signal goes out only for a name that passed the checks; otherwise the click ends here,
    // after whatever message the catalogue gave.
    connect(btnCargar, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> nombre = catalogo_.EjercicioElegido())
            emit CargarPedido(*nombre);
    });
    connect(btnGuardar, &QPushButton::clicked, this, [this] { catalogo_.GuardarEjercicio(); });
    connect(btnEliminar, &QPushButton::clicked, this, [this] { catalogo_.EliminarEjercicio(); });
    // A disabled button emits no clicks, so the connection below can be made for every window.
    btnImprimir->setEnabled(diseno.imprime);
    connect(btnImprimir, &QPushButton::clicked, this, &ColumnaFicheros::ImprimirPedido);
    connect(btnSalir, &QPushButton::clicked, &ventana, &QWidget::close);
}

// Static because it runs in the constructor's initialiser list, before the members after cboPieza
// exist.
QComboBox* ColumnaFicheros::CrearLista(QGroupBox& marco, int ancho) {
    auto* lista = new QComboBox(&marco);
    lista->setObjectName(QStringLiteral("cboPieza"));
    lista->setEditable(true);
    // Text typed and confirmed with Enter stays in the edit field and does not become an entry, so
    // the entries remain those read from the catalogue.
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->setGeometry(Twips::Rect(Twips::Margen, 240, ancho, 315));
    Accesible::NombrarLista(
        *lista, QCoreApplication::translate("ColumnaFicheros", "Lista de ejercicios"),
        QCoreApplication::translate("ColumnaFicheros", "Escriba o elija el nombre del ejercicio"));
    return lista;
}

// A null icon gives a button with its caption. Otherwise the face has only the picture, and the
// caption moves to the tool tip and the accessible name, so it is still available.
QPushButton* ColumnaFicheros::Crear(const BotonFichero& boton, const char* nombre, int ancho) {
    const QRect lugar = Twips::Rect(Twips::Margen, boton.arriba, ancho, boton.alto);
    QPushButton* control = nullptr;
    if (boton.icono.isNull()) {
        control = Boton(boton.texto, &marco_, lugar);
    } else {
        control = Boton(QString(), &marco_, lugar);
        control->setIcon(boton.icono);
        control->setIconSize(QSize(24, 24));
        control->setToolTip(boton.texto);
        control->setAccessibleName(boton.texto);
    }
    control->setObjectName(QString::fromLatin1(nombre));
    return control;
}

QString ColumnaFicheros::Pieza() const {
    return cboPieza->currentText();
}

// Changes the text only: the current index stays where it was, and the step buttons go on from
// that index.
void ColumnaFicheros::ElegirPieza(const QString& nombre) {
    cboPieza->setEditText(nombre);
}

void ColumnaFicheros::CargarLista() {
    catalogo_.CargarLista();
}

std::optional<QString> ColumnaFicheros::EjercicioElegido() {
    return catalogo_.EjercicioElegido();
}

// Has to be called again after each change of the frame's height. In a frame 600 pixels high, with
// a button of 40 and a margin of 8, the top lands at 552.
void ColumnaFicheros::SalirAlPie() {
    btnSalir->move(btnSalir->x(),
                   marco_.height() - btnSalir->height() - Escala::Pixeles(marco_, Twips::Margen));
}

// Each control is chained to the one before it, which keeps the given order: after ">", the
// controls A, null and B give ">", A, B.
void ColumnaFicheros::Intercalar(Hueco hueco, const std::vector<QWidget*>& controles) {
    QWidget* previo = nullptr;
    switch (hueco) {
    case Hueco::TrasFlechas:
        previo = btnMover[1];
        break;
    case Hueco::TrasCargar:
        previo = btnCargar;
        break;
    case Hueco::TrasImprimir:
        previo = btnImprimir;
        break;
    }
    for (QWidget* control : controles)
        if (control) {
            QWidget::setTabOrder(previo, control);
            previo = control;
        }
}

// Widgets created later stack above earlier siblings, so this is for after the window has added
// its own controls. ">" is raised last and lies over "<" where the two overlap.
void ColumnaFicheros::FlechasDelante() {
    for (QPushButton* flecha : btnMover)
        flecha->raise();
}
