/*
 * Lets the keyboard and screen readers work a drawing surface made for the mouse. A transparent
 * widget lies over the surface and holds a list of places, and a CursorVistas says which one is
 * current. Arrows and Tab move that cursor, a click key calls the window's click function at the
 * place's middle, and Actualizar() then repaints the mark and announces what changed. A place has
 * one number, its index in the list, shared by the cursor, the state callback and the accessible
 * children, so the order of the list must not change once the grid is built.
 */
#include "windows/views/CursorRejilla.h"

#include "toolkit/Accesible.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <utility>

namespace {

// Keeps the order of the places, so an index of the cursor is also an index of the grid's list.
// The middle is also the point keyPressEvent() clicks.
std::vector<CursorVistas::Lugar> Medios(const std::vector<CursorRejilla::Lugar>& lugares) {
    std::vector<CursorVistas::Lugar> medios;
    medios.reserve(lugares.size());
    for (const CursorRejilla::Lugar& lugar : lugares)
        medios.push_back({(lugar.desde + lugar.hasta) / 2, lugar.vista});
    return medios;
}

// A place of the grid as assistive technology reads it: an item of the grid's list, named by
// its view, its number and what it holds, focused while the cursor stands on it.
class AccesibleLugar : public QAccessibleInterface {
public:
    AccesibleLugar(QAccessibleInterface* rejilla, int lugar) : rejilla_(rejilla), lugar_(lugar) {}

