/*
 * Edits a cube piece through two grids that keep no copy of it: each cell's colour and text are
 * worked out from the piece by a lambda when a grid asks. A press on a grid arrives through
 * Pulsada, changes the piece here and goes out again as Cambiada. The handlers repaint nothing
 * themselves; Actualizar does that for both grids. The layer being edited is held only by the
 * radio buttons, which CapaElegida reads each time.
 */
#include "windows/views/EditorCubos.h"

#include "base/Twips.h"
#include "models/pieces/PiezaCubos.h"
#include "toolkit/Controles.h"
#include "windows/views/RejillaCubos.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Lighter the lower the column, white when empty.
QColor GrisDeAltura(int altura) {
    // Indexed by height with no bounds check, so altura must lie from 0 to 3: 0 gives white and 3
    // the darkest grey.
    static const std::array<QColor, 4> grises = {Qt::white, QColor(205, 205, 205),
                                                 QColor(150, 150, 150), QColor(90, 90, 90)};
    return grises[altura];
}

} // namespace

// The window is the Qt parent of both this object and the column, and deletes them; the piece is
// only referenced and must outlive the grids that read it.
EditorCubos::EditorCubos(PiezaCubos& pieza, QWidget& ventana)
    : QObject(&ventana), pieza_(pieza), columna_(new QGroupBox(&ventana)) {
    columna_->setGeometry(Twips::Rect(10320, 120, 2415, 8415));
    columna_->setObjectName(QStringLiteral("Frame1"));
    QWidget& columna = *columna_;
    Nota(tr("Planta: clic sube, clic derecho baja"), &columna, Twips::Rect(120, 150, 2175, 480));
    // Inside the lambda `columna` is a cell's column; the `&columna` after it is the group box,
    // the grid's parent.
    planta_ = new RejillaCubos(
        [this](int fila, int columna) {
            const int altura = pieza_.Altura(fila, columna);
            return RejillaCubos::Celda{GrisDeAltura(altura), QString::number(altura),
                                       tr("altura %1").arg(altura)};
        },
        &columna);
    planta_->setGeometry(Twips::Rect(300, 660, 1800, 1800));
    planta_->setAccessibleName(tr("Planta"));
    //: Below a grid of the piece's plan: the side the alzado shows.
    Nota(tr("frente"), &columna, Twips::Rect(300, 2460, 1800, 255), Qt::AlignHCenter);
    Nota(tr("Capa (1 abajo): clic pone o quita un cubo"), &columna,
         Twips::Rect(120, 2820, 2175, 480));
    // Sharing one parent makes the buttons exclusive. They stand 600 twips apart: the third starts
    // at 300 + 1200 = 1500 and ends at 2100, level with the right edge of the grids.
    for (int i = 0; i < 3; ++i) {
        optCapa[i] = new QRadioButton(QString::number(i + 1), &columna);
        optCapa[i]->setGeometry(Twips::Rect(300 + 600 * i, 3360, 600, 255));
        optCapa[i]->setAccessibleName(tr("Capa %1").arg(i + 1));
        optCapa[i]->setObjectName(QStringLiteral("optCapa(%1)").arg(i));
    }
    optCapa[0]->setChecked(true);
    capa_ = new RejillaCubos(
        [this](int fila, int columna) {
            // Layers count from 0 in the piece and from 1 in what the user reads.
            const int capa = CapaElegida();
            const bool lleno = pieza_.Lleno(fila, columna, capa);
            return RejillaCubos::Celda{GrisDeAltura(lleno ? 3 : 0), QString(),
                                       lleno ? tr("capa %1, con cubo").arg(capa + 1)
                                             : tr("capa %1, vacía").arg(capa + 1)};
        },
        &columna);
    capa_->setGeometry(Twips::Rect(300, 3720, 1800, 1800));
    capa_->setAccessibleName(tr("Capa"));
    Nota(tr("frente"), &columna, Twips::Rect(300, 5520, 1800, 255), Qt::AlignHCenter);
    new LineaControl(&columna, {120, Pie}, {2280, Pie});
    planta_->setObjectName(QStringLiteral("Planta"));
    capa_->setObjectName(QStringLiteral("Capa"));

    // Changing layer toggles two buttons, the one left and the one chosen; Qt merges the two
    // update calls into one repaint.
    for (QRadioButton* opcion : optCapa)
        connect(opcion, &QRadioButton::toggled, capa_, qOverload<>(&QWidget::update));
    connect(planta_, &RejillaCubos::Pulsada, this, &EditorCubos::SubirOBajar);
    connect(capa_, &RejillaCubos::Pulsada, this, &EditorCubos::PonerOQuitar);
}

QStringList EditorCubos::Teclas() {
    return {tr("Flechas: llevan el cursor de una celda a otra"),
            tr("Espacio, Intro: en la planta, sube la columna; en la capa, pone o quita el cubo"),
            tr("Supr: en la planta, baja la columna")};
}

int EditorCubos::CapaElegida() const {
    for (int i = 0; i < 3; ++i)
        if (optCapa[i]->isChecked())
            return i;
    return 0;
}

void EditorCubos::SubirOBajar(int fila, int columna, Qt::MouseButton boton) {
    // The result of Subir or Bajar decides whether Cambiada goes out; a button other than these
    // two counts as no change.
    const bool cambio = boton == Qt::LeftButton    ? pieza_.Subir(fila, columna)
                        : boton == Qt::RightButton ? pieza_.Bajar(fila, columna)
                                                   : false;
    if (cambio)
        emit Cambiada();
}

void EditorCubos::PonerOQuitar(int fila, int columna, Qt::MouseButton boton) {
    if (boton != Qt::LeftButton)
        return;
    pieza_.Conmutar(fila, columna, CapaElegida());
    emit Cambiada();
}

void EditorCubos::Actualizar() {
    planta_->update();
    capa_->update();
}
