/*
 * Shows a Vista3D and keeps its spoken description in step with it. Cambiar, MostrarPieza and
 * VerOcultas each finish with Describir and update, so what is read and what is painted come from
 * the same state; new ways of changing the view should end likewise. Drags and wheel steps reach
 * the view through Cambiar. Painting takes faces, edges and arrow from the view and passes their
 * points through EnPixeles.
 */
#include "windows/views/ImagenPieza3D.h"

#include "toolkit/Accesible.h"
#include "windows/views/MarcaAlzado.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>
#include <cmath>

namespace {

// Gives the widget the Graphic role, so that assistive technology presents it as an image; the
// name and description still come from the widget itself.
class AccesibleImagen : public QAccessibleWidget {
public:
    explicit AccesibleImagen(ImagenPieza3D* imagen)
        : QAccessibleWidget(imagen, QAccessible::Graphic) {}
};

const QColor Madera(240, 225, 190); // the faces in full light
constexpr double GrosorVisto = 2;
constexpr double GrosorOculto = 1.5;
constexpr int PasoRueda = 120; // a notch of the wheel
constexpr double PuntosLetra = 12;

} // namespace

ImagenPieza3D::ImagenPieza3D(const Bloque& bloque, QWidget* padre)
    : QWidget(padre), vista_(bloque) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    // Qt then leaves the background unerased, so paintEvent has to fill the whole rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Accesible::Registrar<ImagenPieza3D, AccesibleImagen>();
    setAccessibleName(tr("Pieza en 3D"));
    Describir();
}

QSize ImagenPieza3D::sizeHint() const {
    return {480, 480};
}

// Scales each channel of Madera: a tone of 0.5 gives (120, 113, 95). A tone above 255/240 would
// push red past what QColor accepts.
QColor ImagenPieza3D::Color(double tono) {
    const auto luz = [tono](int componente) {
        return static_cast<int>(std::lround(componente * tono));
    };
    return QColor(luz(Madera.red()), luz(Madera.green()), luz(Madera.blue()));
}

QPointF ImagenPieza3D::EnPixeles(QPointF lugar) const {
    // The view's origin falls on the widget's centre and 2 * Radio spans the smaller side, with
    // one scale for both axes. At 480 by 480 the place (Radio, 0) lands on (480, 240).
    const double pixeles = std::min(width(), height()) / (2 * Vista3D::Radio);
    return QPointF(width() / 2.0, height() / 2.0) + lugar * pixeles;
}

void ImagenPieza3D::Cambiar(const std::function<void(Vista3D&)>& cambio) {
    cambio(vista_);
    Describir();
    update();
}

void ImagenPieza3D::MostrarPieza(const Bloque& bloque) {
    // The new view takes over the orientation and zoom before it replaces the old one, so the
    // picture doesn't jump. The zoom passes as a count of steps, the unit the wheel also gives
    // Acercar.
    Vista3D nueva(bloque);
    nueva.Orientar(vista_.Actual());
    nueva.Acercar(vista_.Nivel());
    vista_ = std::move(nueva);
    Describir();
    update();
}

void ImagenPieza3D::VerOcultas(bool ver) {
    ocultas_ = ver;
    Describir();
    update();
}

void ImagenPieza3D::Describir() {
    // Each of the three values is read by its sign: positive names the first side, negative the
    // opposite one, and zero leaves the pair out.
    const Vista3D::Lados lados = vista_.Vista();
    // The sides the piece is seen from, each read after "Vista desde".
    QStringList desde;
    if (lados.delante)
        desde.append(lados.delante > 0 ? tr("delante") : tr("detrás"));
    if (lados.izquierda)
        desde.append(lados.izquierda > 0 ? tr("la izquierda") : tr("la derecha"));
    if (lados.arriba)
        desde.append(lados.arriba > 0 ? tr("arriba") : tr("abajo"));
    // takeLast needs a list that isn't empty, so at least one of the three values must be
    // non-zero. Signs +, - and + read "Vista desde delante, la derecha y arriba".
    const QString ultimo = desde.takeLast();
    //: %1 and %2: the sides the piece is seen from, as "delante", "la izquierda", "arriba"
    QString texto = desde.isEmpty()
                        ? tr("Vista desde %1").arg(ultimo)
                        : tr("Vista desde %1 y %2").arg(desde.join(QStringLiteral(", ")), ultimo);
    if (vista_.EnPosicionInicial())
        texto += tr(", en la posición inicial");
    texto += tr(", tamaño %1 %").arg(std::lround(vista_.Escala() * 100));
    if (ocultas_)
        texto += tr(", con las aristas ocultas");
    setAccessibleDescription(texto);
}

