/*
 * Keeps the state of the point-joining board and changes it on clicks, loads and checks. Clicks on
 * marks join or erase strokes according to the mode, and clicks on the surface switch segment
 * styles. Strokes live twice: trazos_ holds the content by slot, dibujo_ the lines to paint. A
 * change to trazos_ alone therefore shows only after RedibujarTrazos, which also recounts
 * numTrazos_. A check compares the segments first and the number of strokes only when they all
 * agree.
 */
#include "models/views2/TableroVistas2.h"

#include "models/views2/EjercicioVistas2.h"

#include <QCoreApplication>

namespace {

using Veredicto = EjercicioVistas::Veredicto;

constexpr std::int16_t GrosorRaton = 2; // every stroke drawn with the mouse
constexpr int SegmentosAlzado = 12;     // AH(1..12), the first lines of the file

// The captions of Command1 and Command2.
QString Dibujar() {
    // Looked up at each call, so the caption follows the translator installed at that moment.
    return QCoreApplication::translate("TableroVistas2", "Dibujar");
}
QString AnularDibujar() {
    return QCoreApplication::translate("TableroVistas2", "Anular Dibujar");
}
QString Borrar() {
    return QCoreApplication::translate("TableroVistas2", "Borrar");
}
QString AnularBorrar() {
    return QCoreApplication::translate("TableroVistas2", "Anular Borrar");
}

} // namespace

TableroVistas2::TableroVistas2() = default;

// Drawing tests the coordinates for a pending start and erasing tests the mark, so all three are
// reset together. No mark has its centre at -1, so the value cannot be mistaken for a start.
void TableroVistas2::ReiniciarCadena() {
    puntoInicial_ = -1;
    xInicial_ = -1;
    yInicial_ = -1;
}

void TableroVistas2::PulsarPunto(Qt::MouseButton boton) {
    if (boton == Qt::RightButton)
        AlternarDibujo();
}

TableroVistas2::EfectoPunto TableroVistas2::ClicPunto(int k, const OpcionesCarga& opciones) {
    // The shown mistakes go at any click on a mark, even one that does nothing else.
    errores_.clear();
    faltan_ = {};
    if (modo_ == Modo::Ninguno || !Puntos::Valido(k))
        return EfectoPunto::Nada;
    const QPointF centro = Puntos::CentroPunto(k);
    if (modo_ == Modo::Dibujo) {
        const bool sinInicio = xInicial_ == -1 && yInicial_ == -1;
        EfectoPunto efecto = EfectoPunto::Inicio;
        if (!sinInicio) {
            const std::optional<int> slot = trazos_.PrimeroLibre();
            if (!slot) {
                efecto = EfectoPunto::SinSitio;
            } else {
                // The new line is appended to both stores and counted here, which spares a full
                // redraw.
                dibujo_.append({QPointF(xInicial_, yInicial_), centro, GrosorRaton});
                ++numTrazos_;
                ultimoTrazo_ = *slot;
                trazos_.Fijar(*slot, {static_cast<std::int16_t>(puntoInicial_),
                                      static_cast<std::int16_t>(k), GrosorRaton, 1});
                efecto = EfectoPunto::Trazado;
            }
        }
        // The clicked mark starts the next stroke, even when no slot was free: clicking 0, 1 and 2
        // gives the strokes 0-1 and 1-2.
        xInicial_ = static_cast<float>(centro.x());
        yInicial_ = static_cast<float>(centro.y());
        puntoInicial_ = k;
        return efecto;
    }
    if (puntoInicial_ == -1) {
        puntoInicial_ = k;
        return EfectoPunto::Inicio;
    }
    // One pass frees at most one stroke each way, the first one found.
    for (const auto& [desde, hasta] : {std::pair(puntoInicial_, k), std::pair(k, puntoInicial_)}) {
        // A stroke keeps the direction it was drawn in, so clicking 3 and then 7 looks for 3-7 and
        // also for 7-3.
        if (const std::optional<int> slot = BuscarTrazo(trazos_, desde, hasta))
            trazos_.Liberar(*slot);
    }
    RedibujarTrazos(opciones);
    // Erasing chains as drawing does: the next click is paired with this mark.
    puntoInicial_ = k;
    return EfectoPunto::Borrado;
}

