#pragma once

#include "base/Resultado.h"
#include "models/pieces/Ficha.h"
#include "models/pieces/PiezaAlAzar.h"
#include "windows/views/ColumnaComandos.h"

#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

class Dialogos;
class MarcaAlzado;
class PanelPractica;
class QCheckBox;
class QLabel;
class RectanguloControl;
class RegistroSesion;
class Segmentos;
class SuperficieSegmentos;

// The frame both views windows share: caption, fixed size and flags, the outline Shape1 round
// the grids and their names, the verdict label, the box of the auxiliary lines, the file label,
// the box of the mistakes, the arrow "A", the practice commands and the command column. Each
// window builds its own layers and controls between the constructor and Montar.
//
// The frame also finds the exercise a load or a check is about: the file named in the list, or
// the piece at random made on the spot (checked while the list names none). It reads the
// exercise's companion (Ficha): the student edition then loads only what the teacher allows,
// offers "Mostrar errores" and the 3D view as the teacher says. Every check goes in the
// session's record.
class VentanaVistas : public QWidget {
    Q_OBJECT
public:
    // The pupil's record of this session: one for the program, shared by both views windows,
    // kept for as long as the program runs and never written.
    static RegistroSesion& Registro();

protected:
    // Where the controls that stand apart in each window go, twips.
    struct Diseno {
        QRectF resultado;             // lblResultado
        QRectF lineasAuxiliares;      // chkLineasAuxiliares
        bool lineasAuxiliaresMarcada; // its state when the window opens
        int anchoFichero;             // the width of lblFichero
        // The keyboard's layers over the grids, in their tab order after "Cargar".
        std::vector<QWidget*> rejillas;
        // How much lower than in VISTAS the window draws its grids.
        double desplazamiento = 0;
    };

    // What a window does with an exercise's lines, read from its file or made from a piece.
    struct Ejercicios {
        // Loads them with these options, the loaded exercise shown as `fichero`; false when
        // they are no exercise (the window has said so).
        std::function<bool(const Resultado<QStringList>& lineas, const QString& fichero,
                           const EjercicioVistas::OpcionesCarga& opciones)>
            Cargar;
        // Checks the drawing against them: whether it is correct, or nothing when there was
        // no verdict (they are no exercise: the window has said so).
        std::function<std::optional<bool>(const Resultado<QStringList>& lineas)> Comprobar;
        // The lines of the window's exercise of a piece.
        std::function<QStringList(const Bloque& pieza)> DePieza;
    };

    VentanaVistas(const QString& titulo, QWidget* padre);
    ~VentanaVistas() override;

    // Over the grids, where no control stands, the tooltip says how to reach them by the keys.
    bool event(QEvent* suceso) override;

    // Puts a layer as large as the window below Shape1.
    void DebajoDelMarco(QWidget& capa);
    // Adds the shared controls over the window's own, the arrow where `segmentos` put it and
    // the column with the window's steps, its loads and checks going through `ejercicios`;
    // then keeps the presses on controls from reaching the surface, lets Escape close the
    // window and centres it.
    void Montar(const Segmentos& segmentos, SuperficieSegmentos& superficie, Dialogos& dialogos,
                const Diseno& diseno, PasosColumna pasos, Ejercicios ejercicios);

    QLabel* lblResultado = nullptr;
    // "Ocultar líneas auxiliares"; each window says when it is offered and what it hides.
    QCheckBox* chkLineasAuxiliares = nullptr;
    QLabel* lblFichero = nullptr;
    // The command column, with the list cboPieza, the load options and the buttons.
    ColumnaComandos* Frame1 = nullptr;

private:
    // The exercise being worked on: its name in the record, its piece and the teacher's
    // settings when they are known, and whether it has been checked since it was loaded.
    struct EnCurso {
        QString nombre;
        std::optional<Bloque> pieza;
        Ficha::Ajustes ajustes;
        bool comprobado = false;
    };
    // A piece at random made into an exercise: its lines, kept only here.
    struct Aparte {
        QString nombre;
        QStringList lineas;
    };

    void CargarFichero(const QString& ruta);
    void ComprobarFichero(const QString& ruta);
    // Without an exercise named in the list, the check of the piece at random; false with none.
    bool ComprobarAparte();
    void Anotar(const QString& nombre, std::optional<bool> correcto);
    void HacerPiezaAlAzar(PiezaAlAzar::Nivel nivel);
    // "Opciones del alumno": the settings of the exercise named in the list, in its companion.
    void FijarAjustes();
    // The dialog's save: the settings alone, on both files as they were `visto` when it
    // opened, or on them as they are now when the teacher says so.
    void GuardarAjustes(const QString& nombre, const Ficha::Ajustes& ajustes,
                        const Catalogo::Copia& visto);
    // What is wrong with an exercise's companion that is there but does not read.
    static QString FichaDanada(const Resultado<Ficha>& ficha);
    // The settings in force for an exercise: its own in the student edition, none in the
    // teacher's.
    Ficha::Ajustes Vigentes(const Ficha::Ajustes& delEjercicio) const;
    // "Mostrar errores" and "Ver en 3D" as the exercise in course allows them.
    void AplicarAjustes();

    Ejercicios ejercicios_;
    Dialogos* dialogos_ = nullptr;
    QString titulo_;
    QString carpeta_;
    bool modoProfesor_ = false;
    std::optional<EnCurso> enCurso_;
    std::optional<Aparte> aparte_;
    PanelPractica* practica_ = nullptr;
    RectanguloControl* Shape1 = nullptr;
    // Off by default. On, the segments found wrong by an incorrect check are painted red until
    // the next click on the drawing, the clearing or a load.
    QCheckBox* chkMostrarErrores = nullptr;
    // The arrow "A" beside the isometric grid, pointing at the face the alzado shows.
    MarcaAlzado* flechaAlzado = nullptr;
};
