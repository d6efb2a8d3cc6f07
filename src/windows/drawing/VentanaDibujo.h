#pragma once

#include "models/drawing/Ordenes.h"
#include "models/drawing/Tablero.h"
#include "windows/catalogue/ColumnaFicheros.h"
#include "windows/drawing/BotonGrafico.h"

#include <QRect>
#include <QSize>
#include <QWidget>

class Dialogos;
class Lienzo;
class QGroupBox;
class QLabel;
class QWindow;

// What sets the two drawing windows apart in the parts they share; places in twips.
struct DisenoDibujo {
    QString titulo;              // the caption, title of every message
    QSize tamano;                // the designed client size
    QRect picture1;              // the board's designed place
    int altoLimpiar = 855;       // "Borrar todo" is shorter where something stands below it
    bool ficherosIconos = false; // the file buttons show pictures and tool tips, no captions
};

// The drawing board that "DIBUJAR" and "ESCALAS" share: the tool bar Frame1, the file column
// Frame2 and the board Picture1, with every handler of the board's modes, mouse, grid and
// drawing files. Each window adds its own controls and lays out its pictures.
class VentanaDibujo : public QWidget, public VentanaCatalogo {
    Q_OBJECT
public:
    ~VentanaDibujo() override;

    const QString& Titulo() const { return diseno_.titulo; }
    const Tablero& tablero() const { return tablero_; }

protected:
    // The drawings are in the folder "dibujo/" of the base folder.
    VentanaDibujo(Dialogos& dialogos, const QString& carpetaBase, DisenoDibujo diseno,
                  QWidget* padre);

    // The state after loading; each window's constructor ends with it.
    void Inicializar();
    // "Mostrar cuadricula"; every activation of the window does the same.
    virtual void MostrarCuadricula();
    // The window's own part of the layout: its pictures and what depends on them.
    virtual void DisponerImagenes() = 0;
    // The least client size at which the layout leaves no two controls overlapping: the
    // designed size, unless the window says otherwise.
    virtual QSize TamanoMinimo() const { return size(); }
    // The width at which the file column, laid out from the right edge, stands clear of a
    // control of the window.
    int AnchoHasta(const QWidget& control) const;
    // The board's user scale for Picture1's present size.
    void EscalarTablero();
    // Plays the board's orders on Picture1.
    void Mostrar(const Ordenes& ordenes);

    // A picture area named `nombre` at its designed place in twips: the system's window
    // background and window text, not the form's. A screen reader calls it `nombreAccesible`.
    Lienzo* CrearImagen(const char* nombre, const QRect& lugar, const QString& nombreAccesible);
    // A label named `nombre` at its designed place in pixels, its text centred.
    static QLabel* Centrada(const QString& texto, const char* nombre, QWidget* padre,
                            const QRect& lugar);
    // The board, Picture1, and the tool bar, Frame1.
    Lienzo& Imagen() const { return *picTablero; }
    QGroupBox& BarraHerramientas() const { return *fraHerramientas; }
    // What the tool bar and the file column leave free below and beside them, from the board's
    // corner on; no size when the window is too small.
    QRect SitioImagenes() const;

    void resizeEvent(QResizeEvent* evento) override;

    Dialogos& dialogos_;

private:
    // The drawing file "Guardar fichero" writes.
    QStringList EscribirContenido() const override;

    void CrearFrame1();
    void CrearFrame2();
    void Disponer();
    // The twin buttons and lblModo as the board's mode says.
    void Reflejar();
    void PulsarBoton(Boton boton);
    void PulsarTablero(Qt::MouseButton boton, QPointF posicion);
    void MostrarPosicion(QPointF posicion);
    void CargarDibujo(const QString& nombre);
    // Another window of the application gave the focus back: an activation. Message and input
    // boxes, menus and drop-down lists are not windows of their own for this.
    void CambioDeVentana(QWindow* activa);

    // Frame1, the tool bar.
    QGroupBox* fraHerramientas = nullptr;
    BotonGrafico* btnDibujar = nullptr;
    BotonGrafico* btnAnularDibujar = nullptr;
    BotonGrafico* btnDibujarCirculo = nullptr;
    BotonGrafico* btnAnularDibujarCirculo = nullptr;
    BotonGrafico* btnBorrar = nullptr;
    BotonGrafico* btnSeleccionar = nullptr;
    BotonGrafico* btnLimpiar = nullptr;
    BotonGrafico* btnRedibujar = nullptr;
    BotonGrafico* btnCuadricula = nullptr;
    QLabel* lblModo = nullptr;
    QLabel* lblX = nullptr;
    QLabel* lblCoordenadaX = nullptr;
    QLabel* lblY = nullptr;
    QLabel* lblCoordenadaY = nullptr;

    // Frame2, the drawing files.
    QGroupBox* fraFicheros = nullptr;
    ColumnaFicheros* ficheros_ = nullptr;

    // The board.
    Lienzo* picTablero = nullptr;

    const DisenoDibujo diseno_;
    const Catalogo catalogo_;
    Tablero tablero_;
    // The first showing counts as a return from another window.
    bool vueltaDeOtra_ = true;
};
