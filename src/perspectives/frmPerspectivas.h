#pragma once

#include "perspectives/Figuras.h"
#include "perspectives/MotorPerspectivas.h"
#include "perspectives/TemporizadorQt.h"
#include "toolkit/basBasico.h"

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
    // The pictures of the views are in the folder "Imagenes/" of the base folder.
    explicit frmPerspectivas(Dialogos& dialogos,
                             const QString& carpetaBase = basBasico::CarpetaPrograma(),
                             QWidget* padre = nullptr);
    ~frmPerspectivas() override;

    static inline const QString Titulo = QStringLiteral("PERSPECTIVAS");
    static inline const QString TiempoIncorrecto = QStringLiteral("Valor de tiempo incorrecto");

    const MotorPerspectivas& motor() const { return motor_; }
    const TemporizadorQt& Timer1() const { return Timer1_; }
    // The tick of Timer1: the next step.
    void Timer1_Timer();

    Lienzo* lienzo = nullptr;
    RectanguloControl* Shape1 = nullptr;
    QLabel* Image1 = nullptr;
    QCheckBox* chkOcultarvistas = nullptr;
    QFrame* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboTiempo = nullptr;
    QPushButton* btnLimpiar = nullptr;
    std::array<QRadioButton*, Figuras::Cantidad> Option1{};
    QPushButton* btnEjecutar = nullptr;
    QPushButton* btnDetener = nullptr;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void Option1_Click(int indice);
    void cboTiempo_Click();
    void chkOcultarvistas_Click();
    // The layout rule: the command column hugs the right edge, the frame fills the rest.
    void Disponer();
    void MostrarVistas(int figura);
    // Shows the engine's state of the commands.
    void Reflejar();

    Dialogos& dialogos_;
    const QString carpeta_;
    TemporizadorQt Timer1_;
    MotorPerspectivas motor_;
};
