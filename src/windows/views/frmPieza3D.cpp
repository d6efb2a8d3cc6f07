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
#include <functional>

frmPieza3D* frmPieza3D::Abrir(const Bloque& bloque, QWidget* padre) {
    auto* ventana = new frmPieza3D(bloque, padre);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    return ventana;
}

frmPieza3D::frmPieza3D(const Bloque& bloque, QWidget* padre) : QWidget(padre, Qt::Window) {
    setWindowTitle(Nombres::Pieza3D());
    imgPieza = new ImagenPieza3D(bloque, this);
    btnInicial = new QPushButton(tr("Posición inicial"), this);
    btnInicial->setAccessibleDescription(tr("Vuelve a ver la pieza como en la perspectiva del "
                                            "ejercicio"));
    btnInicial->setAutoDefault(false);
    chkOcultas = new QCheckBox(tr("Ver aristas ocultas"), this);
    imgPieza->setObjectName(QStringLiteral("imgPieza"));
    btnInicial->setObjectName(QStringLiteral("btnInicial"));
    chkOcultas->setObjectName(QStringLiteral("chkOcultas"));

    auto* mandos = new QHBoxLayout;
    mandos->addWidget(btnInicial);
    mandos->addWidget(chkOcultas);
    mandos->addStretch();
    auto* columna = new QVBoxLayout(this);
    const int margen = Twips::APixeles(Twips::Margen);
    columna->setContentsMargins(margen, margen, margen, margen);
    columna->setSpacing(margen);
    columna->addWidget(imgPieza, 1);
    columna->addLayout(mandos);

    connect(btnInicial, &QPushButton::clicked, this,
            [this] { imgPieza->Cambiar([](Vista3D& v) { v.PosicionInicial(); }); });
    connect(chkOcultas, &QCheckBox::toggled, imgPieza, &ImagenPieza3D::VerOcultas);
    // The keys act wherever the focus is in the window.
    const std::pair<QKeySequence, std::function<void(Vista3D&)>> teclas[] = {
        {Qt::Key_Left, [](Vista3D& v) { v.Girar(-Paso); }},
        {Qt::Key_Right, [](Vista3D& v) { v.Girar(Paso); }},
        {Qt::Key_Up, [](Vista3D& v) { v.Inclinar(Paso); }},
        {Qt::Key_Down, [](Vista3D& v) { v.Inclinar(-Paso); }},
        {Qt::Key_Plus, [](Vista3D& v) { v.Acercar(1); }},
        {Qt::Key_Minus, [](Vista3D& v) { v.Acercar(-1); }}};
    for (const auto& tecla : teclas)
        connect(new QShortcut(tecla.first, this), &QShortcut::activated, imgPieza,
                [this, cambio = tecla.second] { imgPieza->Cambiar(cambio); });
    Teclado::CerrarConEscape(*this);
    Teclado::AyudaConF1(*this, {tr("Flechas: giran la pieza"), tr("+, -: la acercan y la alejan")});

    setFocusProxy(imgPieza);
    imgPieza->setFocus();
    resize(sizeHint());
    Escala::AjustarAPantalla(*this);
}
