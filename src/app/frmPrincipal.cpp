/*
 * Shows the main menu as a fixed-size window and opens the program's other windows from it. The
 * constructor turns the entries it is handed into buttons held by option number and wires their
 * clicks to Elegir, which closes the menu, brings an open window forward or makes a new one
 * through the entry's crear. Abierta tells the last two cases apart with the guarded pointers in
 * abiertas_. The choice of language runs beside this: it moves the mark kept in idioma_ and emits
 * a signal, leaving the session's language as it is.
 */
#include "app/frmPrincipal.h"

#include "base/Idioma.h"
#include "base/Nombres.h"
#include "base/Twips.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

// A small cube in isometric view, the emblem of the identification panel.
QPixmap Emblema(int lado) {
    QPixmap imagen(lado, lado);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is a hexagon of radius r whose centre is the corner the three faces share; 0.87
    // approximates the sine of 60 degrees. With lado 100, c is 50, r 45 and h 22.5, so arriba is
    // (50, 5) and izq (10.85, 27.5).
    const double c = lado / 2.0, r = lado * 0.45, h = r / 2;
    const QPointF arriba(c, c - r), izq(c - r * 0.87, c - h), der(c + r * 0.87, c - h),
        centro(c, c), abajo(c, c + r), izqAbajo(c - r * 0.87, c + h), derAbajo(c + r * 0.87, c + h);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(230, 230, 230));
    p.drawPolygon(QPolygonF({arriba, der, centro, izq}));
    p.setBrush(QColor(170, 170, 170));
    p.drawPolygon(QPolygonF({izq, centro, abajo, izqAbajo}));
    p.setBrush(QColor(120, 120, 120));
    p.drawPolygon(QPolygonF({centro, der, derAbajo, abajo}));
    return imagen;
}

// An open door with an arrow leaving through it, the picture of "SALIR".
QPixmap Puerta(int lado) {
    QPixmap imagen(lado, lado);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(lado * 0.15, lado * 0.1, lado * 0.4, lado * 0.8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double y = lado * 0.5;
    // The shaft starts at 0.45 of the side, inside the door, which spans 0.15 to 0.55, so the
    // arrow seems to come out of it.
    p.drawLine(QPointF(lado * 0.45, y), QPointF(lado * 0.9, y));
    p.drawLine(QPointF(lado * 0.75, y - lado * 0.15), QPointF(lado * 0.9, y));
    p.drawLine(QPointF(lado * 0.75, y + lado * 0.15), QPointF(lado * 0.9, y));
    return imagen;
}

} // namespace

