#pragma once

#include "toolkit/basBasico.h"
#include "views/ColumnaComandos.h"
#include "views2/TableroVistas2.h"

#include <QWidget>
#include <optional>

class Dialogos;
class Lienzo;
class MarcaAlzado;
class QCheckBox;
class QLabel;
class QPushButton;
class RectanguloControl;
class SuperficiePuntos;
class SuperficieSegmentos;

// The point-joining exercise "VISTAS 2": strokes between 85 point marks over the segment grids
// of the views exercise, the three mode buttons above the board, and the command column.
class frmVistasIsometrico2 : public QWidget {
    Q_OBJECT
public:
    // The exercises are in the folder "isometrico02/" of the base folder; the student edition
    // hides saving and deleting, and "Imprimir" has no action here.
    frmVistasIsometrico2(Dialogos& dialogos, bool modoProfesor,
                         const QString& carpetaBase = basBasico::CarpetaPrograma(),
                         QWidget* padre = nullptr);
    ~frmVistasIsometrico2() override;

    const TableroVistas2& tablero() const { return tablero_; }

    // Bottom to top: the strokes, Shape1, the segments, the marks, then every other control.
    Lienzo* lienzo = nullptr;
    RectanguloControl* Shape1 = nullptr;
    SuperficieSegmentos* superficie = nullptr;
    SuperficiePuntos* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* lblResultado = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QCheckBox* chkLineasAuxiliares = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* lblFichero = nullptr;
    // Off by default. On, the segments found wrong by a check that said "EJERCICIO INCORRECTO"
    // are painted red until the next click on the board, the clearing or a load.
    QCheckBox* chkMostrarErrores = nullptr;
    // The arrow "A" beside the isometric grid, pointing at the face the alzado shows.
    MarcaAlzado* flechaAlzado = nullptr;
    // The command column, with the list cboPieza, the load options and the buttons.
    ColumnaComandos* Frame1 = nullptr;

    // Clears the board; also what runs before every load and after every save and delete.
    void btnBorrar_Click();

protected:
    // A press on a mark's square is the mark's, anywhere else on the bare surface the
    // surface's; a click is a press and release of the left or right button on the same.
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    struct Pulsada {
        Qt::MouseButton boton;
        int punto; // the mark pressed, -1 for the surface
    };

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Label1_Click(int k);
    void Form_Click();
    void Check1_Click();
    void chkLineasAuxiliares_Click();
    // "Cargar" and "Comprobar" once the column has found the exercise's file.
    void Cargar(const QString& ruta);
    void Comprobar(const QString& ruta);

    // The buttons above the board, the verdict, the file label and the mistakes as the board
    // says.
    void MostrarEstado();
    // The surface's lines from `primera` on, each with its pen, the pen back to 1 after.
    void DibujarLineas(qsizetype primera);
    // A cleared surface with every line the board shows.
    void RedibujarTrazos();
    void Avisar(const QList<TableroVistas2::Aviso>& avisos);

    Dialogos& dialogos_;
    TableroVistas2 tablero_;
    std::optional<Pulsada> pulsada_;
};