void TableroVistas2::PulsarSuperficie(QPointF punto, Qt::MouseButton boton) {
    // Kept for ClicSuperficie, which is given no point of its own, so the press must come before
    // the click.
    pulsacionX_ = static_cast<float>(punto.x());
    pulsacionY_ = static_cast<float>(punto.y());
    if (boton == Qt::RightButton)
        AlternarDibujo();
}

std::vector<int> TableroVistas2::ClicSuperficie() {
    veredicto_ = Veredicto::Ninguno;
    errores_.clear();
    faltan_ = {};
    return segmentos_.ConmutarTodos(Pulsacion());
}

void TableroVistas2::AlternarDibujo() {
    // Undo is offered once drawing mode has been left. From erasing mode this goes straight to
    // drawing.
    if (modo_ == Modo::Dibujo) {
        deshacerVisible_ = true;
        modo_ = Modo::Ninguno;
    } else {
        modo_ = Modo::Dibujo;
    }
    // A start pending in one mode must not pair with the first click of the next.
    ReiniciarCadena();
}

void TableroVistas2::AlternarBorrado() {
    modo_ = modo_ == Modo::Borrado ? Modo::Ninguno : Modo::Borrado;
    ReiniciarCadena();
}

void TableroVistas2::Deshacer(const OpcionesCarga& opciones) {
    // Holds the slot last filled with the mouse, or -1 when there is none, as after a load.
    if (ultimoTrazo_ != -1)
        trazos_.Liberar(ultimoTrazo_);
    RedibujarTrazos(opciones);
}

// The strokes of the last loaded exercise and their count are left as they are.
void TableroVistas2::LimpiarTablero() {
    dibujo_.clear();
    VaciarTrazos();
    ReiniciarCadena();
    modo_ = Modo::Ninguno;
    ultimoTrazo_ = -1;
    deshacerVisible_ = false;
    segmentos_.Limpiar();
    fichero_.clear();
    veredicto_ = Veredicto::Ninguno;
    errores_.clear();
    faltan_ = {};
}

void TableroVistas2::VaciarTrazos() {
    numTrazos_ = 0;
    trazos_.Vaciar();
}

void TableroVistas2::DibujarTrazo(const Trazo& trazo) {
    dibujo_.append(
        {Puntos::CentroPunto(trazo.Punto1), Puntos::CentroPunto(trazo.Punto2), trazo.Grosor});
}

// Counts every used slot and draws those whose group option is on.
void TableroVistas2::DibujarTrazos(const OpcionesCarga& opciones) {
    // Counted afresh from the slots. A stroke whose group is off is not drawn but still counts.
    numTrazos_ = 0;
    for (int s : trazos_.Usadas()) {
        const Trazo& t = trazos_(s);
        if (OpcionEncendida(GrupoTrazo(t), opciones))
            DibujarTrazo(t);
        ++numTrazos_;
    }
}

void TableroVistas2::RedibujarTrazos(const OpcionesCarga& opciones) {
    dibujo_.clear();
    DibujarTrazos(opciones);
}

// After the clearing, so the strokes taken over fill the slots from 1 on.
void TableroVistas2::CargarTrazosEjercicio(const OpcionesCarga& opciones) {
    // Only the exercise's count restarts here; numTrazos_ relies on LimpiarTablero having set it
    // to 0.
    numTrazosEjercicio_ = 0;
    for (int s : trazosEjercicio_.Usadas()) {
        const Trazo& t = trazosEjercicio_(s);
        if (OpcionEncendida(GrupoTrazo(t), opciones)) {
            DibujarTrazo(t);
            ++numTrazos_;
            // Both stores hold as many strokes, so every stroke of the exercise finds a slot.
            static_cast<void>(trazos_.Anadir(t));
        }
        // Strokes left unloaded count too: with 10 in the exercise and 6 loaded, numTrazos_ is 6
        // and Comprobar expects 4 more.
        ++numTrazosEjercicio_;
    }
}

