#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

// A bare copy of a window: the same size, flags and state, the same visible controls of the
// same Qt classes at the same places with the same captions, fonts, colours and pictures, and
// nothing behind them. Controls of the program's own classes become what Qt offers for them: a
// frame for a rectangle or a line, a plain widget for a drawing surface, a label for a drawing in
// a type of its own. A picture travels as its pixels, which Qt takes without an image reader,
// whatever the file it came from. It is what a program made of Qt alone would show in the window.
namespace Desnudo {

struct Control {
    QString clase;  // the Qt class the copy is made of
    int padre = -1; // index of the container among the controls, -1 for the window
    QRect lugar;
    QString texto;
    QString fuente; // QFont::toString() when the control has a font of its own
    QColor fondo;   // the Window colour when the control has a palette of its own
    QColor letra;   // its WindowText colour likewise
    bool relleno = false;
    bool habilitado = true;
    bool marcada = false;
    bool editable = false;
    int forma = 0;         // QFrame::Shape | QFrame::Shadow of frames and labels
    int alineacion = 0;    // labels
    int estiloBoton = 0;   // Qt::ToolButtonStyle of tool buttons
    QSize imagen;          // the size of a label's picture or a button's icon
    QByteArray pixeles;    // the picture itself (Pixeles in Desnudo.cpp)
    QStringList elementos; // a combo box's list
};

struct Ventana {
    QString titulo;
    QRect lugar;
    bool fijo = false;
    bool dialogo = false;
    int banderas = 0; // Qt::WindowFlags
    int estado = 0;   // Qt::WindowStates
    int modalidad = 0;
    std::vector<Control> controles;
};

// The description of a shown window and its visible controls.
Ventana Describir(const QWidget& ventana);

// One line of text, and back.
QString Codificar(const Ventana& ventana);
Ventana Decodificar(const QString& texto);

// The bare copy, not yet shown; a dialog copy is a QDialog of `padre`.
QWidget* Construir(const Ventana& ventana, QWidget* padre = nullptr);
// Shows it as the original was shown: a dialog with open(), a window with show().
void Mostrar(QWidget& copia);

} // namespace Desnudo
