#pragma once

#include "drawing/VentanaDibujo.h"
#include "toolkit/basBasico.h"

#include <array>

class QLineEdit;

// The scales exercise "ESCALAS": the drawing board, square, beside the plano, which shows the
// board's lines again at a chosen scale.
class frmEscalas : public VentanaDibujo {
    Q_OBJECT
public:
    explicit frmEscalas(Dialogos& dialogos,
                        const QString& carpetaBase = basBasico::CarpetaPrograma(),
                        QWidget* padre = nullptr);

    static inline const QString Titulo = QStringLiteral("ESCALAS");

    Lienzo* Picture2 = nullptr;
    QLabel* lblRealidad = nullptr;
    QLabel* lblPlano = nullptr;
    QGroupBox* frameEscalas = nullptr;
    std::array<QPushButton*, 7> Command3{};
    QLabel* lblEscala = nullptr;
    QLineEdit* txtEscala = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // Both grids, the board's and the plano's.
    void btnCuadricula_Click() override;

protected:
    void DisponerImagenes() override;

private:
    void Command1_Click();
    void DibujarEscalado(double escala);
    void MostrarPlano(const Ordenes& ordenes);
};
