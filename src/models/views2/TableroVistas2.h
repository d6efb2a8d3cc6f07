#pragma once

#include "base/Resultado.h"
#include "models/views/EjercicioVistas.h"
#include "models/views/Rejillas.h"
#include "models/views/Segmentos.h"
#include "models/views2/Trazos.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The board of the point-joining window "VISTAS 2", without a screen: the segment grids (drawn
// lower than in the views window), the strokes between point marks, the modes of the
// marks, undo, loading and the check. Every call changes the state; the window then shows what
// the accessors say (buttons, verdict, file label, the strokes on the surface, the segments)
// and tells the user of what a load or a check returns.
class TableroVistas2 {
public:
    using OpcionesCarga = EjercicioVistas::OpcionesCarga;

    enum class Modo { Ninguno, Dibujo, Borrado };

    // The three buttons above the board, designed as Command1 ("Dibujar"), Command2 ("Borrar")
    // and Command3 ("Deshacer"): each one's caption and state.
    struct Botones {
        QString dibujar;
        bool dibujarActivo;
        QString borrar;
        bool borrarActivo;
        bool deshacerActivo;
        bool deshacerVisible;
        friend bool operator==(const Botones&, const Botones&) = default;
    };

    // A line on the drawing surface, from centre to centre of two marks, in twips.
    struct Linea {
        QPointF desde;
        QPointF hasta;
        int grosor; // pen width in pixels; the pen goes back to 1 after every line
        friend bool operator==(const Linea&, const Linea&) = default;
    };

    // What a click on a point mark did.
    enum class EfectoPunto {
        Nada,     // no mode
        Inicio,   // the first point of a chain
        Trazado,  // a stroke stored in slot UltimoTrazo() and added to the surface
        SinSitio, // drawing with every slot used: nothing stored or drawn; the chain moved on
        Borrado,  // strokes between the two points freed (if any) and the surface drawn afresh
    };

    // What a check of the board against an exercise found.
    enum class Comprobacion {
        IncorrectoAlzado, // a segment of AH differs: the window only says so, the verdict stays
        Incorrecto,
        Incorrecto2, // segments right, stroke counts differ: the window shows the two counts
        Correcto,    // the stroke slots are freed; the surface keeps the strokes
    };

    // As the window opens: every segment dotted, every slot free, no mode, no verdict.
    TableroVistas2();

    // Point marks. A press comes before its click; a right press switches drawing on or off,
    // then the click acts in the new mode. The load options as the boxes stand decide which
    // strokes a redraw shows (erasing and undo redraw). Every click on a mark takes away the
    // mistakes of the last check.
    void PulsarPunto(Qt::MouseButton boton);
    EfectoPunto ClicPunto(int k, const OpcionesCarga& opciones);

    // The window surface: a press stores its place (twips) and a right press switches drawing;
    // the click empties the verdict and the mistakes and switches every segment hit, hidden
    // ones included. The places in file order of the segments it switched.
    void PulsarSuperficie(QPointF punto, Qt::MouseButton boton);
    std::vector<int> ClicSuperficie();

    // Command1: drawing mode on ("Dibujar") or off ("Anular Dibujar"). Also the right press.
    void AlternarDibujo();
    // Command2: erasing mode on ("Borrar") or off ("Anular Borrar").
    void AlternarBorrado();
    // Command3 "Deshacer": frees the slot of the stroke drawn last, then redraws.
    void Deshacer(const OpcionesCarga& opciones);
    // btnBorrar, also the window's LimpiarVentana: an empty board, every segment dotted, no
    // verdict and no mistakes. The loaded exercise's stroke list stays for the check.
    void LimpiarTablero();
    // Every slot free and NumTrazos 0; the surface is not touched.
    void VaciarTrazos();

    // "Cargar": clears the board, then puts the styles of the chosen groups on the segments,
    // keeps all 50 records as the exercise's list and takes over the strokes whose group
    // option is on, into the lowest slots without gaps. A file that is not an exercise
    // (NoValido) leaves the board cleared and the previous exercise's list in place. An empty
    // name and a missing file are the catalogue's to answer, before this is called.
    Resultado<> Cargar(const QStringList& lineas, const OpcionesCarga& opciones,
                       const QString& ruta);

    // "Comprobar": the 162 styles against the file, then NumTrazos against NumTrazosEjercicio.
    // Only the style lines are read; fewer than 162, or one that is not a style, make the file
    // no exercise (NoValido: the verdict is emptied). When a style differs, every segment that
    // differs is a mistake, the groups left unloaded included; the strokes are only counted, so
    // none of them ever is.
    Resultado<Comprobacion> Comprobar(const QStringList& lineas);

    // The board's content as an exercise file: the styles and the strokes of Trazos.
    QStringList EscribirContenido() const;

    const Segmentos& segmentos() const { return segmentos_; }
    const ListaTrazos& Trazos() const { return trazos_; }
    const ListaTrazos& TrazosEjercicio() const { return trazosEjercicio_; }
    int NumTrazos() const { return numTrazos_; }
    int NumTrazosEjercicio() const { return numTrazosEjercicio_; }
    Modo modo() const { return modo_; }
    int PuntoInicial() const { return puntoInicial_; }
    float XInicial() const { return xInicial_; }
    float YInicial() const { return yInicial_; }
    int UltimoTrazo() const { return ultimoTrazo_; }
    QPointF Pulsacion() const { return {pulsacionX_, pulsacionY_}; }

    Botones botones() const;
    // Every caption Command1 and Command2 take.
    static QStringList Rotulos();
    // The places in file order of the segments the pupil drew that the last check found wrong,
    // until the next click on the board, the clearing or a load; none after any other outcome.
    // A segment of the answer not drawn is never among them: Faltan counts those, by group.
    const std::vector<int>& Errores() const { return errores_; }
    const std::array<int, 4>& Faltan() const { return faltan_; }
    // What lblResultado shows.
    EjercicioVistas::Veredicto veredicto() const { return veredicto_; }
    // The caption of lblFichero: the path of the loaded file, empty after clearing.
    const QString& Fichero() const { return fichero_; }
    // What the drawing surface shows, in drawing order; it is cleared only by a redraw, the
    // clearing and loading, so after a correct check it still shows the freed strokes.
    const QList<Linea>& Dibujo() const { return dibujo_; }

private:
    void ReiniciarCadena();
    void DibujarTrazo(const Trazo& trazo);
    void DibujarTrazos(const OpcionesCarga& opciones);
    void RedibujarTrazos(const OpcionesCarga& opciones);
    void CargarTrazosEjercicio(const OpcionesCarga& opciones);
    void MostrarEjercicio(const OpcionesCarga& opciones);

    Segmentos segmentos_{Rejillas::DesplazamientoVistas2};
    ListaTrazos trazos_;
    ListaTrazos trazosEjercicio_;
    int numTrazos_ = 0;
    int numTrazosEjercicio_ = 0;
    Modo modo_ = Modo::Ninguno;
    int puntoInicial_ = -1;
    float xInicial_ = -1;
    float yInicial_ = -1;
    int ultimoTrazo_ = -1;
    float pulsacionX_ = 0;
    float pulsacionY_ = 0;
    // "Deshacer" is offered once drawing mode has been left since opening or clearing.
    bool deshacerVisible_ = false;
    EjercicioVistas::Veredicto veredicto_ = EjercicioVistas::Veredicto::Ninguno;
    std::vector<int> errores_;
    std::array<int, 4> faltan_{};
    QString fichero_;
    QList<Linea> dibujo_;
};
