#pragma once

class QWidget;
class RectanguloControl;

// The frame every views window and the dialogs drawn on it are laid out in, in twips: one height,
// the width of a window with the command column beside its grids, and the outline Shape1 round
// the grids.
namespace MarcoVistas {

inline constexpr double Alto = 8805;
inline constexpr double AnchoConColumna = 12870;

// The window's fixed size, `ancho` wide and Alto high, and its flags: a window of its own or a
// dialog, either without a maximise box.
void Fijar(QWidget& ventana, double ancho, bool dialogo);
// Shape1 round the grids, named so.
RectanguloControl* Recuadro(QWidget& ventana);
// The names of the three view grids just above each, `desplazamiento` twips lower than in VISTAS.
void NombresDeVistas(QWidget& ventana, double desplazamiento = 0);

} // namespace MarcoVistas
