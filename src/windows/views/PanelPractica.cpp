/*
 * Lays out the practice commands on a window and turns their clicks into signals, leaving the work
 * to whoever listens. State flows back through Permitir3D, PermitirConstruir and MostrarAlumno,
 * which only change how buttons look and whether they respond. EnClase has to come before
 * MostrarAlumno, since it makes the button that MostrarAlumno writes on. The session's results are
 * turned into text by TextoRegistro.
 */
#include "windows/views/PanelPractica.h"

#include "base/Twips.h"
#include "models/views/RegistroSesion.h"
#include "toolkit/Accesible.h"
#include "toolkit/Controles.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The controls are children of the window, not of this object. Their places are counted in twips
// down from `arriba`, so the whole block moves with that one value.
PanelPractica::PanelPractica(QWidget& ventana, double arriba, bool modoProfesor)
    : QObject(&ventana), arriba_(arriba) {
    cboNivel = Niveles(ventana, Twips::Rect(240, arriba + 30, 1575, 315));
    btnPiezaAlAzar = Boton(tr("Pieza al azar"), &ventana, Twips::Rect(1935, arriba, 1455, 375));
    btnPiezaAlAzar->setAccessibleDescription(
        tr("Crea un ejercicio nuevo con una pieza al azar del nivel elegido, o con la del número "
           "escrito al lado"));
    txtNumero = new QLineEdit(&ventana);
    txtNumero->setGeometry(Twips::Rect(3450, arriba + 30, 660, 315));
    // The highest number accepted is Numeros - 1; the cast is needed because QIntValidator works
    // with int.
    txtNumero->setValidator(
        new QIntValidator(0, static_cast<int>(PiezaAlAzar::Numeros) - 1, txtNumero));
    //: The short label inside the field of a random piece's number.
    txtNumero->setPlaceholderText(tr("n.º"));
    const QString numero = tr("Vacío, una pieza nueva; con el número de una pieza, esa misma "
                              "pieza en cualquier equipo");
    txtNumero->setToolTip(numero);
    txtNumero->setAccessibleName(tr("Número de la pieza al azar"));
    txtNumero->setAccessibleDescription(numero);
    btnVer3D = Boton(tr("Ver en 3D"), &ventana, Twips::Rect(240, arriba + 480, 1575, 375));
    btnVer3D->setAccessibleDescription(tr("Muestra la pieza del ejercicio en tres dimensiones"));
    btnRegistro = Boton(tr("Mis resultados"), &ventana, Twips::Rect(1935, arriba + 480, 2175, 375));
    btnRegistro->setAccessibleDescription(
        tr("Dice qué ejercicios se han comprobado en esta sesión"));
    // Without modoProfesor this button isn't made, which is why it is named and connected here and
    // not with the others below. EnClase puts its button in this same rectangle, so one window has
    // room for only one of the two.
    if (modoProfesor) {
        btnAjustes =
            Boton(tr("Opciones del alumno"), &ventana, Twips::Rect(240, arriba + 960, 3870, 375));
        btnAjustes->setAccessibleDescription(
            tr("Fija qué puede cargar el alumno en el ejercicio de la lista, si se le ofrece "
               "«Mostrar errores» y cuándo puede ver la pieza en 3D"));
        btnAjustes->setObjectName(QStringLiteral("btnAjustes"));
        connect(btnAjustes, &QPushButton::clicked, this, &PanelPractica::Ajustes);
    }
    // Below the edition's own row.
    btnConstruir =
        Boton(tr("Construir la pieza"), &ventana, Twips::Rect(240, arriba + 1440, 3870, 375));
    btnConstruir->setAccessibleDescription(
        tr("Construye con cubos una pieza que tenga las vistas del ejercicio"));
    const std::pair<QWidget*, const char*> nombres[] = {
        {cboNivel, "cboNivel"}, {btnPiezaAlAzar, "btnPiezaAlAzar"}, {txtNumero, "txtNumero"},
        {btnVer3D, "btnVer3D"}, {btnRegistro, "btnRegistro"},       {btnConstruir, "btnConstruir"}};
    for (const auto& [control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));
    // Both commands start disabled and with no reason in the tooltip, until the window allows them
    // or says why not.
    Permitir3D(false, QString());
    PermitirConstruir(false, QString());

    connect(btnPiezaAlAzar, &QPushButton::clicked, this, [this] {
        // toUInt fails on an empty field, which sends nullopt and asks for a new piece. A typed 0
        // does parse, so it is sent as number 0 and isn't taken for an empty field.
        bool escrito = false;
        const quint32 numero = txtNumero->text().toUInt(&escrito);
        emit PiezaAlAzar(Nivel(*cboNivel), escrito ? std::optional(numero) : std::nullopt);
    });
    connect(btnVer3D, &QPushButton::clicked, this, &PanelPractica::Ver3D);
    connect(btnConstruir, &QPushButton::clicked, this, &PanelPractica::Construir);
    connect(btnRegistro, &QPushButton::clicked, this, &PanelPractica::VerRegistro);
}

