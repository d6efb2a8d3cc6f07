/*
 * Turns a live window into a flat description, carries it as one line of JSON and rebuilds it from
 * stock Qt widgets. Describir walks the widget tree depth first, so a container is stored ahead of
 * its children, and Construir relies on that order to find a parent already made. Codificar and
 * Decodificar sit between the two and must agree on every key. Clase decides which Qt class stands
 * in for a control, and Crear branches on that stored name. Pictures go through Pixeles on the way
 * out and Imagen on the way back.
 */
#include "comun/Desnudo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cstring>

namespace Desnudo {

namespace {

// The Qt classes a copy is made of, and the containers among them, whose children are copied.
constexpr std::array<const char*, 10> ClasesQt = {
    "QPushButton", "QToolButton", "QCheckBox", "QRadioButton", "QLabel",
    "QComboBox",   "QLineEdit",   "QGroupBox", "QFrame",       "QWidget"};

// Takes the class of the copy, not of the original. Children of the other classes are left out,
// since a combo box or a button makes its own inner parts when Crear builds it.
bool EsContenedor(const QString& clase) {
    return clase == u"QWidget" || clase == u"QFrame" || clase == u"QGroupBox";
}

// The program's drawn stand-ins for a rectangle and a line are frames in Qt; any other class of
// its own is copied as the nearest Qt class it is made from, and a drawing in a type of its own
// as a label.
Control Clase(const QWidget& w) {
    Control c;
    const QString nombre = QString::fromLatin1(w.metaObject()->className());
    if (nombre == u"RectanguloControl") {
        c.clase = QStringLiteral("QFrame");
        c.forma = QFrame::Box | QFrame::Plain;
        return c;
    }
    if (nombre == u"LineaControl") {
        c.clase = QStringLiteral("QFrame");
        // The longer side gives the direction: 200 by 2 is a horizontal line, 2 by 200 a vertical
        // one, and a square counts as horizontal.
        c.forma = (w.width() >= w.height() ? QFrame::HLine : QFrame::VLine) | QFrame::Plain;
        return c;
    }
    // Climbs from the widget's own class towards its bases and stops at the first listed name, so
    // a class derived from QLabel is found as QLabel before the climb reaches QFrame or QWidget.
    for (const QMetaObject* m = w.metaObject(); m; m = m->superClass())
        for (const char* qt : ClasesQt)
            if (std::strcmp(m->className(), qt) == 0) {
                c.clase = QString::fromLatin1(qt);
                // A widget of its own with a type of its own draws text in it, as the letter of
                // the arrow "A" does: a label draws a letter in that type, since loading a type
                // at a new size costs more than any drawing in it.
                if (m == &QWidget::staticMetaObject && m != w.metaObject() &&
                    w.testAttribute(Qt::WA_SetFont)) {
                    c.clase = QStringLiteral("QLabel");
                    c.texto = QStringLiteral("A");
                }
                // QLabel is itself a QFrame, so labels keep their frame too; for classes that are
                // not frames the value stays 0.
                if (const auto* marco = qobject_cast<const QFrame*>(&w))
                    c.forma = marco->frameShape() | marco->frameShadow();
                return c;
            }
    c.clase = QStringLiteral("QWidget");
    return c;
}

// The picture's own width, then its pixels as they lie in memory, which Qt takes back without an
// image reader: the first image read loads and asks every image plugin, and the program paints
// its pictures, so its copy must not pay for that where the program does not.
QByteArray Pixeles(const QPixmap& imagen) {
    // The fixed format gives four bytes a pixel and rows without padding, which lets Imagen work
    // out the height from the length alone. A picture of 2 by 3 is 4 bytes of width followed by 24
    // of pixels.
    const QImage pixeles = imagen.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qint32 ancho = pixeles.width();
    // Compressed, as a picture file would be, so that a window's pictures fit in an argument.
    return qCompress(
        QByteArray(reinterpret_cast<const char*>(&ancho), sizeof ancho) +
        QByteArray(reinterpret_cast<const char*>(pixeles.constBits()), pixeles.sizeInBytes()));
}

// Appends the visible children of one container and then, right after each container among them,
// its own children. `indice` is the container's place in `controles`, -1 for the window itself.
void DescribirHijos(const QWidget& contenedor, int indice, std::vector<Control>& controles) {
    for (const QObject* objeto : contenedor.children()) {
        const auto* w = qobject_cast<const QWidget*>(objeto);
        // A child that is a window of its own, such as a dialog owned by this one, is not drawn
        // inside it. A hidden container takes its whole subtree out of the copy.
        if (!w || w->isWindow() || w->isHidden())
            continue;
        Control c = Clase(*w);
        c.padre = indice;
        // Relative to the parent widget, which is the one `padre` points to, so the numbers can be
        // used unchanged in the copy.
        c.lugar = w->geometry();
        c.relleno = w->autoFillBackground();
        c.habilitado = w->isEnabled();
        // The attribute is set only for a font given to this widget; an inherited one leaves the
        // field empty and the copy inherits in its turn. The palette below follows the same rule.
        if (w->testAttribute(Qt::WA_SetFont))
            c.fuente = w->font().toString();
        if (w->testAttribute(Qt::WA_SetPalette)) {
            c.fondo = w->palette().color(QPalette::Window);
            c.letra = w->palette().color(QPalette::WindowText);
        }
        // These branches look at the live widget, not at the class chosen for its copy, so a field
        // may be filled that Crear does not use for that class.
        if (const auto* boton = qobject_cast<const QAbstractButton*>(w)) {
            c.texto = boton->text();
            c.marcada = boton->isChecked();
            // Without an icon `imagen` keeps its default invalid size, which is how Crear knows
            // there is no picture.
            if (!boton->icon().isNull()) {
                c.imagen = boton->iconSize();
                c.pixeles = Pixeles(boton->icon().pixmap(c.imagen));
            }
            if (const auto* herramienta = qobject_cast<const QToolButton*>(w))
                c.estiloBoton = herramienta->toolButtonStyle();
        } else if (const auto* rotulo = qobject_cast<const QLabel*>(w)) {
            c.texto = rotulo->text();
            c.alineacion = static_cast<int>(rotulo->alignment());
            if (const QPixmap imagen = rotulo->pixmap(); !imagen.isNull()) {
                c.imagen = imagen.deviceIndependentSize().toSize();
                c.pixeles = Pixeles(imagen);
            }
        } else if (const auto* lista = qobject_cast<const QComboBox*>(w)) {
            c.editable = lista->isEditable();
            c.texto = lista->currentText();
            for (int i = 0; i < lista->count(); ++i)
                c.elementos << lista->itemText(i);
        } else if (const auto* caja = qobject_cast<const QLineEdit*>(w)) {
            c.texto = caja->text();
        } else if (const auto* grupo = qobject_cast<const QGroupBox*>(w)) {
            c.texto = grupo->title();
        }
        // The index this control is about to get, taken before the push and handed to its children
        // as their `padre`.
        const int propio = static_cast<int>(controles.size());
        // Read before the move below, which leaves `c.clase` unspecified.
        const bool contenedorQt = EsContenedor(c.clase);
        controles.push_back(std::move(c));
        if (contenedorQt)
            DescribirHijos(*w, propio, controles);
    }
}

// An invalid colour means the control has none of its own; it travels as empty text, which QColor
// reads back as invalid. The alpha is kept.
QString Color(const QColor& color) {
    return color.isValid() ? color.name(QColor::HexArgb) : QString();
}

QJsonArray Rect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// Reads the order x, y, width, height written by the overload above. Absent elements count as 0.
QRect Rect(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    return {a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()};
}

// Reverses Pixeles. Data that is absent or does not fit gives a grey picture of the recorded size
// instead.
QPixmap Imagen(const Control& c) {
    const QByteArray pixeles = qUncompress(c.pixeles);
    qint32 ancho = 0;
    if (pixeles.size() > qsizetype(sizeof ancho))
        std::memcpy(&ancho, pixeles.constData(), sizeof ancho);
    const qsizetype bytes = pixeles.size() - qsizetype(sizeof ancho);
    // The width is tested first, so the remainder is never taken by zero. The pixels must fill
    // whole rows: with width 2, 24 bytes make 24 / 8 = 3 rows, while 20 bytes leave 4 over and
    // give the grey picture.
    if (ancho <= 0 || bytes % (4 * ancho) != 0) {
        QPixmap gris(c.imagen);
        gris.fill(Qt::gray);
        return gris;
    }
    QImage imagen(ancho, static_cast<int>(bytes / (4 * ancho)),
                  QImage::Format_ARGB32_Premultiplied);
    // One copy serves for all rows because 32-bit rows have no padding on either side.
    std::memcpy(imagen.bits(), pixeles.constData() + sizeof ancho, static_cast<std::size_t>(bytes));
    return QPixmap::fromImage(imagen);
}

// Builds one control inside `padre`, which owns it. Nothing is shown here: the controls appear
// together with their window.
QWidget* Crear(const Control& c, QWidget* padre) {
    const QString& k = c.clase;
    QWidget* w = nullptr;
    if (k == u"QPushButton" || k == u"QToolButton" || k == u"QCheckBox" || k == u"QRadioButton") {
        QAbstractButton* boton = nullptr;
        if (k == u"QPushButton") {
            boton = new QPushButton(padre);
        } else if (k == u"QToolButton") {
            auto* herramienta = new QToolButton(padre);
            herramienta->setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(c.estiloBoton));
            boton = herramienta;
        } else if (k == u"QCheckBox") {
            boton = new QCheckBox(padre);
        } else {
            boton = new QRadioButton(padre);
        }
        boton->setText(c.texto);
        // A button that is not checkable ignores setChecked(), and push and tool buttons start
        // that way, so checkable has to come first.
        if (c.marcada) {
            boton->setCheckable(true);
            boton->setChecked(true);
        }
        if (c.imagen.isValid()) {
            boton->setIcon(QIcon(Imagen(c)));
            boton->setIconSize(c.imagen);
        }
        w = boton;
    } else if (k == u"QLabel") {
        auto* rotulo = new QLabel(padre);
        rotulo->setFrameStyle(c.forma);
        rotulo->setAlignment(static_cast<Qt::Alignment>(c.alineacion));
        if (c.imagen.isValid())
            rotulo->setPixmap(Imagen(c));
        else
            rotulo->setText(c.texto);
        w = rotulo;
    } else if (k == u"QComboBox") {
        auto* lista = new QComboBox(padre);
        lista->setEditable(c.editable);
        lista->addItems(c.elementos);
        // After the items are added, because a list that is not editable can only select a text it
        // already holds.
        lista->setCurrentText(c.texto);
        w = lista;
    } else if (k == u"QLineEdit") {
        w = new QLineEdit(c.texto, padre);
    } else if (k == u"QGroupBox") {
        w = new QGroupBox(c.texto, padre);
    } else if (k == u"QFrame") {
        auto* marco = new QFrame(padre);
        marco->setFrameStyle(c.forma);
        w = marco;
    } else {
        w = new QWidget(padre);
    }
    w->setGeometry(c.lugar);
    w->setAutoFillBackground(c.relleno);
    w->setEnabled(c.habilitado);
    if (!c.fuente.isEmpty()) {
        QFont fuente;
        fuente.fromString(c.fuente);
        w->setFont(fuente);
    }
    if (c.fondo.isValid() || c.letra.isValid()) {
        // Starts from the palette the widget already has, so that only the recorded roles change.
        QPalette colores = w->palette();
        if (c.fondo.isValid())
            colores.setColor(QPalette::Window, c.fondo);
        if (c.letra.isValid())
            colores.setColor(QPalette::WindowText, c.letra);
        w->setPalette(colores);
    }
    return w;
}

} // namespace