void TableroVistas2::MostrarEjercicio(const OpcionesCarga& opciones) {
    dibujo_.clear();
    CargarTrazosEjercicio(opciones);
}

Resultado<> TableroVistas2::Cargar(const QStringList& lineas, const OpcionesCarga& opciones,
                                   const QString& ruta) {
    // Clearing comes before the lines are read, so a failed load leaves an empty board with no
    // file name.
    LimpiarTablero();
    const Resultado<EjercicioVistas2::Ejercicio> ejercicio = EjercicioVistas2::Interpretar(lineas);
    if (!ejercicio)
        return ejercicio.fallo();
    EjercicioVistas::Cargar(segmentos_, ejercicio->estilos, opciones);
    trazosEjercicio_ = ejercicio->trazos;
    MostrarEjercicio(opciones);
    // Set last, since LimpiarTablero empties it.
    fichero_ = ruta;
    return {};
}

Resultado<TableroVistas2::Comprobacion> TableroVistas2::Comprobar(const QStringList& lineas) {
    errores_.clear();
    faltan_ = {};
    // Only the style lines are read here; the stroke count compared below comes from the last
    // exercise loaded.
    const Resultado<Segmentos::Estilos> estilos = EjercicioVistas::Interpretar(lineas);
    if (!estilos) {
        veredicto_ = Veredicto::Ninguno;
        return estilos.fallo();
    }
    const std::vector<int> diferencias = EjercicioVistas::Diferencias(segmentos_, *estilos);
    const EjercicioVistas::Senalados senalados =
        EjercicioVistas::Senalar(segmentos_, diferencias, lineas);
    errores_ = senalados.mal;
    faltan_ = senalados.faltan;
    // Places 0 to 11 are the AH segments. A first difference there is told by the return value
    // alone and leaves veredicto_ as it was.
    if (!diferencias.empty()) {
        // The first difference in file order decides how the verdict is given.
        if (diferencias.front() < SegmentosAlzado)
            return Comprobacion::IncorrectoAlzado;
        veredicto_ = Veredicto::Incorrecto;
        return Comprobacion::Incorrecto;
    }
    // Only the totals are compared, not which marks the strokes join.
    if (numTrazos_ == numTrazosEjercicio_) {
        // NumTrazos keeps counting them and the surface keeps showing them until a redraw.
        trazos_.Vaciar();
        veredicto_ = Veredicto::Correcto;
        return Comprobacion::Correcto;
    }
    veredicto_ = Veredicto::Incorrecto2;
    return Comprobacion::Incorrecto2;
}

QStringList TableroVistas2::EscribirContenido() const {
    return EjercicioVistas2::Escribir(segmentos_, trazos_);
}

TableroVistas2::Botones TableroVistas2::botones() const {
    // The active mode shows its cancel caption and turns off the flag beside the other one; the
    // third flag is on only with no mode.
    switch (modo_) {
    case Modo::Dibujo:
        return {AnularDibujar(), true, Borrar(), false, false, deshacerVisible_};
    case Modo::Borrado:
        return {Dibujar(), false, AnularBorrar(), true, false, deshacerVisible_};
    case Modo::Ninguno:
        break;
    }
    return {Dibujar(), true, Borrar(), true, true, deshacerVisible_};
}

QStringList TableroVistas2::Rotulos() {
    // These are all the captions botones can give, so the two must change together.
    return {Dibujar(), AnularDibujar(), Borrar(), AnularBorrar()};
}
