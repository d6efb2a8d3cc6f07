#pragma once

#include "base/basBasico.h"
#include "windows/drawing/VentanaDibujo.h"

class QGroupBox;
class QLineEdit;

// The scales exercise "ESCALAS": the drawing board, square, beside the plano, which shows the
// board's lines again at a chosen scale. Its own controls: Picture2, the plano, with lblRealidad
// and lblPlano below the two pictures; in frameEscalas the scale buttons Command3(0) to
// Command3(6) (Escalado::Botones), txtEscala and Command1, "Escalar", which scales by the typed
// factor; on the tool bar below "Borrar todo", Command2, which clears the plano.
class frmEscalas : public VentanaDibujo {
    Q_OBJECT
public:
    explicit frmEscalas(Dialogos& dialogos,
                        const QString& carpetaBase = basBasico::CarpetaPrograma(),
                        QWidget* padre = nullptr);

protected:
    // Both grids, the board's and the plano's.
    void MostrarCuadricula() override;
    void DisponerImagenes() override;
    QSize TamanoMinimo() const override;

private:
    // "Escalar": the board's lines at the scale typed in txtEscala.
    void Escalar();
    void DibujarEscalado(double escala);
    void MostrarPlano(const Ordenes& ordenes);

    // The plano and the captions below both pictures.
    Lienzo* picPlano = nullptr;
    QLabel* lblRealidad = nullptr;
    QLabel* lblPlano = nullptr;
    // The scale that "Escalar" reads.
    QLineEdit* txtEscala = nullptr;
    QGroupBox* frameEscalas = nullptr;
};
