#pragma once

#include "catalogue/OperacionesCatalogo.h"
#include "toolkit/basBasico.h"
#include "views/EjercicioVistas.h"
#include "views/Segmentos.h"

#include <QWidget>
#include <array>
#include <memory>

class Dialogos;
class LineaControl;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class RectanguloControl;
class SuperficieSegmentos;

// The views exercise "VISTAS": the four segment grids, the exercise list and its commands.
class frmVistasIsometrico : public QWidget {
    Q_OBJECT
public:
    // The exercises are in the folder "isometrico/" of the base folder; the student edition
    // hides saving, deleting and printing.
    frmVistasIsometrico(Dialogos& dialogos, bool modoProfesor,
                        const QString& carpetaBase = basBasico::CarpetaPrograma(),
                        QWidget* padre = nullptr);
    ~frmVistasIsometrico() override;

    static inline const QString Titulo = QStringLiteral("VISTAS");

    const Segmentos& segmentos() const { return segmentos_; }

    RectanguloControl* Shape1 = nullptr;
    SuperficieSegmentos* superficie = nullptr;
    QLabel* lblResultado = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* chkLineasAuxiliares = nullptr;
    QLabel* lblFichero = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* cboPieza = nullptr;
    std::array<QPushButton*, 2> btnMover{};
    QCheckBox* chkVistas = nullptr;
    QCheckBox* chkAlzado = nullptr;
    QCheckBox* chkPlanta = nullptr;
    QCheckBox* chkPerfil = nullptr;
    QCheckBox* chkPerspectiva = nullptr;
    QPushButton* btnCargar = nullptr;
    QPushButton* btnComprobar = nullptr;
    QPushButton* btnBorrar = nullptr;
    LineaControl* Line1 = nullptr;
    QPushButton* btnGuardar = nullptr;
    QPushButton* btnEliminar = nullptr;
    LineaControl* Line2 = nullptr;
    QPushButton* btnImprimir = nullptr;
    LineaControl* Line3 = nullptr;
    QPushButton* btnSalir = nullptr;

    // The point of the last press on the window surface, twips.
    float PulsacionX = 0;
    float PulsacionY = 0;

    // The clearing; also what runs before every load and after every save and delete.
    void btnBorrar_Click();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void Form_Load(bool modoProfesor);
    void Form_Click();
    void btnCargar_Click();
    void btnComprobar_Click();
    void btnImprimir_Click();
    void chkVistas_Click();
    void chkLineasAuxiliares_Click();
    void AplicarLineasAuxiliares(bool visibles);
    void MostrarVeredicto(EjercicioVistas::Veredicto veredicto);
    EjercicioVistas::OpcionesCarga Opciones() const;

    Dialogos& dialogos_;
    Segmentos segmentos_;
    std::unique_ptr<OperacionesCatalogo> catalogo_;
};