// Each item carries its level as data, which Nivel reads back, so the texts and their order can
// change without touching the choice. The list belongs to the window.
QComboBox* PanelPractica::Niveles(QWidget& ventana, const QRect& lugar) {
    auto* lista = new QComboBox(&ventana);
    lista->setGeometry(lugar);
    for (const PiezaAlAzar::Nivel nivel :
         {PiezaAlAzar::Nivel::Facil, PiezaAlAzar::Nivel::Medio, PiezaAlAzar::Nivel::Dificil})
        lista->addItem(tr("Nivel %1").arg(static_cast<int>(nivel)), static_cast<int>(nivel));
    const QString niveles =
        tr("1: de 2 a 4 cubos, todos apoyados; 2: de 5 a 10, con un voladizo o una arista oculta; "
           "3: más de 8, con aristas ocultas en dos vistas");
    Accesible::NombrarLista(*lista, tr("Nivel de la pieza al azar"), niveles);
    lista->setToolTip(niveles);
    return lista;
}

// The cast is unchecked, so the list must be one made by Niveles. Adding items to an empty combo
// box selects the first, so there is a level to read from the start.
PiezaAlAzar::Nivel PanelPractica::Nivel(const QComboBox& niveles) {
    return static_cast<PiezaAlAzar::Nivel>(niveles.currentData().toInt());
}

// Makes a new button at each call, so it is to be called once, and before the window is shown: Qt
// doesn't show a child added to a visible window by itself.
void PanelPractica::EnClase() {
    // The parent is the window given to the constructor; the cast holds as long as this object
    // isn't given another parent.
    auto& ventana = static_cast<QWidget&>(*parent());
    btnAlumno = Boton(QString(), &ventana, Twips::Rect(240, arriba_ + 960, 3870, 375));
    btnAlumno->setObjectName(QStringLiteral("btnAlumno"));
    btnAlumno->setAccessibleDescription(
        tr("Dice con qué nombre y grupo se guardan tus comprobaciones, y lo cambia"));
    connect(btnAlumno, &QPushButton::clicked, this, &PanelPractica::CambiarAlumno);
    MostrarAlumno(std::nullopt);
}

void PanelPractica::MostrarAlumno(const std::optional<Alumno>& alumno) {
    if (!alumno) {
        btnAlumno->setText(tr("¿Quién eres?"));
        btnAlumno->setAccessibleName(tr("Alumno: sin nombre"));
        return;
    }
    // Giving both texts to one arg call replaces them together, so a "%2" inside a name stays as
    // typed.
    const QString quien = tr("%1, %2").arg(alumno->nombre, alumno->grupo);
    // A long name is cut to the button, and read whole from its tooltip.
    btnAlumno->setText(
        btnAlumno->fontMetrics().elidedText(quien, Qt::ElideMiddle, btnAlumno->width() - 12));
    btnAlumno->setToolTip(quien);
    btnAlumno->setAccessibleName(tr("Alumno: %1").arg(quien));
}

namespace {

// A command not offered says why in its tooltip.
void Permitir(QPushButton& boton, bool permitido, const QString& porQue) {
    // Allowing a command also clears the reason left from before; an empty reason gives a disabled
    // button without a tooltip.
    boton.setEnabled(permitido);
    boton.setToolTip(permitido ? QString() : porQue);
}

} // namespace

void PanelPractica::Permitir3D(bool permitido, const QString& porQue) {
    Permitir(*btnVer3D, permitido, porQue);
}

void PanelPractica::PermitirConstruir(bool permitido, const QString& porQue) {
    Permitir(*btnConstruir, permitido, porQue);
}

// An acierto above 0 is the number of the check that came out right; otherwise the exercise isn't
// solved yet. With 3 intentos and acierto 2 the line ends "3 comprobaciones; correcto en la 2.ª".
// The count goes to tr, which fills %n and lets a translation choose singular or plural.
QString PanelPractica::TextoRegistro(const RegistroSesion& registro) {
    if (registro.Entradas().isEmpty())
        return tr("Todavía no se ha comprobado ningún ejercicio.");
    QStringList lineas;
    for (const RegistroSesion::Entrada& e : registro.Entradas())
        lineas.append(e.acierto > 0
                          ? tr("%1: %n comprobaciones; correcto en la %2.ª", nullptr, e.intentos)
                                .arg(e.ejercicio)
                                .arg(e.acierto)
                          : tr("%1: %n comprobaciones; todavía no es correcto", nullptr, e.intentos)
                                .arg(e.ejercicio));
    return lineas.join(u'\n');
}