Ventana Describir(const QWidget& ventana) {
    Ventana v;
    v.titulo = ventana.windowTitle();
    v.lugar = ventana.geometry();
    // Equal minimum and maximum sizes are what setFixedSize() leaves behind, and Construir calls
    // it again for such a window.
    v.fijo = ventana.minimumSize() == ventana.maximumSize();
    v.dialogo = qobject_cast<const QDialog*>(&ventana) != nullptr;
    v.banderas = static_cast<int>(ventana.windowFlags());
    v.estado = static_cast<int>(ventana.windowState());
    v.modalidad = static_cast<int>(ventana.windowModality());
    DescribirHijos(ventana, -1, v.controles);
    return v;
}

// Compact JSON escapes line breaks inside captions, so the result stays on one line, as the
// printed "descripcion" record needs. Pictures are binary and go as base64.
QString Codificar(const Ventana& v) {
    QJsonArray controles;
    for (const Control& c : v.controles) {
        QJsonObject o{{"k", c.clase},
                      {"p", c.padre},
                      {"g", Rect(c.lugar)},
                      {"t", c.texto},
                      {"f", c.fuente},
                      {"fo", Color(c.fondo)},
                      {"le", Color(c.letra)},
                      {"r", c.relleno},
                      {"h", c.habilitado},
                      {"m", c.marcada},
                      {"e", c.editable},
                      {"s", c.forma},
                      {"a", c.alineacion},
                      {"b", c.estiloBoton},
                      {"i", QJsonArray{c.imagen.width(), c.imagen.height()}},
                      {"px", QString::fromLatin1(c.pixeles.toBase64())},
                      {"l", QJsonArray::fromStringList(c.elementos)}};
        controles.append(o);
    }
    const QJsonObject o{{"t", v.titulo},    {"g", Rect(v.lugar)}, {"x", v.fijo},
                        {"d", v.dialogo},   {"b", v.banderas},    {"e", v.estado},
                        {"m", v.modalidad}, {"c", controles}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// A missing key reads as 0, false or empty, not as the default in the struct: without "h" a
// control would be disabled, and without "p" its parent would be control 0 instead of the window.
// A new field therefore needs its key in both functions. Text that is not a JSON object gives a
// window without controls.
Ventana Decodificar(const QString& texto) {
    const QJsonObject o = QJsonDocument::fromJson(texto.toUtf8()).object();
    Ventana v;
    v.titulo = o["t"].toString();
    v.lugar = Rect(o["g"]);
    v.fijo = o["x"].toBool();
    v.dialogo = o["d"].toBool();
    v.banderas = o["b"].toInt();
    v.estado = o["e"].toInt();
    v.modalidad = o["m"].toInt();
    for (const QJsonValue& valor : o["c"].toArray()) {
        const QJsonObject k = valor.toObject();
        Control c;
        c.clase = k["k"].toString();
        c.padre = k["p"].toInt();
        c.lugar = Rect(k["g"]);
        c.texto = k["t"].toString();
        c.fuente = k["f"].toString();
        c.fondo = QColor(k["fo"].toString());
        c.letra = QColor(k["le"].toString());
        c.relleno = k["r"].toBool();
        c.habilitado = k["h"].toBool();
        c.marcada = k["m"].toBool();
        c.editable = k["e"].toBool();
        c.forma = k["s"].toInt();
        c.alineacion = k["a"].toInt();
        c.estiloBoton = k["b"].toInt();
        const QJsonArray imagen = k["i"].toArray();
        c.imagen = QSize(imagen[0].toInt(), imagen[1].toInt());
        c.pixeles = QByteArray::fromBase64(k["px"].toString().toLatin1());
        for (const QJsonValue& e : k["l"].toArray())
            c.elementos << e.toString();
        v.controles.push_back(std::move(c));
    }
    return v;
}

QWidget* Construir(const Ventana& v, QWidget* padre) {
    QWidget* ventana = v.dialogo ? new QDialog(padre) : new QWidget(padre);
    // The flags carry the window type, which is what makes a plain QWidget with a parent a window
    // instead of a child drawn inside it.
    ventana->setWindowFlags(static_cast<Qt::WindowFlags>(v.banderas));
    ventana->setWindowTitle(v.titulo);
    if (v.fijo)
        ventana->setFixedSize(v.lugar.size());
    ventana->setGeometry(v.lugar);
    ventana->setWindowModality(static_cast<Qt::WindowModality>(v.modalidad));
    ventana->setWindowState(static_cast<Qt::WindowStates>(v.estado));
    std::vector<QWidget*> hechos;
    hechos.reserve(v.controles.size());
    // Parents come before children, so `hechos` already holds the container. With parents -1, 0,
    // -1 the second control goes inside the first and the third in the window; an index not yet
    // built makes at() throw.
    for (const Control& c : v.controles)
        hechos.push_back(Crear(c, c.padre < 0 ? ventana : hechos.at(std::size_t(c.padre))));
    return ventana;
}

// open() returns at once, unlike exec(), and makes the dialog window-modal while it is shown,
// whatever modality Construir set.
void Mostrar(QWidget& copia) {
    if (auto* dialogo = qobject_cast<QDialog*>(&copia))
        dialogo->open();
    else
        copia.show();
}

} // namespace Desnudo
