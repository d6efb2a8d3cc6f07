#pragma once

#include <QObject>
#include <array>

class PiezaCubos;
class QRadioButton;
class QWidget;
class RejillaCubos;

// The cube grid of a piece built cube by cube, in the top of a command column: the planta, where
// a click raises a column and a right click lowers it, and a layer chosen from the bottom up,
// where a click puts or takes a single cube, each with the keys of RejillaCubos. The piece is
// the owner's.
class EditorCubos : public QObject {
    Q_OBJECT
public:
    EditorCubos(PiezaCubos& pieza, QWidget& columna);

    // The grids show the piece as it stands now.
    void Actualizar();
    RejillaCubos* Planta() const { return planta_; }
    RejillaCubos* Capa() const { return capa_; }

    // Where the editor ends, in twips of the column.
    static constexpr int Pie = 5775;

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
    RejillaCubos* planta_ = nullptr;
    std::array<QRadioButton*, 3> optCapa{}; // from the bottom layer up
    RejillaCubos* capa_ = nullptr;
};
