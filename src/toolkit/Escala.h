#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The windows are laid out in twips for a 1024 x 768 screen. A window whose designed surface
// does not fit the available area of its screen is shown smaller, all of it at one factor:
// places, sizes, type, pictures and what is drawn on them. The factor belongs to the window, and
// every turn of the design's twips into a control's pixels, or back, goes through it.
namespace Escala {

// The factor of the control's window: 1 unless AjustarAPantalla has made it smaller.
double Factor(const QWidget& control);

// The design's twips in pixels of the control's window, rounded as Twips rounds them.
int Pixeles(const QWidget& control, double twips);
QPoint Punto(const QWidget& control, QPointF twips);
QRect Rect(const QWidget& control, const QRectF& twips);
// A size in pixels of the design, as the window has it at factor 1, at the window's factor.
QSize Tamano(const QWidget& control, const QSize& pixeles);
// Pixels of the control's window back in the design's twips.
QPointF ATwips(const QWidget& control, QPointF pixeles);

// Chooses the window's factor for the available area of its screen, room for its frame
// included, sets every control's place, size, type and pictures and the window's own size at
// it when it is below 1, and centres the window on that area unless it is maximised. Each window
// calls it once its controls are built, before it is first shown; a sizeable window's own size is
// the least at which its layout holds.
void AjustarAPantalla(QWidget& ventana);
// The same for a sizeable window whose layout needs more room than its own size: `minimo`, in
// its pixels before the fitting, is the least client size at which no two controls overlap.
void AjustarAPantalla(QWidget& ventana, const QSize& minimo);
// Then grows a sizeable window towards `deseado`, in its pixels, as far as the available area of
// its screen lets it, room for its frame included, and centres it again.
void Ampliar(QWidget& ventana, const QSize& deseado);

} // namespace Escala
