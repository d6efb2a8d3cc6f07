#pragma once

#include <QObject>
#include <QStringList>
#include <array>

class PiezaCubos;
class QGroupBox;
class QRadioButton;
class QWidget;
class RejillaCubos;

// The command column of a window that builds a piece cube by cube, Frame1 where the views
// windows have theirs, with the cube grid at its top: the planta, where a click raises a column
// and a right click lowers it, and a layer chosen from the bottom up, where a click puts or takes
// a single cube, each with the keys of RejillaCubos; a line then parts them from the window's
// commands. The piece is the window's.
class EditorCubos : public QObject {
    Q_OBJECT
public:
    EditorCubos(PiezaCubos& pieza, QWidget& ventana);

    // Where the window puts its commands, below Pie.
    QGroupBox& Columna() const { return *columna_; }

    // What the keys do on the grids, as F1 says it.
    static QStringList Teclas();

    // The grids show the piece as it stands now.
    void Actualizar();
    RejillaCubos* Planta() const { return planta_; }
    RejillaCubos* Capa() const { return capa_; }

    // Where the grid and its line end, in twips of the column.
    static constexpr int Pie = 5880;

signals:
    // A click or key changed the piece.
    void Cambiada();

private:
    // A click raises the column, a right click lowers it.
    void SubirOBajar(int fila, int columna, Qt::MouseButton boton);
    // A click puts or takes the cube of the chosen layer.
    void PonerOQuitar(int fila, int columna, Qt::MouseButton boton);
    int CapaElegida() const;

    PiezaCubos& pieza_;
    QGroupBox* columna_ = nullptr;
    RejillaCubos* planta_ = nullptr;
    std::array<QRadioButton*, 3> optCapa{}; // from the bottom layer up
    RejillaCubos* capa_ = nullptr;
};