    bool isValid() const override { return rejilla_->isValid(); }
    // A place is no QObject of its own; its events are sent through the grid with the place's
    // number as child.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return rejilla_->window(); }
    QAccessibleInterface* parent() const override { return rejilla_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text que) const override {
        return que == QAccessible::Name ? Rejilla().NombreLugar(lugar_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // RectanguloLugar() answers in the grid's own coordinates, while assistive technology expects
    // those of the screen.
    QRect rect() const override {
        const CursorRejilla& rejilla = Rejilla();
        const QRect lugar = rejilla.RectanguloLugar(lugar_);
        return QRect(rejilla.mapToGlobal(lugar.topLeft()), lugar.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State estado;
        estado.focusable = true;
        // Both conditions are needed: the cursor keeps its place while the focus is elsewhere, and
        // no place may then claim it.
        estado.focused = Rejilla().hasFocus() && Rejilla().cursor().Actual() == lugar_;
        return estado;
    }

private:
    // The cast holds because these objects are made only by AccesibleRejilla, whose constructor
    // takes a CursorRejilla.
    const CursorRejilla& Rejilla() const {
        return *static_cast<const CursorRejilla*>(rejilla_->object());
    }

    QAccessibleInterface* rejilla_;
    const int lugar_;
};

// The grid is a list of its places, named by the cursor's view.
class AccesibleRejilla : public QAccessibleWidget {
public:
    // The ids start at zero, which means that the place's interface has not been made yet.
    explicit AccesibleRejilla(CursorRejilla* rejilla)
        : QAccessibleWidget(rejilla, QAccessible::List),
          lugares_(static_cast<std::size_t>(rejilla->cursor().Cantidad())) {}
    // The places point back to this object, so those already made must leave Qt's registry before
    // it goes.
    ~AccesibleRejilla() override {
        for (const QAccessible::Id id : lugares_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }
    // A copy would hold the same ids and delete the same interfaces a second time.
    AccesibleRejilla(const AccesibleRejilla&) = delete;
    AccesibleRejilla& operator=(const AccesibleRejilla&) = delete;

    QString text(QAccessible::Text que) const override {
        const auto* rejilla = static_cast<const CursorRejilla*>(widget());
        switch (que) {
        case QAccessible::Name:
            return rejilla->Nombre();
        case QAccessible::Value:
            return rejilla->Valor();
        default:
            return QAccessibleWidget::text(que);
        }
    }
    int childCount() const override { return static_cast<int>(lugares_.size()); }
    // Each place's interface is made when first asked for, and kept by Qt's registry, which
    // gives it the id the place keeps until the grid goes.
    QAccessibleInterface* child(int lugar) const override {
        if (lugar < 0 || lugar >= childCount())
            return nullptr;
        QAccessible::Id& id = lugares_[static_cast<std::size_t>(lugar)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new AccesibleLugar(const_cast<AccesibleRejilla*>(this), lugar));
        return QAccessible::accessibleInterface(id);
    }
    // Looks only among the interfaces already made, so a search creates none; a stranger gives -1.
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        for (std::size_t i = 0; i < lugares_.size(); ++i)
            if (lugares_[i] && QAccessible::accessibleInterface(lugares_[i]) == hijo)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override {
        const auto* rejilla = static_cast<const CursorRejilla*>(widget());
        return rejilla->hasFocus() ? child(rejilla->cursor().Actual()) : nullptr;
    }

private:
    // Mutable because child() is const in Qt's interface and yet fills in the ids on demand.
    mutable std::vector<QAccessible::Id> lugares_;
};

QString Estilo(EstiloLinea estilo) {
    switch (estilo) {
    case EstiloLinea::Transparente:
        return CursorRejilla::tr("auxiliar oculta");
    case EstiloLinea::Continua:
        return CursorRejilla::tr("continua");
    case EstiloLinea::Discontinua:
        return CursorRejilla::tr("discontinua");
    case EstiloLinea::Punteada:
        return CursorRejilla::tr("auxiliar de puntos");
    }
    return {};
}

} // namespace

// The cursor is built from the member, not from the parameter, which has been moved from by then;
// lugares_ must therefore be initialised before cursor_.
CursorRejilla::CursorRejilla(std::vector<Lugar> lugares, int holgura, Pasos pasos, QWidget* padre)
    : QWidget(padre), lugares_(std::move(lugares)), holgura_(holgura), pasos_(std::move(pasos)),
      cursor_(Medios(lugares_)) {
    Accesible::Registrar<CursorRejilla, AccesibleRejilla>();
    // Mouse presses go through to the surface beneath, although the grid covers it whole.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Focus comes by Tab and not by a click, so drawing with the mouse does not bring up the
    // cursor.
    setFocusPolicy(Qt::TabFocus);
    // Takes the parent's size at this moment, so a parent is required and should already have its
    // size.
    setGeometry(padre->rect());
}

// The two callbacks keep a reference to `segmentos` and read it at each call, so the descriptions
// follow the drawing; the segments must outlive the grid. One place is made for each segment, in
// order, which lets a place's number serve as the segment's position.
CursorRejilla* CursorRejilla::SobreSegmentos(const Segmentos& segmentos,
                                             std::function<void(QPointF)> clic, QWidget* padre) {
    std::vector<Lugar> lugares;
    for (int posicion = 0; posicion < Segmentos::Total; ++posicion) {
        const Segmento& s = segmentos.Todos()[posicion];
        lugares.push_back({s.desde, s.hasta, Segmentos::Grupo(posicion)});
    }
    const auto estado = [&segmentos](int lugar) { return Estilo(segmentos.Todos()[lugar].estilo); };
    const auto resumen = [&segmentos](Grupo vista) {
        int dibujados = 0;
        for (int posicion = 0; posicion < Segmentos::Total; ++posicion) {
            const EstiloLinea estilo = segmentos.Todos()[posicion].estilo;
            // Adds one for a segment of this view that is continuous or dashed; auxiliary lines,
            // hidden or dotted, do not count. Three continuous, one dashed and two dotted give 4.
            dibujados += Segmentos::Grupo(posicion) == vista &&
                         (estilo == EstiloLinea::Continua || estilo == EstiloLinea::Discontinua);
        }
        return tr("segmentos dibujados: %1").arg(dibujados);
    };
    return new CursorRejilla(std::move(lugares), 5,
                             {std::move(clic), tr("Segmento"), estado, resumen}, padre);
}

QString CursorRejilla::NombreVista(Grupo vista) {
    switch (vista) {
    case Grupo::Alzado:
        return tr("Alzado");
    case Grupo::Planta:
        return tr("Planta");
    case Grupo::Perfil:
        return tr("Perfil");
    case Grupo::Perspectiva:
        return tr("Perspectiva");
    }
    return {};
}

// Without a text from Distinguir() the view's name stands alone.
QString CursorRejilla::Nombre() const {
    const QString vista = NombreVista(cursor_.Vista());
    return queEs_.isEmpty() ? vista : NombreCompuesto(vista, queEs_);
}

void CursorRejilla::Distinguir(const QString& queEs) {
    queEs_ = queEs;
}

QString CursorRejilla::NombreCompuesto(const QString& primero, const QString& segundo) {
    //: Two parts of what a screen reader reads, as "Alzado, Segmento 3 de 24".
    return tr("%1, %2").arg(primero, segundo);
}

// The order within the view counts from zero, hence the + 1: order 2 among 24 segments reads
// "Segmento 3 de 24", followed by ": continua" if that is its state. An empty state adds no colon.
QString CursorRejilla::DescribirLugar(int lugar) const {
    QString texto = tr("%1 %2 de %3")
                        .arg(pasos_.nombreLugar)
                        .arg(cursor_.OrdenEnVista(lugar) + 1)
                        .arg(cursor_.CantidadEnVista(cursor_.VistaDe(lugar)));
    const QString estado = pasos_.estado(lugar);
    return estado.isEmpty() ? texto : texto + QStringLiteral(": ") + estado;
}

// Joins the current place with the summary of its view, as in "Segmento 3 de 24: continua.
// segmentos dibujados: 4".
QString CursorRejilla::Valor() const {
    return DescribirLugar(cursor_.Actual()) + QStringLiteral(". ") +
           pasos_.resumen(cursor_.Vista());
}

QString CursorRejilla::NombreLugar(int lugar) const {
    return NombreCompuesto(NombreVista(cursor_.VistaDe(lugar)), DescribirLugar(lugar));
}

// Subtracting pos() gives coordinates relative to the grid. A segment may run leftwards or
// upwards, so the rectangle is normalised before it is widened; with a margin of 5, a horizontal
// segment gets a box 11 high instead of 1. A number out of range throws, through at().
QRect CursorRejilla::RectanguloLugar(int lugar) const {
    const Lugar& l = lugares_.at(static_cast<std::size_t>(lugar));
    const QPoint origen = pos();
    return QRect(Escala::Punto(*this, l.desde) - origen, Escala::Punto(*this, l.hasta) - origen)
        .normalized()
        .adjusted(-holgura_, -holgura_, holgura_, holgura_);
}

void CursorRejilla::Actualizar() {
    update();
    if (!hasFocus())
        return;
    // The place under the cursor takes the focus as the cursor reaches it, and says when what
    // it holds has changed, as a screen reader follows the focus.
    const int lugar = cursor_.Actual();
    // The name includes the place's state, so comparing names is enough to notice a line that
    // changed under a cursor that did not move.
    const QString nombre = NombreLugar(lugar);
    // Going from place 3 to 4 sends Focus; a click that makes place 3 continuous sends
    // NameChanged; a call that finds neither changed sends nothing.
    if (lugar != anunciado_ || nombre != nombreAnunciado_) {
        QAccessibleEvent suceso(this, lugar != anunciado_ ? QAccessible::Focus
                                                          : QAccessible::NameChanged);
        suceso.setChild(lugar);
        QAccessible::updateAccessibility(&suceso);
    }
    anunciado_ = lugar;
    nombreAnunciado_ = nombre;
}

// Without the focus nothing is drawn, so a repaint is all it takes to remove the mark.
void CursorRejilla::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    const Lugar& lugar = lugares_[static_cast<std::size_t>(cursor_.Actual())];
    const QPointF origen = pos();
    const QPointF desde = Escala::Punto(*this, lugar.desde) - origen;
    const QPointF hasta = Escala::Punto(*this, lugar.hasta) - origen;
    // A band round a segment; round a point mark, whose line has no length and so no band, a
    // circle.
    QPainterPath contorno;
    if (desde == hasta) {
        contorno.addEllipse(desde, holgura_, holgura_);
    } else {
        QPainterPath linea(desde);
        linea.lineTo(hasta);
        QPainterPathStroker banda;
        // The stroke is centred on the line: a margin of 5 gives a band 10 wide, 5 on each side.
        banda.setWidth(2 * holgura_);
        banda.setCapStyle(Qt::RoundCap);
        contorno = banda.createStroke(linea);
    }
    QPainter pintor(this);
    Teclado::PintarCursor(pintor, contorno, palette());
}

void CursorRejilla::keyPressEvent(QKeyEvent* suceso) {
    // Keys with Shift, Ctrl or Alt are left to the base class; the keypad flag is let through so
    // that the arrows of the numeric keypad work too.
    if (suceso->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(suceso);
        return;
    }
    if (const std::optional<QPoint> flecha = Teclado::Flecha(suceso->key())) {
        // An arrow that cannot move the cursor is still consumed here and does not reach the
        // parent.
        if (cursor_.Mover(*flecha))
            Actualizar();
    } else if (Teclado::EsClic(suceso->key())) {
        const Lugar& lugar = lugares_[static_cast<std::size_t>(cursor_.Actual())];
        // The click gets the middle in the units of the places, not in pixels. Actualizar() has to
        // follow it, so that the state read out is the one the click left.
        pasos_.clic((lugar.desde + lugar.hasta) / 2);
        Actualizar();
    } else {
        QWidget::keyPressEvent(suceso);
    }
}

void CursorRejilla::focusInEvent(QFocusEvent* suceso) {
    // Only Tab and Shift+Tab place the cursor anew, according to the direction; when the focus
    // returns for another reason, such as the window becoming active, it stays where it was.
    if (suceso->reason() == Qt::TabFocusReason)
        cursor_.Entrar(true);
    else if (suceso->reason() == Qt::BacktabFocusReason)
        cursor_.Entrar(false);
    QWidget::focusInEvent(suceso);
    // The grid itself is announced as focused once this event is over; its place after that.
    anunciado_ = -1;
    // With -1 as the last place announced, the queued call sends a Focus event for whichever place
    // is current. If the focus has gone again by then, Actualizar() only repaints.
    QMetaObject::invokeMethod(
        this, [this] { Actualizar(); }, Qt::QueuedConnection);
}

void CursorRejilla::focusOutEvent(QFocusEvent* suceso) {
    // Erases the mark, which paintEvent() no longer draws.
    update();
    anunciado_ = -1;
    QWidget::focusOutEvent(suceso);
}

// Tab goes through the views before it leaves the grids.
bool CursorRejilla::focusNextPrevChild(bool siguiente) {
    // Returning true keeps the focus in the grid; once CambiarVista() finds no further view in
    // that direction, the base class moves on to the next widget.
    if (hasFocus() && cursor_.CambiarVista(siguiente)) {
        // The grid's own name begins with the view's, so the change is announced for the grid
        // first, without a child, and Actualizar() then announces the new place.
        QAccessibleEvent suceso(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&suceso);
        Actualizar();
        return true;
    }
    return QWidget::focusNextPrevChild(siguiente);
}
