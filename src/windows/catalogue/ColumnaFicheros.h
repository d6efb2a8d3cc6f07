#pragma once

#include "windows/catalogue/OperacionesCatalogo.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QPushButton;
class QWidget;

// The exercise list "cboPieza" with its step buttons, the file buttons and the lines between
// them, in a window's column frame, wired to the window's catalogue. Every window with a
// catalogue shows these alike; only their places and captions differ. "Cargar" and "Imprimir"
// are the window's: the column signals them.
class ColumnaFicheros : public QObject {
    Q_OBJECT
public:
    // A file button: its top and height in twips, its caption and, for a window that shows
    // pictures, the picture shown instead of the caption, which becomes its tool tip and the
    // name a screen reader says.
    struct BotonFichero {
        int arriba = 0;
        int alto = 0;
        QString texto;
        QIcon icono = {};
    };

    // All in twips within the column: the list and the buttons start at the left margin and
    // are `ancho` wide; the step buttons end at the list's right edge, under it.
    struct Diseno {
        int ancho = 0;
        BotonFichero cargar;
        BotonFichero guardar;
        BotonFichero eliminar;
        BotonFichero imprimir;
        BotonFichero salir;
        std::array<double, 3> lineas{}; // the heights of Line1, Line2 and Line3
        // The student edition hides saving, deleting and printing; their places stay empty.
        bool cambios = true;
        // A window that does not print shows "Imprimir" disabled.
        bool imprime = false;
        // An empty name is reported instead of ignored.
        bool avisaSinNombre = false;
    };

    // Builds the controls in `marco`, in this order, which is their tab order; "Salir" closes
    // `ventana`, which answers what the catalogue asks and owns `catalogo`. The messages are
    // titled `titulo`.
    ColumnaFicheros(QWidget& ventana, VentanaCatalogo& respuestas, QGroupBox& marco,
                    Dialogos& dialogos, const Catalogo& catalogo, const QString& titulo,
                    const Diseno& diseno);

    // The exercise named in the list's text, and a name put there.
    QString Pieza() const;
    void ElegirPieza(const QString& nombre);
    void CargarLista();
    // The name in the list when it names an exercise that is there, or nothing after telling
    // the user why.
    std::optional<QString> EjercicioElegido();
    // "Salir" stays a margin above the column's foot when the column changes height.
    void SalirAlPie();

    // Where a window's own controls go in the column's tab order.
    enum class Hueco { TrasFlechas, TrasCargar, TrasImprimir };
    // Puts `controles` in the tab order after the column's control at `hueco`, in this order;
    // null ones are left out.
    void Intercalar(Hueco hueco, const std::vector<QWidget*>& controles);
    // The step buttons stay in front of the window's controls they overlap, so all of each
    // can be pressed.
    void FlechasDelante();

signals:
    // "Cargar" on the exercise of this name, which is there.
    void CargarPedido(const QString& nombre);
    void ImprimirPedido();

private:
    static QComboBox* CrearLista(QGroupBox& marco, int ancho);
    QPushButton* Crear(const BotonFichero& boton, const char* nombre, int ancho);

    QGroupBox& marco_;
    QComboBox* const cboPieza; // before the catalogue, which works on it
    std::array<QPushButton*, 2> btnMover{};
    QPushButton* btnCargar = nullptr;
    QPushButton* btnGuardar = nullptr;
    QPushButton* btnEliminar = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnSalir = nullptr;
    OperacionesCatalogo catalogo_;
};
