#pragma once

#include <QPoint>
#include <optional>

class QPainter;
class QPainterPath;
class QPalette;
class QWidget;

// What every window does alike with the keyboard.
namespace Teclado {

// Escape closes the window as its close box does, with the same questions and effects.
void CerrarConEscape(QWidget& ventana);

// The direction of an arrow key on the screen, y downwards; nothing for any other key.
std::optional<QPoint> Flecha(int tecla);

// Enter, Return and Space: the keys that do what a click at a keyboard cursor does.
bool EsClic(int tecla);

// The mark of a keyboard cursor round `contorno`, in pixels: a thick line in the highlight
// colour over a wider white one, so that it reads by its shape on any background and from the
// back of a classroom, not by its colour alone.
void PintarCursor(QPainter& pintor, const QPainterPath& contorno, const QPalette& colores);

} // namespace Teclado
