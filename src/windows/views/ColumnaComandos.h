#pragma once

#include "models/views/EjercicioVistas.h"
#include "windows/catalogue/ColumnaFicheros.h"

#include <QGroupBox>
#include <QStringList>
#include <functional>

class Dialogos;
class QCheckBox;
class QLabel;
class QPushButton;

// What a views window gives its command column; everything else the column does alike in
// every window.
struct PasosColumna {
    QString titulo;                       // the window's caption, title of every message
    QString carpeta;                      // the exercise folder, ending in a separator
    bool modoProfesor = false;            // the student edition hides saving, deleting and printing
    std::function<void()> LimpiarVentana; // "Borrar"; also after every save and delete
    std::function<QStringList()> EscribirContenido; // the lines of the exercise file to save
    // Reads the exercise at the chosen path, and checks the drawing against it; the views
    // frame gives these, so its windows need not name them.
    std::function<void(const QString&)> Cargar = {};
    std::function<void(const QString&)> Comprobar = {};
    std::function<void()> Imprimir; // without one, "Imprimir" is shown disabled and does nothing
    // Opens the piece editor; without one, or in the student edition, there is no "Nueva pieza".
    // It has a default, so a window without an editor need not name it.
    std::function<void()> NuevaPieza = {};
    // With no exercise named in the list, checks against the window's exercise made on the
    // spot, if it has one; false when it has none. It has a default, as a window may have none.
    std::function<bool()> ComprobarAparte = {};
    // The companion saved with it, when the window knows the piece (PasosVentana).
    PasosVentana::FichaDe EscribirFicha = {};
};

// Frame1 of the views windows: the exercise list with its arrows, the five load options, the
// commands, and the states of the window's verdict label. It stands at the same designed place
// in every views window.
class ColumnaComandos : public QGroupBox {
    Q_OBJECT
public:
    // The verdict label is the window's own (each window has it elsewhere); the column only
    // gives it its texts and colours.
    ColumnaComandos(QWidget& ventana, QLabel& lblResultado, Dialogos& dialogos, PasosColumna pasos);

    // The exercise named in the list's text, and a name put there.
    QString Pieza() const;
    void ElegirPieza(const QString& nombre);
    // Refills the list from the catalogue; the last step of a window's load.
    void CargarLista();
    // The five load boxes as they stand.
    EjercicioVistas::OpcionesCarga Opciones() const;
    // The window's grids come in the tab order after "Cargar", before "Comprobar".
    void RejillasTrasCargar(const std::vector<QWidget*>& rejillas);
    // Empty on the window's colour, correct on green, incorrect on red.
    void MostrarVeredicto(EjercicioVistas::Veredicto veredicto);

private:
    // The three view boxes follow "Cargar vistas".
    void SeguirVistas();

    ColumnaFicheros* ficheros_ = nullptr;
    QCheckBox* chkVistas = nullptr;
    QCheckBox* chkAlzado = nullptr;
    QCheckBox* chkPlanta = nullptr;
    QCheckBox* chkPerfil = nullptr;
    QCheckBox* chkPerspectiva = nullptr;
    QPushButton* btnComprobar = nullptr;
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnNuevaPieza = nullptr; // null without a piece editor or for pupils

    QLabel& lblResultado_;
    PasosColumna pasos_;
};
