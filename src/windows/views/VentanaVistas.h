#pragma once

#include "base/Resultado.h"
#include "models/exercise/EjercicioEnCurso.h"
#include "models/pieces/PiezaAlAzar.h"
#include "windows/views/ColumnaComandos.h"
#include "windows/views/RotuloVeredicto.h"

#include <QRectF>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class AlumnoEnClase;
class Aula;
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
// window builds its own layers and controls between the constructor and Montar, and answers
// the frame's hooks: how it loads and checks an exercise's lines and what it draws.
//
// The frame answers what the column and the practice commands ask, over the exercise in course
// (EjercicioEnCurso), which holds the one catalogue of the window's folder: the student edition
// loads only what the teacher allows and offers "Mostrar errores" and the 3D view as the
// teacher says, and every check goes in the session's record.
class VentanaVistas : public QWidget, public VentanaCatalogo {
    Q_OBJECT
public:
    // The pupil's record of this session: one for the program, shared by both views windows,
    // kept for as long as the program runs and never written.
    static RegistroSesion& Registro();

    // In the student edition, the pupil's checks go to the class's record as well, under the
    // name the pupil gives (asked once).
    void EnClase(Aula& aula);

    // Shows a pupil's hand-in of the exercise of the window's folder, as the teacher sees it:
    // loaded whole, checked against the exercise with the mistakes marked, and nothing can be
    // drawn, loaded or saved; only the boxes and "Salir" work.
    void VerEntrega(const QString& quien, const QString& ejercicio, const QStringList& entrega);

    // The names of the window's list, none when it is missing.
    Resultado<QStringList> Ejercicios() const;
    // The folder's exercise of that name, as it stands now.
    EjercicioEnCurso::Ejercicio LeerEjercicio(const QString& nombre) const;
    // The window's exercise of the piece at random of that level and number.
    EjercicioEnCurso::Ejercicio EjercicioAlAzar(PiezaAlAzar::Nivel nivel,
                                                std::uint32_t numero) const;

protected:
    // Where the controls that stand apart in each window go, twips, and what it offers.
    struct Diseno {
        QRectF resultado;             // lblResultado
        QRectF lineasAuxiliares;      // chkLineasAuxiliares
        bool lineasAuxiliaresMarcada; // its state when the window opens
        int anchoFichero;             // the width of lblFichero
        // The keyboard's layers over the grids, in their tab order after "Cargar".
        std::vector<QWidget*> rejillas;
        // How much lower than in VISTAS the window draws its grids.
        double desplazamiento = 0;
        // "Imprimir" and "Nueva pieza"; the window answers Frame1's ImprimirPedido and
        // NuevaPiezaPedida.
        bool imprime = false;
        bool nuevaPieza = false;
        // Its exercise files are views exercises, whose views the reverse exercise can take
        // when the piece is not known.
        bool vistasEnFichero = false;
    };

    // The exercises are in `carpeta`, which ends in a separator; the student edition hides
    // saving, deleting and printing and keeps to the teacher's settings.
    VentanaVistas(const QString& titulo, const QString& carpeta, bool modoProfesor,
                  Dialogos& dialogos, QWidget* padre);
    ~VentanaVistas() override;

    // "Cargar": loads the exercise's lines with these options, the loaded exercise shown as
    // `fichero`; false when they are no exercise (the window has said so).
    virtual bool CargarEjercicio(const Resultado<QStringList>& lineas, const QString& fichero,
                                 const EjercicioVistas::OpcionesCarga& opciones) = 0;
    // What a check found, as the record keeps it.
    struct Comprobado {
        bool correcto = false;
        int mal = 0;    // lines drawn wrong
        int faltan = 0; // lines of the answer not drawn
    };
    // "Comprobar": the drawing against the exercise's lines, or nothing when there was no
    // verdict (they are no exercise: the window has said so).
    virtual std::optional<Comprobado> ComprobarEjercicio(const Resultado<QStringList>& lineas) = 0;
    // The lines of the window's exercise of a piece.
    virtual QStringList LineasDePieza(const Bloque& pieza) const = 0;
    // Whether the pupil has drawn anything since the exercise was loaded or the drawing
    // cleared: only the check of an attempt opens the 3D view kept for after a check.
    virtual bool HayIntento() const = 0;
    // "Borrar"; also after every save and delete.
    virtual void LimpiarVentana() = 0;

