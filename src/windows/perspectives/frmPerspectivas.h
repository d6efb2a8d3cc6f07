#pragma once

#include "base/basBasico.h"
#include "models/perspectives/Figuras.h"
#include "models/perspectives/MotorPerspectivas.h"
#include "models/perspectives/TemporizadorQt.h"

#include <QWidget>
#include <array>

class Dialogos;
class Lienzo;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class RectanguloControl;

// The perspective animations "PERSPECTIVAS": the chosen figure drawn step by step on the
// window's surface, its client area beneath the controls, beside the picture of its views.
class frmPerspectivas : public QWidget {
    Q_OBJECT
public:
    // The pictures of the views are in the folder "Imagenes/" of the base folder, those of a
    // translation in its subfolder named by the language ("Imagenes/ca/").
    explicit frmPerspectivas(Dialogos& dialogos,
                             const QString& carpetaBase = basBasico::CarpetaPrograma(),
                             QWidget* padre = nullptr);
    ~frmPerspectivas() override;

    const MotorPerspectivas& motor() const { return motor_; }
    const TemporizadorQt& Temporizador() const { return temporizador_; }

public slots:
    // What a tick of Timer1 does: the next step, and the commands shown as it leaves them.
    void SiguientePaso();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Preparar();
    void ElegirFigura(int indice);
    // A time that is no number is refused with a message, and the focus goes back to the box.
    void ValidarTiempo();
    void OcultarVistas();
    // The layout rule: the command column hugs the right edge, the frame fills the rest.
    void Disponer();
    void MostrarVistas(int figura);
    // Shows the engine's state of the commands.
    void Reflejar();

    // The window's own client area, named "lienzo", on which the figures are drawn.
    Lienzo* lienzo_ = nullptr;
    RectanguloControl* shpFigura = nullptr;
    QLabel* imgVistas = nullptr;
    QCheckBox* chkOcultarvistas = nullptr;
    QFrame* fraMandos = nullptr;
    QComboBox* cboTiempo = nullptr;
    std::array<QRadioButton*, Figuras::Cantidad> optFiguras{};
    QPushButton* btnEjecutar = nullptr;
    QPushButton* btnDetener = nullptr;

    Dialogos& dialogos_;
    const QString carpeta_;
    TemporizadorQt temporizador_;
    MotorPerspectivas motor_;
};
