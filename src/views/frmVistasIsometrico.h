#pragma once

#include "toolkit/basBasico.h"
#include "views/ColumnaComandos.h"
#include "views/Segmentos.h"

#include <QWidget>

class Dialogos;
class Impresora;
class MarcaAlzado;
class QCheckBox;
class QLabel;
class RectanguloControl;
class SuperficieSegmentos;

// The views exercise "VISTAS": the four segment grids, the exercise list and its commands.
class frmVistasIsometrico : public QWidget {
    Q_OBJECT
public:
    // The exercises are in the folder "isometrico/" of the base folder; the student edition
    // hides saving, deleting and printing. The print view prints on `impresora`, which, like
    // the dialogs, outlives the window.
    frmVistasIsometrico(Dialogos& dialogos, bool modoProfesor,
                        const QString& carpetaBase = basBasico::CarpetaPrograma(),
                        Impresora& impresora = ImpresoraDelSistema(), QWidget* padre = nullptr);
    ~frmVistasIsometrico() override;

    // The system's default printer. It keeps nothing between jobs, so one serves every window
    // for as long as the program runs.
    static Impresora& ImpresoraDelSistema();

    static inline const QString Titulo = QStringLiteral("VISTAS");

    const Segmentos& segmentos() const { return segmentos_; }

    RectanguloControl* Shape1 = nullptr;
    SuperficieSegmentos* superficie = nullptr;
    QLabel* lblResultado = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* chkLineasAuxiliares = nullptr;
    QLabel* lblFichero = nullptr;
    // Off by default. On, the segments found wrong by an incorrect check are painted red until
    // the next click on the drawing, the clearing or a load.
    QCheckBox* chkMostrarErrores = nullptr;
    // The arrow "A" beside the isometric grid, pointing at the face the alzado shows.
    MarcaAlzado* flechaAlzado = nullptr;
    // The command column, with the list cboPieza, the load options and the buttons.
    ColumnaComandos* Frame1 = nullptr;

    // The point of the last press on the window surface, twips.
    float PulsacionX = 0;
    float PulsacionY = 0;

    // The clearing; also what runs before every load and after every save and delete.
    void btnBorrar_Click();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void Form_Load();
    void Form_Click();
    // "Cargar" and "Comprobar" once the column has found the exercise's file.
    void Cargar(const QString& ruta);
    void Comprobar(const QString& ruta);
    void btnImprimir_Click();
    void btnNuevaPieza_Click();
    void chkLineasAuxiliares_Click();
    void AplicarLineasAuxiliares(bool visibles);

    Dialogos& dialogos_;
    Impresora& impresora_;
    const QString carpetaBase_;
    Segmentos segmentos_;
};
