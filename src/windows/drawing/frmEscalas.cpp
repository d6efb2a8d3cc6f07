#include "windows/drawing/frmEscalas.h"

#include "base/Nombres.h"
#include "base/Twips.h"
#include "models/drawing/Escalado.h"
#include "models/drawing/Reproducir.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Lienzo.h"
#include "toolkit/TituloEnElBorde.h"
#include "windows/drawing/MensajesDibujo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

frmEscalas::frmEscalas(Dialogos& dialogos, const QString& carpetaBase, QWidget* padre)
    : VentanaDibujo(dialogos, carpetaBase,
                    {.titulo = Nombres::Escalas(),
                     .tamano = {10950, 7740},
                     .picture1 = {120, 2160, 4095, 4815},
                     .altoLimpiar = 615,
                     .ficherosIconos = true},
                    padre) {
    picPlano = CrearImagen("Picture2", {4320, 2160, 4095, 4815}, tr("Plano"));
    lblRealidad = Centrada(tr("Realidad"), "lblRealidad", this, Twips::Rect(120, 7080, 4095, 255));
    lblPlano = Centrada(tr("Plano"), "lblPlano", this, Twips::Rect(4320, 7080, 4095, 255));

    frameEscalas = new QGroupBox(tr("Escalas:"), this);
    frameEscalas->setObjectName(QStringLiteral("frameEscalas"));
    frameEscalas->setGeometry(Twips::Rect(120, 1320, 9015, 735));
    // The caption stands in the frame's top edge, as the designed frame has it, so the scale
    // buttons at their designed places lie inside the frame, not across its edge.
    TituloEnElBorde(*frameEscalas);
    for (int i = 0; i < static_cast<int>(Escalado::Botones.size()); ++i) {
        const Escalado::BotonEscala& escala = Escalado::Botones[static_cast<std::size_t>(i)];
        QPushButton* boton = Boton(QString::fromUtf16(escala.texto), frameEscalas,
                                   Twips::Rect(120 + 840 * i, 240, 855, 375));
        boton->setObjectName(QStringLiteral("Command3(%1)").arg(i));
        boton->setAccessibleDescription(
            tr("Dibuja en el plano las líneas del tablero a esta escala"));
        connect(boton, &QPushButton::clicked, this,
                [this, valor = escala.escala] { DibujarEscalado(valor); });
    }
    auto* lblEscala = new QLabel(tr("Escala:"), frameEscalas);
    lblEscala->setObjectName(QStringLiteral("lblEscala"));
    lblEscala->setGeometry(Twips::Rect(6480, 240, 615, 255));
    txtEscala = new QLineEdit(frameEscalas);
    txtEscala->setObjectName(QStringLiteral("txtEscala"));
    txtEscala->setGeometry(Twips::Rect(7200, 240, 735, 285));
    txtEscala->setAlignment(Qt::AlignCenter);
    txtEscala->setAccessibleName(lblEscala->text());
    txtEscala->setAccessibleDescription(tr("El factor de escala que usa Escalar"));
    QPushButton* escalar = Boton(tr("Escalar"), frameEscalas, Twips::Rect(7920, 240, 975, 285));
    escalar->setObjectName(QStringLiteral("Command1"));
    escalar->setAccessibleDescription(
        tr("Dibuja en el plano las líneas del tablero a la escala escrita"));
    connect(escalar, &QPushButton::clicked, this, [this] { Escalar(); });

    // Below "Borrar todo", which is shorter here to make room for it: clears the plano.
    QPushButton* borrarPlano =
        Boton(QStringLiteral("Command2"), &BarraHerramientas(), Twips::Rect(4920, 960, 1095, 195));
    borrarPlano->setObjectName(QStringLiteral("Command2"));
    // Its caption is the designed control's name, which says nothing of what it does.
    borrarPlano->setAccessibleName(tr("Borrar plano"));
    // The designed button is very low; its caption is set small enough to be read.
    QFont letra = borrarPlano->font();
    letra.setPointSizeF(std::min(letra.pointSizeF(), 6.5));
    borrarPlano->setFont(letra);
    connect(borrarPlano, &QPushButton::clicked, this,
            [this] { MostrarPlano(Escalado::BorrarPlano()); });

    Inicializar();
    picPlano->GrosorPluma(1);
    txtEscala->clear();
}

void frmEscalas::MostrarCuadricula() {
    VentanaDibujo::MostrarCuadricula();
    MostrarPlano(Escalado::DibujarCuadriculaPlano());
}

// Two equal square pictures side by side, sized by the window's width, each labelled below.
void frmEscalas::DisponerImagenes() {
    const int margen = Escala::Pixeles(*this, Twips::Margen);
    const int lado = std::max(0, SitioImagenes().width() / 2 - margen);
    Lienzo& picTablero = Imagen();
    picTablero.resize(lado, lado);
    picPlano->setGeometry(picTablero.x() + lado + margen, picPlano->y(), lado, lado);
    EscalarTablero();
    picPlano->FijarEscala(QRectF(0, 0, AnchoTablero, AnchoTablero));
    for (const auto& [imagen, rotulo] :
         {std::pair{&picTablero, lblRealidad}, std::pair{picPlano, lblPlano}})
        rotulo->setGeometry(imagen->x(), imagen->y() + imagen->height() + margen, imagen->width(),
                            rotulo->height());
}

// The scales frame reaches further right than the file column leaves room for at the designed
// size.
QSize frmEscalas::TamanoMinimo() const {
    return {AnchoHasta(*frameEscalas), height()};
}

void frmEscalas::Escalar() {
    const Escalado::FactorEscrito factor = Escalado::LeerEscala(txtEscala->text());
    if (factor.texto != txtEscala->text())
        txtEscala->setText(factor.texto);
    if (!factor.escala) {
        dialogos_.Mensaje(Titulo(), MensajesDibujo::EscalaNoValida());
        return;
    }
    DibujarEscalado(*factor.escala);
}

void frmEscalas::DibujarEscalado(double escala) {
    MostrarPlano(Escalado::DibujarEscalado(tablero().Lineas(), escala));
}

void frmEscalas::MostrarPlano(const Ordenes& ordenes) {
    Reproducir(ordenes, *picPlano);
}
