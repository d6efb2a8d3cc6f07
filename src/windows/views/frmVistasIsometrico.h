#pragma once

#include "base/basBasico.h"
#include "models/views/Segmentos.h"
#include "windows/views/VentanaVistas.h"

class CursorRejilla;
class Dialogos;
class Impresora;
class QCheckBox;
class QPushButton;
class SuperficieSegmentos;

// The views exercise "VISTAS": the four segment grids, the exercise list and its commands.
class frmVistasIsometrico : public VentanaVistas {
    Q_OBJECT
public:
    // The exercises are in the folder "isometrico/" of the base folder; the student edition
    // hides saving, deleting and printing. The print view prints on `impresora`, which, like
    // the dialogs, outlives the window.
    frmVistasIsometrico(Dialogos& dialogos, bool modoProfesor,
                        const QString& carpetaBase = basBasico::CarpetaPrograma(),
                        Impresora& impresora = ImpresoraDelSistema(), QWidget* padre = nullptr);
    ~frmVistasIsometrico() override;

    // The name of the window's exercise folder in the base folder, and of its pupils' hand-ins.
    static inline const QString Carpeta = QStringLiteral("isometrico");

    // The system's default printer. It keeps nothing between jobs, so one serves every window
    // for as long as the program runs.
    static Impresora& ImpresoraDelSistema();

    const Segmentos& segmentos() const { return segmentos_; }

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    bool CargarEjercicio(const Resultado<QStringList>& lineas, const QString& fichero,
                         const EjercicioVistas::OpcionesCarga& opciones) override;
    std::optional<Comprobado> ComprobarEjercicio(const Resultado<QStringList>& lineas) override;
    QStringList LineasDePieza(const Bloque& pieza) const override;
    bool HayIntento() const override { return intento_; }
    // The clearing; also what runs before every load and after every save and delete.
    void LimpiarVentana() override;
    QStringList EscribirContenido() const override;

    // A press on the window surface at a point in twips, of any button.
    void Pulsar(QPointF twips);
    // A click on the window: every segment under the last press switches its style.
    void AlPulsarSuperficie();
    void Imprimir();
    // "Hoja de ejercicios", modal over this window and deleted when closed.
    void HojaEjercicios();
    void NuevaPieza();
    // chkLineasAuxiliares, offered from a correct check until the next click, clearing or load,
    // hides or shows the auxiliary lines as Check1 does.
    void AlMarcarLineasAuxiliares();
    void AplicarLineasAuxiliares(bool visibles);

    SuperficieSegmentos* superficie = nullptr;
    CursorRejilla* cursor = nullptr;
    // Here always shown, above the verdict: it hides or shows the auxiliary lines of a loaded
    // exercise at any time.
    QCheckBox* chkOcultarAuxiliares = nullptr;
    QPushButton* btnHojaEjercicios = nullptr; // the teacher edition's only

    // A segment switched since the last load or clearing.
    bool intento_ = false;
    // The point of the last press on the window surface, twips.
    float PulsacionX = 0;
    float PulsacionY = 0;

    Dialogos& dialogos_;
    Impresora& impresora_;
    const QString carpetaBase_;
    Segmentos segmentos_;
};