// Leaves its own pen, brush and font on the painter, so whatever is drawn after it must set what
// it needs.
void ImagenPieza3D::PintarMarca(QPainter& pintor, const Vista3D::Marca& marca) const {
    const QColor tinta = palette().color(QPalette::WindowText);
    pintor.setPen(QPen(tinta, 1));
    pintor.setBrush(tinta);
    pintor.drawLine(EnPixeles(marca.cola), EnPixeles(marca.punta));
    QPolygonF cabeza;
    for (QPointF esquina : marca.cabeza)
        cabeza.append(EnPixeles(esquina));
    pintor.drawPolygon(cabeza);
    QFont letra = font();
    letra.setPointSizeF(PuntosLetra);
    letra.setBold(true);
    pintor.setFont(letra);
    // The ink of the letter centred on its place.
    QRectF forma = QFontMetricsF(letra).tightBoundingRect(MarcaAlzado::Letra());
    // The ink's box is measured from the baseline origin, so subtracting its centre gives the
    // origin that puts the middle of the ink on the place.
    const QPointF origen = EnPixeles(marca.letra) - forma.center();
    pintor.drawText(origen, MarcaAlzado::Letra());
}

void ImagenPieza3D::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().color(QPalette::Base));
    pintor.setRenderHint(QPainter::Antialiasing);
    // The arrow is painted once, either before the faces, which then cover it, or after the edges,
    // on top of everything.
    const Vista3D::Marca marca = vista_.MarcaFrente();
    if (!marca.encima)
        PintarMarca(pintor, marca);
    // Faces side by side on one surface meet without a seam: they are filled without smoothing.
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(Qt::NoPen);
    for (const Vista3D::Cara& cara : vista_.Caras()) {
        QColor color = Color(cara.tono);
        if (ocultas_)
            color.setAlphaF(Translucido);
        pintor.setBrush(color);
        QPolygonF contorno;
        for (QPointF esquina : cara.esquinas)
            contorno.append(EnPixeles(esquina));
        pintor.drawPolygon(contorno);
    }
    pintor.setRenderHint(QPainter::Antialiasing);
    const QColor tinta = palette().color(QPalette::WindowText);
    // Dash lengths count in pen widths: 4 and 3 at a width of 1.5 make 6 and 4.5 pixels, before
    // the caps.
    QPen oculta(tinta, GrosorOculto, Qt::CustomDashLine);
    oculta.setDashPattern({4, 3});
    const QPen vista(tinta, GrosorVisto, Qt::SolidLine, Qt::RoundCap);
    const QList<Vista3D::Arista> aristas = vista_.Aristas();
    // Hidden edges go first, so that the solid lines lie over the dashed ones where they cross.
    for (bool ocultas : {true, false}) {
        if (ocultas && !ocultas_)
            continue;
        pintor.setPen(ocultas ? oculta : vista);
        for (const Vista3D::Arista& a : aristas)
            if (a.oculta == ocultas)
                pintor.drawLine(EnPixeles(a.inicio), EnPixeles(a.fin));
    }
    if (marca.encima)
        PintarMarca(pintor, marca);
}

void ImagenPieza3D::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton)
        return;
    arrastre_ = evento->position();
    setCursor(Qt::ClosedHandCursor);
}

void ImagenPieza3D::mouseMoveEvent(QMouseEvent* evento) {
    // Only a left press starts a drag; moves made while another button is held also arrive here
    // and are ignored.
    if (!arrastre_)
        return;
    // The step is measured from the last move, not from the press. Going 20 pixels right turns by
    // 10 degrees; going 10 up inclines by 5, the sign being reversed because y grows downwards.
    const QPointF paso = evento->position() - *arrastre_;
    arrastre_ = evento->position();
    Cambiar([paso](Vista3D& v) {
        v.Girar(paso.x() * GradosPorPixel);
        v.Inclinar(-paso.y() * GradosPorPixel);
    });
}

void ImagenPieza3D::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton)
        return;
    arrastre_.reset();
    setCursor(Qt::OpenHandCursor);
}

void ImagenPieza3D::wheelEvent(QWheelEvent* evento) {
    // Fine wheels send less than a notch at a time, so the rest is kept: three turns of 50 make
    // 150, which gives one step and leaves 30. Division truncates towards zero, so both directions
    // behave alike.
    rueda_ += evento->angleDelta().y();
    const int pasos = rueda_ / PasoRueda;
    rueda_ -= pasos * PasoRueda;
    if (pasos)
        Cambiar([pasos](Vista3D& v) { v.Acercar(pasos); });
}
