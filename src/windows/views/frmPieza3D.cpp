/*
 * Shows a piece as a solid in a window of its own and turns it by buttons, keys and a timed
 * animation. Changes to the view go through the picture's Cambiar. A turn to a named position
 * starts in IrA, which notes where it starts and where it goes; the animation's frames read those
 * two fields, and its end sets the exact position. A new turn or a key stops the one under way
 * before it acts, so that two changes do not fight over the view.
 */
#include "windows/views/frmPieza3D.h"

#include "base/Nombres.h"
#include "base/Twips.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"
#include "windows/views/ImagenPieza3D.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <functional>

// The window deletes itself when closed, so a caller that keeps the pointer must watch for that,
// with a QPointer for instance. The attribute is set only here: a window made through the
// constructor stays in memory after closing until its owner deletes it.
frmPieza3D* frmPieza3D::Abrir(const Bloque& bloque, QWidget* padre) {
    auto* ventana = new frmPieza3D(bloque, padre);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    return ventana;
}

QString frmPieza3D::PorQueNo(EjercicioEnCurso::Permiso3D permiso) {
    using P = EjercicioEnCurso::Permiso3D;
    // There is no default label, so a compiler can warn of a permission without a case. Such a
    // value would fall through to the empty text, which means that the piece may be opened.
    switch (permiso) {
    case P::Permitido:
        break;
    case P::SinPieza:
        return tr("No se conoce la pieza de este ejercicio");
    case P::NoOfrecido:
        return tr("El profesor no ofrece la pieza en 3D en este ejercicio");
    case P::TrasComprobar:
        return tr("La pieza en 3D se podrá ver después de comprobar");
    }
    return {};
}

