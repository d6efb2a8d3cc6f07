/*
 * Lays a transparent keyboard layer over a grid of places and turns keys into cursor moves, clicks
 * and spoken text. Arrow keys and Tab go to the `CursorVistas` model, which holds only the middles
 * of the places; an index it returns is used directly on `lugares_`, so both lists must keep one
 * order. Space or Enter passes the current middle to the owner's handler. Moves, clicks and focus
 * changes then reach `Actualizar`, which repaints and compares the freshly built value with
 * `leido_` before telling assistive technology. The state and summary texts come from the owner's
 * functions at the moment of asking.
 */
#include "views/CursorRejilla.h"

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

// The middles keep the order of `lugares`, which lets an index from the cursor model name the same
// place here. A segment from (0, 0) to (480, 0) becomes (240, 0); a point mark, whose ends
// coincide, stays where it is.
std::vector<CursorVistas::Lugar> Medios(const std::vector<CursorRejilla::Lugar>& lugares) {
    std::vector<CursorVistas::Lugar> medios;
    medios.reserve(lugares.size());
    for (const CursorRejilla::Lugar& lugar : lugares)
        medios.push_back({(lugar.desde + lugar.hasta) / 2, lugar.vista});
    return medios;
}

class AccesibleRejilla : public QAccessibleWidget {
public:
    explicit AccesibleRejilla(CursorRejilla* rejilla)
        : QAccessibleWidget(rejilla, QAccessible::Canvas) {}

    // Name and value are asked of the widget on each query, so no copy here can go stale. The cast
    // holds because the constructor takes only a `CursorRejilla`.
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
};

// The switch has no default, so a compiler can warn when a style is added without a text.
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

// `cursor_` is built from the member `lugares_`, since the parameter has already been moved from;
// `lugares_` must therefore stay declared before `cursor_`. `padre` must not be null, as its
// rectangle gives the layer its size.
CursorRejilla::CursorRejilla(std::vector<Lugar> lugares, int holgura, Pasos pasos, QWidget* padre)
    : QWidget(padre), lugares_(std::move(lugares)), holgura_(holgura), pasos_(std::move(pasos)),
      cursor_(Medios(lugares_)) {
    Accesible::Registrar<CursorRejilla, AccesibleRejilla>();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::TabFocus);
    setGeometry(padre->rect());
}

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
            // The test adds 1 or 0. Both auxiliary styles are left out, so a view with two
            // continuous, one dashed and three dotted segments reports 3.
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

QString CursorRejilla::Nombre() const {
    return NombreVista(cursor_.Vista());
}

// With the third of 40 places continuous and five segments drawn in its view, this reads "Segmento
// 3 de 40: continua. segmentos dibujados: 5". An empty state drops the colon and the text after
// it.
QString CursorRejilla::Valor() const {
    QString valor = tr("%1 %2 de %3")
                        .arg(pasos_.nombreLugar)
                        .arg(cursor_.OrdenEnVista() + 1)
                        .arg(cursor_.CantidadEnVista());
    const QString estado = pasos_.estado(cursor_.Actual());
    if (!estado.isEmpty())
        valor += QStringLiteral(": ") + estado;
    return valor + QStringLiteral(". ") + pasos_.resumen(cursor_.Vista());
}

// The repaint comes before the comparison because the mark may need drawing even when the text is
// unchanged, as when focus returns to the same place.
void CursorRejilla::Actualizar() {
    update();
    const QString valor = Valor();
    if (valor == leido_)
        return;
    leido_ = valor;
    Accesible::AvisarValor(this, valor);
}

void CursorRejilla::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    const Lugar& lugar = lugares_[static_cast<std::size_t>(cursor_.Actual())];
    // Subtracting the layer's own position turns the scaled points into the coordinates this
    // widget paints in.
    const QPointF origen = pos();
    QPainterPath linea(Escala::Punto(*this, lugar.desde) - origen);
    linea.lineTo(Escala::Punto(*this, lugar.hasta) - origen);
    QPainterPathStroker banda;
    // The stroke spreads to both sides of the line, hence twice the clearance: 5 gives a band 10
    // pixels wide.
    banda.setWidth(2 * holgura_);
    banda.setCapStyle(Qt::RoundCap);
    QPainter pintor(this);
    Teclado::PintarCursor(pintor, banda.createStroke(linea), palette());
}

void CursorRejilla::keyPressEvent(QKeyEvent* suceso) {
    // Keypad arrows carry `KeypadModifier` and still count as plain keys; a combination with Ctrl,
    // Alt or Shift goes to the base class, which leaves it for the parent.
    if (suceso->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(suceso);
        return;
    }
    if (const std::optional<QPoint> flecha = Teclado::Flecha(suceso->key())) {
        if (cursor_.Mover(*flecha))
            Actualizar();
    } else if (Teclado::EsClic(suceso->key())) {
        const Lugar& lugar = lugares_[static_cast<std::size_t>(cursor_.Actual())];
        pasos_.clic((lugar.desde + lugar.hasta) / 2);
        Actualizar();
    } else {
        QWidget::keyPressEvent(suceso);
    }
}

void CursorRejilla::focusInEvent(QFocusEvent* suceso) {
    // Only Tab and Shift+Tab tell the cursor from which end it is entered; focus regained for
    // another reason, such as window activation, leaves it where it was.
    if (suceso->reason() == Qt::TabFocusReason)
        cursor_.Entrar(true);
    else if (suceso->reason() == Qt::BacktabFocusReason)
        cursor_.Entrar(false);
    Actualizar();
    QWidget::focusInEvent(suceso);
}

void CursorRejilla::focusOutEvent(QFocusEvent* suceso) {
    update();
    QWidget::focusOutEvent(suceso);
}

// Tab goes through the views before it leaves the grids.
bool CursorRejilla::focusNextPrevChild(bool siguiente) {
    // Qt calls this for Tab and Shift+Tab, and returning true keeps the focus here. When the
    // cursor has no further view that way, the base class moves the focus on. The name is the
    // view's, so it changes only on this path.
    if (hasFocus() && cursor_.CambiarVista(siguiente)) {
        Actualizar();
        QAccessibleEvent suceso(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&suceso);
        return true;
    }
    return QWidget::focusNextPrevChild(siguiente);
}