frmPrincipal::frmPrincipal(std::map<OpcionMenu, EntradaMenu> entradas, bool modoProfesor,
                           QWidget* padre)
    : QWidget(padre), entradas_(std::move(entradas)), idioma_(Idioma::EnUso()) {
    setWindowTitle(Nombres::Programa);
    setFixedSize(Twips::Tamano(11460, 5850));
    // Qt::Window keeps this a window of its own even with a parent. Setting flags hides a widget
    // already on screen, so it is done here, before the menu is shown.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    for (const auto& [opcion, entrada] : entradas_) {
        auto* boton = new QPushButton(tr(entrada.texto), this);
        boton->setGeometry(
            Twips::Rect(entrada.izquierda, entrada.arriba, entrada.ancho, entrada.alto));
        boton->setAccessibleDescription(tr(entrada.descripcion));
        // A child hidden explicitly stays hidden when its parent is shown, so the button can exist
        // and fill its place in btnEntradas without appearing.
        if (entrada.soloProfesor && !modoProfesor)
            boton->hide();
        // The option's value is the index, so values must stay within 0 to 6 unless the array
        // grows with them.
        btnEntradas[static_cast<std::size_t>(opcion)] = boton;
    }
    auto* salir = new QToolButton(this);
    salir->setText(tr("SALIR"));
    salir->setIcon(QIcon(Puerta(40)));
    salir->setIconSize(QSize(40, 40));
    salir->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    salir->setGeometry(Twips::Rect(7200, 4440, 4095, 1095));
    salir->setAccessibleDescription(tr("Cerrar el programa"));
    btnEntradas[static_cast<std::size_t>(OpcionMenu::Salir)] = salir;
    for (std::size_t i = 0; i < btnEntradas.size(); ++i) {
        // An option that is not among the entries leaves its place null. The others are named by
        // index, so Escalas becomes "Command1(5)".
        if (!btnEntradas[i])
            continue;
        btnEntradas[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        connect(btnEntradas[i], &QAbstractButton::clicked, this,
                [this, i] { Elegir(static_cast<OpcionMenu>(i)); });
    }

    auto* fraMenu = new QFrame(this);
    fraMenu->setObjectName(QStringLiteral("Frame1"));
    fraMenu->setFrameShape(QFrame::NoFrame);
    // It ends below its texts: an entry of the teacher edition stands under it.
    fraMenu->setGeometry(Twips::Rect(240, 360, 6615, 4560));
    auto* imgEmblema = new QLabel(fraMenu);
    imgEmblema->setObjectName(QStringLiteral("Image2"));
    imgEmblema->setGeometry(Twips::Rect(3000, 840, 480, 480));
    imgEmblema->setPixmap(Emblema(Twips::APixeles(480)));
    imgEmblema->setAccessibleName(tr("Emblema del programa: un cubo en perspectiva isométrica"));

    struct Rotulo {
        QString texto;
        int arriba;
        int alto;
    };
    // Positions are twips inside fraMenu, not the window. The last label ends at 4200 + 255 =
    // 4455, within the frame's 4560; a lower one would be cut off unless the frame grows.
    const std::array<Rotulo, 7> rotulos = {{
        {tr("DIBUJO TÉCNICO"), 1560, 375},
        {Nombres::Programa, 2160, 255},
        {tr("Vistas y perspectivas para Educación Secundaria"), 2640, 255},
        {tr("Sistema diédrico, perspectiva isométrica y caballera"), 3000, 255},
        {tr("Versión 1.0"), 3360, 255},
        {tr("Software libre con licencia MIT"), 3720, 255},
        {tr("Proyecto KALDOVIA"), 4200, 255},
    }};
    std::array<QLabel*, rotulos.size()> lblRotulos{};
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
        lblRotulos[i] = new QLabel(rotulos[i].texto, fraMenu);
        lblRotulos[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        lblRotulos[i]->setAlignment(Qt::AlignCenter);
        lblRotulos[i]->setGeometry(Twips::Rect(240, rotulos[i].arriba, 6015, rotulos[i].alto));
    }
    QFont cabecera = lblRotulos[0]->font();
    cabecera.setPointSizeF(13.5);
    cabecera.setUnderline(true);
    lblRotulos[0]->setFont(cabecera);
    // The heading and the footer are picked by index, 0 and 6, so adding or moving a row in
    // rotulos means changing these too.
    QFont pie = lblRotulos[6]->font();
    pie.setPointSizeF(8.25);
    pie.setBold(true);
    lblRotulos[6]->setFont(pie);

    // Keyboards without a menu key open the context menu so, as desktops do.
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { OfrecerIdiomas(mapToGlobal(rect().center())); });

    // The menu stays open on Escape, so nobody leaves the program by chance.
    Teclado::AyudaConF1(*this, {tr("Menú, Mayús+F10: elegir el idioma")}, false);
    Escala::AjustarAPantalla(*this);
}

QWidget* frmPrincipal::Abierta(OpcionMenu opcion) const {
    const auto abierta = abiertas_.find(opcion);
    // The key stays in the map after its window has gone, but the QPointer then reads null, so a
    // closed window counts as not open.
    return abierta == abiertas_.end() ? nullptr : abierta->second.data();
}

void frmPrincipal::Elegir(OpcionMenu opcion) {
    if (opcion == OpcionMenu::Salir) {
        close();
        return;
    }
    const auto entrada = entradas_.find(opcion);
    if (entrada == entradas_.end() || !entrada->second.crear)
        return;
    if (QWidget* abierta = Abierta(opcion)) {
        abierta->raise();
        abierta->activateWindow();
        return;
    }
    // Each window lives only while it is open, so every opening starts from its designed state.
    QWidget* ventana = entrada->second.crear();
    // Closing the window deletes it, so crear must return a new heap object each time, and never
    // null, as it is used at once.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    if (entrada->second.modal)
        ventana->setWindowModality(Qt::ApplicationModal);
    // Replaces the null pointer left by an earlier window of the same option, if there was one.
    abiertas_[opcion] = ventana;
    ventana->show();
}

void frmPrincipal::contextMenuEvent(QContextMenuEvent* suceso) {
    OfrecerIdiomas(suceso->globalPos());
}

void frmPrincipal::OfrecerIdiomas(QPoint sitio) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuIdioma"));
    menu.addAction(tr("Idioma (al volver a abrir el programa):"))->setEnabled(false);
    auto* idiomas = new QActionGroup(&menu);
    for (const QString& codigo : Idioma::Codigos) {
        QAction* accion = menu.addAction(Idioma::NombrePropio(codigo));
        // The action carries its code as its object name, so the choice is read back from that and
        // not from the caption shown.
        accion->setObjectName(codigo);
        accion->setCheckable(true);
        accion->setChecked(codigo == idioma_);
        idiomas->addAction(accion);
    }
    // Waits until the menu closes. The title line is disabled, so the result is one of the
    // languages, or null when the user dismisses the menu.
    const QAction* elegida = menu.exec(sitio);
    if (!elegida)
        return;
    idioma_ = elegida->objectName();
    emit IdiomaElegido(idioma_);
}
