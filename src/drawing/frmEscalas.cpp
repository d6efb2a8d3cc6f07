/*
 * Adds to the drawing window a second picture, which shows the board's lines at a scale picked
 * from a row of buttons or typed in a box. Both ways meet in DibujarEscalado, which has the lines
 * turned into orders, and MostrarPlano plays them on Picture2; the grid and Command2 use that same
 * last step. The layout uses Picture2 and both labels, so the constructor creates them before it
 * calls Form_Load.
 */
#include "drawing/frmEscalas.h"

#include "drawing/Escalado.h"
#include "drawing/MensajesDibujo.h"
#include "drawing/Reproducir.h"
#include "toolkit/Controles.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Lienzo.h"
#include "toolkit/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

frmEscalas::frmEscalas(Dialogos& dialogos, const QString& carpetaBase, QWidget* padre)
    : VentanaDibujo(dialogos, carpetaBase,
                    {.titulo = Titulo,
                     .tamano = {10950, 7740},
                     .picture1 = {120, 2160, 4095, 4815},
                     .altoLimpiar = 615,
                     .ficherosIconos = true},
                    padre) {
    Picture2 = new Lienzo(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // This is the designed place; DisponerImagenes later keeps only its y and works out the x and
    // the size from the window.
    Picture2->setGeometry(Twips::Rect(4320, 2160, 4095, 4815));
    // The roles are taken from the board, so both pictures draw with the same palette entries.
    Picture2->setBackgroundRole(Picture1->backgroundRole());
    Picture2->setForegroundRole(Picture1->foregroundRole());

    // The labels belong to this window through their Qt parent, so nothing here deletes them. Of
    // the place given, the layout later keeps only the height.
    auto centrada = [this](const QString& texto, const char* nombre, const QRect& lugar) {
        auto* etiqueta = new QLabel(texto, this);
        etiqueta->setObjectName(QString::fromLatin1(nombre));
        etiqueta->setGeometry(lugar);
        etiqueta->setAlignment(Qt::AlignCenter);
        return etiqueta;
    };
    lblRealidad =
        centrada(QStringLiteral("Realidad"), "lblRealidad", Twips::Rect(120, 7080, 4095, 255));
    lblPlano = centrada(QStringLiteral("Plano"), "lblPlano", Twips::Rect(4320, 7080, 4095, 255));

    frameEscalas = new QGroupBox(QStringLiteral("Escalas:"), this);
    frameEscalas->setObjectName(QStringLiteral("frameEscalas"));
    frameEscalas->setGeometry(Twips::Rect(120, 1320, 9015, 735));
    // The caption stands in the frame's top edge, as the designed frame has it, so the scale
    // buttons at their designed places lie inside the frame, not across its edge.
    frameEscalas->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"));
    for (int i = 0; i < static_cast<int>(Command3.size()); ++i) {
        const Escalado::BotonEscala& escala = Escalado::Botones[static_cast<std::size_t>(i)];
        // Buttons are 840 twips apart but 855 wide, so neighbours share 15: the first spans 120 to
        // 975 and the second starts at 960. The seventh ends at 6015, short of lblEscala at 6480.
        Command3[i] = Boton(QString::fromUtf16(escala.texto), frameEscalas,
                            Twips::Rect(120 + 840 * i, 240, 855, 375));
        Command3[i]->setObjectName(QStringLiteral("Command3(%1)").arg(i));
        // Each handler holds its own copy of the scale, so it does not depend on the loop's
        // variables once the loop is over.
        connect(Command3[i], &QPushButton::clicked, this,
                [this, valor = escala.escala] { DibujarEscalado(valor); });
    }
    lblEscala = new QLabel(QStringLiteral("Escala:"), frameEscalas);
    lblEscala->setObjectName(QStringLiteral("lblEscala"));
    lblEscala->setGeometry(Twips::Rect(6480, 240, 615, 255));
    txtEscala = new QLineEdit(frameEscalas);
    txtEscala->setObjectName(QStringLiteral("txtEscala"));
    txtEscala->setGeometry(Twips::Rect(7200, 240, 735, 285));
    txtEscala->setAlignment(Qt::AlignCenter);
    Command1 = Boton(QStringLiteral("Escalar"), frameEscalas, Twips::Rect(7920, 240, 975, 285));
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Command2 = Boton(QStringLiteral("Command2"), Frame1, Twips::Rect(4920, 960, 1095, 195));
    Command2->setObjectName(QStringLiteral("Command2"));
    // The designed button is very low; its caption is set small enough to be read.
    QFont letra = Command2->font();
    // The minimum only ever shrinks the type: 9 points become 6.5, while 6 stay 6.
    letra.setPointSizeF(std::min(letra.pointSizeF(), 6.5));
    Command2->setFont(letra);
    connect(Command2, &QPushButton::clicked, this,
            [this] { MostrarPlano(Escalado::BorrarPlano()); });

    Form_Load();
    Picture2->GrosorPluma(1);
    txtEscala->clear();
}

void frmEscalas::btnCuadricula_Click() {
    VentanaDibujo::btnCuadricula_Click();
    MostrarPlano(Escalado::DibujarCuadriculaPlano());
}

// Two equal square pictures side by side, sized by the window's width, each labelled below.
void frmEscalas::DisponerImagenes() {
    const int margen = Twips::APixeles(120);
    // With Picture1 at x = 8, the file column at 616 and a margin of 8, the side is (616 - 8 - 8)
    // / 2 - 8 = 292. Picture2 then starts at 308 and ends at 600, 16 before the column. A window
    // too narrow for this gives 0 and not a negative side.
    const int lado = std::max(0, (Frame2->x() - Picture1->x() - margen) / 2 - margen);
    Picture1->resize(lado, lado);
    Picture2->setGeometry(Picture1->x() + lado + margen, Picture2->y(), lado, lado);
    EscalarTablero();
    // Both directions span AnchoTablero because the picture is square; this keeps a unit as tall
    // as it is wide, which Recorte relies on.
    Picture2->FijarEscala(QRectF(0, 0, AnchoTablero, AnchoTablero));
    for (const auto& [imagen, rotulo] :
         {std::pair{Picture1, lblRealidad}, std::pair{Picture2, lblPlano}})
        rotulo->setGeometry(imagen->x(), imagen->y() + imagen->height() + margen, imagen->width(),
                            rotulo->height());
}

void frmEscalas::Command1_Click() {
    const Escalado::FactorEscrito factor = Escalado::LeerEscala(txtEscala->text());
    // The text goes back into the box before the factor is checked, so the user sees it as it was
    // read even when the message follows.
    if (factor.texto != txtEscala->text())
        txtEscala->setText(factor.texto);
    // This asks whether there is a factor, not what it is worth. Without one the plano is left as
    // it stands.
    if (!factor.escala) {
        dialogos_.Mensaje(Titulo, MensajesDibujo::EscalaNoValida);
        return;
    }
    DibujarEscalado(*factor.escala);
}

// Only the board's lines are handed over, so its circles do not appear on the plano.
void frmEscalas::DibujarEscalado(double escala) {
    MostrarPlano(Escalado::DibujarEscalado(tablero().Lineas(), escala));
}

void frmEscalas::MostrarPlano(const Ordenes& ordenes) {
    Reproducir(ordenes, *Picture2);
}
