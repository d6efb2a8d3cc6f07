#pragma once

#include "models/views/EjercicioVistas.h"
#include "windows/catalogue/ColumnaFicheros.h"

#include <QGroupBox>
#include <QStringList>

class Dialogos;
class QCheckBox;
class QPushButton;

// Frame1 of the views windows: the exercise list with its arrows, the five load options and the
// commands. It stands at the same designed place in every views window and signals what the
// user asked; the window answers.
class ColumnaComandos : public QGroupBox {
    Q_OBJECT
public:
    // What a window offers beyond what every views window has.
    struct Ofrece {
        bool modoProfesor = false; // the student edition hides saving, deleting and printing
        bool imprimir = false;     // without it "Imprimir" is shown disabled
        bool nuevaPieza = false;   // the piece editor, in the teacher edition only
    };

    // `ventana` answers what the catalogue asks and owns `catalogo`; the messages are titled
    // `titulo`.
    ColumnaComandos(QWidget& ventana, VentanaCatalogo& respuestas, Dialogos& dialogos,
                    const Catalogo& catalogo, const QString& titulo, const Ofrece& ofrece);

    // The exercise named in the list's text, and a name put there.
    QString Pieza() const;
    void ElegirPieza(const QString& nombre);
    // Refills the list from the catalogue; the last step of a window's load.
    void CargarLista();
    // The five load boxes as they stand.
    EjercicioVistas::OpcionesCarga Opciones() const;
    // The window's grids come in the tab order after "Cargar", before "Comprobar".
    void RejillasTrasCargar(const std::vector<QWidget*>& rejillas);
    // In a class, "Entregar" stands where the teacher edition saves.
    void OfrecerEntrega();

signals:
    // "Cargar" on the exercise of this name, which is there.
    void CargarPedido(const QString& nombre);
    // "Comprobar" against the exercise of this name, which is there; empty when the list names
    // none, for the window's exercise made on the spot.
    void ComprobarPedido(const QString& nombre);
    void BorrarPedido();
    // "Entregar" with the exercise of this name in the list, which is there; empty when the list
    // names none.
    void EntregaPedida(const QString& nombre);
    void ImprimirPedido();
    void NuevaPiezaPedida();

private:
    // The name of the list when it is empty or names an exercise that is there; nothing after
    // telling the user why not.
    std::optional<QString> EjercicioONinguno();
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
    QPushButton* btnEntregar = nullptr;   // in a class only
};