    // Over the grids, where no control stands, the tooltip says how to reach them by the keys.
    bool event(QEvent* suceso) override;

    // After an incorrect check, with "Mostrar errores" on, says how many lines of the answer the
    // drawing still lacks in each view (in the order of Grupo); they are never drawn.
    void DecirFaltan(const std::array<int, 4>& faltan);

    // Puts a layer as large as the window below Shape1.
    void DebajoDelMarco(QWidget& capa);
    // Adds the shared controls over the window's own, the arrow where `segmentos` put it and
    // the command column; then keeps the presses on controls from reaching the surface, lets
    // Escape close the window and centres it.
    void Montar(const Segmentos& segmentos, SuperficieSegmentos& superficie, const Diseno& diseno);

    RotuloVeredicto* lblResultado = nullptr;
    // "Ocultar líneas auxiliares"; each window says when it is offered and what it hides.
    QCheckBox* chkLineasAuxiliares = nullptr;
    QLabel* lblFichero = nullptr;
    // The command column, with the list cboPieza, the load options and the buttons.
    ColumnaComandos* fraComandos = nullptr;

private:
    // The companion saved with an exercise: the teacher's settings stay with the name; the
    // cubes only while they are the piece of what is saved.
    Catalogo::FichaNueva FichaAlGuardar(const QStringList& contenido) const override;
    void TrasCambio() override;

    void Cargar(const QString& nombre);
    void Comprobar(const QString& nombre);
    // The piece at random of that number, or of a new one.
    void HacerPiezaAlAzar(PiezaAlAzar::Nivel nivel, std::optional<quint32> numero);
    // "Opciones del alumno": the settings of the exercise named in the list, in its companion.
    void FijarAjustes();
    // The dialog's save: the settings alone, on both files as they were `visto` when it
    // opened, or on them as they are now when the teacher says so.
    void GuardarAjustes(const QString& nombre, const Ficha::Ajustes& ajustes,
                        const Catalogo::Copia& visto);
    // What is wrong with an exercise's companion that is there but does not read.
    static QString FichaDanada(const Resultado<Ficha>& ficha);
    // "Mostrar errores", "Ver en 3D" and "Construir la pieza" as the exercise in course allows
    // them.
    void AplicarAjustes();
    // The views of the exercise in course for the reverse exercise (Ejercicio::Vistas).
    std::optional<QStringList> VistasDelEjercicio() const;
    // "Construir la pieza" on the exercise in course, its checks in the records.
    void Construir();

    Dialogos& dialogos_;
    const QString titulo_;
    const bool modoProfesor_;
    EjercicioEnCurso curso_;
    PanelPractica* practica_ = nullptr;
    AlumnoEnClase* alumno_ = nullptr;       // in a class only
    AlumnoEnClase* construccion_ = nullptr; // the same pupil's record of the reverse exercise
    bool vistasEnFichero_ = false;
    // A pupil's hand-in is shown: presses on the drawing are let go.
    bool soloLectura_ = false;
    std::vector<QWidget*> rejillas_; // the keyboard's layers over the grids
    RectanguloControl* shpRejillas = nullptr;
    // Off by default. On, the segments found wrong by an incorrect check are painted red until
    // the next click on the drawing, the clearing or a load.
    QCheckBox* chkMostrarErrores = nullptr;
    // The arrow "A" beside the isometric grid, pointing at the face the alzado shows.
    MarcaAlzado* flechaAlzado = nullptr;
};