// Qt::Window makes it a separate window even with a parent, which still owns it and deletes it
// along with itself.
frmPieza3D::frmPieza3D(const Bloque& bloque, QWidget* padre) : QWidget(padre, Qt::Window) {
    setWindowTitle(Nombres::Pieza3D());
    imgPieza = new ImagenPieza3D(bloque, this);
    btnInicial = new QPushButton(tr("Posición inicial"), this);
    btnInicial->setAccessibleDescription(tr("Vuelve a ver la pieza como en la perspectiva del "
                                            "ejercicio"));
    btnInicial->setAutoDefault(false);
    btnAlzado = new QPushButton(tr("Alzado"), this);
    btnPlanta = new QPushButton(tr("Planta"), this);
    btnPerfil = new QPushButton(tr("Perfil"), this);
    btnAlzado->setAccessibleDescription(tr("Gira la pieza hasta verla de frente"));
    btnPlanta->setAccessibleDescription(tr("Gira la pieza hasta verla desde arriba"));
    btnPerfil->setAccessibleDescription(tr("Gira la pieza hasta verla desde la izquierda"));
    chkOcultas = new QCheckBox(tr("Ver aristas ocultas"), this);
    imgPieza->setObjectName(QStringLiteral("imgPieza"));
    btnInicial->setObjectName(QStringLiteral("btnInicial"));
    btnAlzado->setObjectName(QStringLiteral("btnAlzado"));
    btnPlanta->setObjectName(QStringLiteral("btnPlanta"));
    btnPerfil->setObjectName(QStringLiteral("btnPerfil"));
    chkOcultas->setObjectName(QStringLiteral("chkOcultas"));
    giro_ = new QVariantAnimation(this);
    giro_->setDuration(TiempoGiro);
    // The animated value is no angle but the fraction of the turn done, from 0 to 1, so the same
    // animation serves every position.
    giro_->setStartValue(0.0);
    giro_->setEndValue(1.0);
    // Each frame is worked out from the fixed start and not from the frame before, so rounding
    // does not build up. The pace is Qt's default, linear: 125 of the 250 milliseconds give t =
    // 0.5, halfway between desde_ and destino_.
    connect(giro_, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        imgPieza->Cambiar([&](Vista3D& v) {
            v.Orientar(Vista3D::Entre(desde_, Vista3D::De(destino_), t.toDouble()));
        });
    });
    // Qt emits finished only when the animation reaches its end, not on stop(), so an interrupted
    // turn stays where it was and does not jump to its target. For the perspective this is also
    // the step that takes the zoom back, so the zoom changes after the turn and not during it.
    connect(giro_, &QVariantAnimation::finished, this, [this] {
        imgPieza->Cambiar([this](Vista3D& v) {
            if (destino_ == Vista3D::Posicion::Perspectiva)
                v.PosicionInicial();
            else
                v.Orientar(Vista3D::De(destino_));
        });
    });

    // The named views on a row of their own, so the window stays narrow on a small screen.
    auto* vistas = new QHBoxLayout;
    for (QPushButton* vista : {btnAlzado, btnPlanta, btnPerfil}) {
        vista->setAutoDefault(false);
        vistas->addWidget(vista);
    }
    vistas->addStretch();
    auto* mandos = new QHBoxLayout;
    mandos->addWidget(btnInicial);
    mandos->addWidget(chkOcultas);
    mandos->addStretch();
    auto* columna = new QVBoxLayout(this);
    const int margen = Twips::APixeles(Twips::Margen);
    columna->setContentsMargins(margen, margen, margen, margen);
    columna->setSpacing(margen);
    columna->addWidget(imgPieza, 1);
    columna->addLayout(vistas);
    columna->addLayout(mandos);

    using P = Vista3D::Posicion;
    const std::pair<QPushButton*, P> posiciones[] = {{btnInicial, P::Perspectiva},
                                                     {btnAlzado, P::Alzado},
                                                     {btnPlanta, P::Planta},
                                                     {btnPerfil, P::Perfil}};
    // The position is copied into the lambda because the click comes long after the loop's
    // variable is gone.
    for (const auto& [boton, posicion] : posiciones)
        connect(boton, &QPushButton::clicked, this, [this, cual = posicion] { IrA(cual); });
    connect(chkOcultas, &QCheckBox::toggled, imgPieza, &ImagenPieza3D::VerOcultas);
    // The keys act wherever the focus is in the window.
    const std::pair<QKeySequence, std::function<void(Vista3D&)>> teclas[] = {
        {Qt::Key_Left, [](Vista3D& v) { v.Girar(-Paso); }},
        {Qt::Key_Right, [](Vista3D& v) { v.Girar(Paso); }},
        {Qt::Key_Up, [](Vista3D& v) { v.Inclinar(Paso); }},
        {Qt::Key_Down, [](Vista3D& v) { v.Inclinar(-Paso); }},
        {Qt::Key_Plus, [](Vista3D& v) { v.Acercar(1); }},
        {Qt::Key_Minus, [](Vista3D& v) { v.Acercar(-1); }}};
    // A key of its own stops a turn under way.
    for (const auto& tecla : teclas)
        connect(new QShortcut(tecla.first, this), &QShortcut::activated, imgPieza,
                [this, cambio = tecla.second] {
                    // The turn has to stop first: its next frame would be computed from desde_
                    // again and would wipe out what the key has just changed.
                    giro_->stop();
                    imgPieza->Cambiar(cambio);
                });
    const std::pair<Qt::Key, P> atajos[] = {{Qt::Key_0, P::Perspectiva},
                                            {Qt::Key_1, P::Alzado},
                                            {Qt::Key_2, P::Planta},
                                            {Qt::Key_3, P::Perfil}};
    for (const auto& [tecla, posicion] : atajos)
        connect(new QShortcut(tecla, this), &QShortcut::activated, this,
                [this, cual = posicion] { IrA(cual); });
    Teclado::CerrarConEscape(*this);
    Teclado::AyudaConF1(*this, {tr("Flechas: giran la pieza"), tr("+, -: la acercan y la alejan"),
                                tr("1, 2, 3: la giran hasta el alzado, la planta y el perfil; 0: "
                                   "hasta la posición inicial")});

    // Focus given to the window itself is passed on to the picture.
    setFocusProxy(imgPieza);
    imgPieza->setFocus();
    // The size hint comes from the layout, so it is asked for once all the controls are in, and
    // the fit to the screen then starts from that size.
    resize(sizeHint());
    Escala::AjustarAPantalla(*this);
}

// Pressed in the middle of a turn, a second position starts from the orientation reached so far,
// without a jump. The stop is needed for that: start() does nothing on a running animation, and
// the old clock would carry on with the new start and target.
void frmPieza3D::IrA(Vista3D::Posicion posicion) {
    giro_->stop();
    desde_ = imgPieza->vista().Actual();
    destino_ = posicion;
    // Both fields must be set before this, since the first frame may be delivered from within
    // start().
    giro_->start();
}
