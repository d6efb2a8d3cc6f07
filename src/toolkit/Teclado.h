#pragma once

#include <QPoint>
#include <QStringList>
#include <optional>

class QCoreApplication;
class QPainter;
class QPainterPath;
class QPalette;
class QWidget;

// What every window does alike with the keyboard.
namespace Teclado {

// Escape closes the window as its close box does, with the same questions and effects.
void CerrarConEscape(QWidget& ventana);

// Return and Enter, the keypad's too, press the button that has the focus in every window, as
// Space does; Qt leaves them to a dialog's default button. The start-up installs it once.
void EnterPulsaBotones(QCoreApplication& aplicacion);

// F1 shows the window's keys, the lines of its own and then those of every window, in a
// message titled as the window ("AyudaTeclas"); `escapeCierra` says whether Escape closes it.
void AyudaConF1(QWidget& ventana, const QStringList& propias, bool escapeCierra = true);

// The direction of an arrow key on the screen, y downwards; nothing for any other key.
std::optional<QPoint> Flecha(int tecla);

// Enter, Return and Space: the keys that do what a click at a keyboard cursor does.
bool EsClic(int tecla);

// The mark of a keyboard cursor round `contorno`, in pixels: a thick line in the highlight
// colour over a wider white one, so that it reads by its shape on any background and from the
// back of a classroom, not by its colour alone.
void PintarCursor(QPainter& pintor, const QPainterPath& contorno, const QPalette& colores);

} // namespace Teclado
