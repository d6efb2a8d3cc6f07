#pragma once

#include "models/cubes/Bloque.h"
#include "models/views/Segmentos.h"
#include "toolkit/Impresion.h"

#include <QDialog>
#include <QList>
#include <optional>

class Dialogos;
class ImagenPieza3D;
class MarcaAlzado;
class QCheckBox;
class QLabel;
class QPushButton;
class RectanguloControl;
class SuperficieSegmentos;

// "VISTAS (IMPRIMIR)": the drawing of the views window on white, with the exercise name, the
// file path and the verdict, printed as a picture on the default printer or saved as a PDF, with
// a second sheet of the exercise's solution unless the teacher leaves it out. It
// keeps its own copy of the segments, so nothing done here reaches the views window. The views
// window opens it as its modal child; the dialogs and the printer are that window's and outlive
// both.
class frmVistasIsoImprimir : public QDialog {
    Q_OBJECT
public:
    frmVistasIsoImprimir(Dialogos& dialogos, Impresora& impresora, QWidget* padre = nullptr);

    const Segmentos& segmentos() const { return segmentos_; }
    // Takes the views window's drawing, styles in array order, its three texts and, when known,
    // the exercise's solution and its piece, which the sheet shows as a solid.
    void Copiar(const Segmentos& origen, const QString& pieza, const QString& fichero,
                const QString& resultado,
                const std::optional<Segmentos::Estilos>& solucion = std::nullopt,
                const std::optional<Bloque>& solido = std::nullopt);

    // The sheet of the drawing, and of the solution drawn whole when it is known, with the
    // buttons and the boxes out of sight.
    Hoja Dibujo();
    std::optional<Hoja> Solucion();

protected:
    bool event(QEvent* suceso) override;

private:
    // The auxiliary lines as the box says, once a piece is shown.
    void AplicarLineasAuxiliares();
    void Imprimir();
    // The printer's own test page.
    void ImprimirPrueba();
    void GuardarPdf();
    // The sheets "Imprimir" prints: the drawing, then the solution when it is known and its box
    // is ticked.
    QList<Hoja> Hojas();

    RectanguloControl* shpRejillas = nullptr;
    QLabel* lblPieza = nullptr;
    QCheckBox* chkLineasAuxiliares = nullptr;
    QCheckBox* chkSolucion = nullptr; // offered when the solution is known
    QLabel* lblResultado = nullptr;
    QLabel* lblFichero = nullptr;
    QPushButton* btnPrueba = nullptr;
    QPushButton* btnSalir = nullptr;
    QPushButton* btnImprimir = nullptr;
    // The sheet as an A4 PDF file, for worksheets handed out as files.
    QPushButton* btnGuardarPdf = nullptr;
    // The arrow "A" beside the isometric grid, printed with the sheet.
    MarcaAlzado* flechaAlzado = nullptr;
    SuperficieSegmentos* superficie = nullptr;
    // The exercise's piece as a solid, below the planta, when it is known.
    ImagenPieza3D* imgPieza = nullptr;

    Dialogos& dialogos_;
    Impresora& impresora_;
    Segmentos segmentos_;
    std::optional<Segmentos::Estilos> solucion_;
};
