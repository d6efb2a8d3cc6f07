#pragma once

#include "base/basBasico.h"
#include "models/views2/TableroVistas2.h"
#include "windows/views/VentanaVistas.h"

#include <optional>

class CursorRejilla;
class Dialogos;
class Lienzo;
class QCheckBox;
class QPushButton;
class SuperficiePuntos;
class SuperficieSegmentos;

// The point-joining exercise "VISTAS 2": strokes between 85 point marks over the segment grids
// of the views exercise, the three mode buttons above the board, and the command column.
class frmVistasIsometrico2 : public VentanaVistas {
    Q_OBJECT
public:
    // The exercises are in the folder "isometrico02/" of the base folder; the student edition
    // hides saving and deleting, and "Imprimir" has no action here.
    frmVistasIsometrico2(Dialogos& dialogos, bool modoProfesor,
                         const QString& carpetaBase = basBasico::CarpetaPrograma(),
                         QWidget* padre = nullptr);
    ~frmVistasIsometrico2() override;

    // The name of the window's exercise folder in the base folder, and of its pupils' hand-ins.
    static inline const QString Carpeta = QStringLiteral("isometrico02");

    const TableroVistas2& tablero() const { return tablero_; }
    const Segmentos& segmentos() const { return tablero_.segmentos(); }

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

    // A press and a release at a point in twips, the release inside the window or not.
    void Pulsar(QPointF punto, Qt::MouseButton boton);
    void Soltar(QPointF punto, Qt::MouseButton boton, bool dentro);
    bool CargarEjercicio(const Resultado<QStringList>& lineas, const QString& fichero,
                         const EjercicioVistas::OpcionesCarga& opciones) override;
    std::optional<Comprobado> ComprobarEjercicio(const Resultado<QStringList>& lineas) override;
    QStringList LineasDePieza(const Bloque& pieza) const override;
    bool HayIntento() const override { return intento_; }
    // Clears the board; also what runs before every load and after every save and delete.
    void LimpiarVentana() override;
    QStringList EscribirContenido() const override;

    // A key at a keyboard cursor: a left press and release at the point.
    void ClicTeclado(QPointF punto);
    void AlternarDibujo();
    void AlternarBorrado();
    void Deshacer();
    // A click on mark k: it starts, draws or erases a stroke as the mode says.
    void AlPulsarPunto(int k);
    // A click on the bare surface: every segment under the last press switches its style.
    void AlPulsarSuperficie();
    void OcultarPuntos();
    // chkLineasAuxiliares, always offered here, hides the segment grids once a name is chosen.
    void OcultarLineasAuxiliares();

    // The buttons above the board, the verdict, the file label and the mistakes as the board
    // says.
    void MostrarEstado();
    // The surface's lines from `primera` on, each with its pen, the pen back to 1 after.
    void DibujarLineas(qsizetype primera);
    // A cleared surface with every line the board shows.
    void RedibujarTrazos();

    // Bottom to top: the strokes, Shape1, the segments, the marks, the keyboard's cursors, then
    // every other control.
    Lienzo* lienzo = nullptr;
    SuperficieSegmentos* superficie = nullptr;
    SuperficiePuntos* picPuntos = nullptr;
    // The keyboard's cursors over the marks and over the segments, above every layer.
    CursorRejilla* cursorPuntos = nullptr;
    CursorRejilla* cursorSegmentos = nullptr;
    QPushButton* btnDibujar = nullptr;     // "Dibujar"
    QPushButton* btnDeshacer = nullptr;    // "Deshacer"
    QPushButton* btnBorrarTrazo = nullptr; // "Borrar"
    // Here "Ocultar puntos": it hides the point marks, which still take their presses.
    QCheckBox* chkOcultarPuntos = nullptr;

    Dialogos& dialogos_;
    TableroVistas2 tablero_;
    // A stroke drawn or erased, or a segment switched, since the last load or clearing.
    bool intento_ = false;
    std::optional<Pulsada> pulsada_;
};
