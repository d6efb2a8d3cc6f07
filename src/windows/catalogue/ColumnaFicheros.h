#pragma once

#include "windows/catalogue/OperacionesCatalogo.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QPushButton;
class QWidget;

// The exercise list "cboPieza" with its step buttons, the file buttons and the lines between
// them, in a window's column frame, wired to the catalogue. Every window with a catalogue shows
// these alike; only their places, captions and the window's own load and print differ.
class ColumnaFicheros : public QObject {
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
        // Reads the exercise at the chosen path.
        std::function<void(const QString&)> Cargar;
        // Without one, "Imprimir" is shown disabled and does nothing.
        std::function<void()> Imprimir = {};
    };

    // Builds the controls in `marco`, in this order, which is their tab order; "Salir" closes
    // `ventana`.
    ColumnaFicheros(QWidget& ventana, QGroupBox& marco, Dialogos& dialogos, Catalogo catalogo,
                    PasosVentana pasos, Diseno diseno);

    // The exercise named in the list's text, and a name put there.
    QString Pieza() const;
    void ElegirPieza(const QString& nombre);
    void CargarLista();
    // The path of the exercise named in the list, or nothing after telling the user why.
    std::optional<QString> AbrirEjercicio();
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
    const std::function<void(const QString&)> cargar_;
    const std::function<void()> imprimir_;
};
