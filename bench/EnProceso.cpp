/*
 * Times the program's own windows and readers inside one process, each figure beside plain Qt work
 * of like size. A measurement prepares its window or data, wraps the two sides in lambdas that
 * answer milliseconds and, but for the animation, hands them to Pares, which interleaves them into
 * one row; an animation run gives three figures at once, so it keeps its own loop. A repaint is
 * awaited by reading a ContadorPintura before acting, then turning the event loop until the count
 * moves. Trouble does not end the bench: it is written in the `falta` of the rows concerned and
 * the next measurement goes on.
 */
#include "EnProceso.h"

#include "base/TextoFichero.h"
#include "base/Twips.h"
#include "base/basBasico.h"
#include "common/Control.h"
#include "comun/Desnudo.h"
#include "comun/Reloj.h"
#include "comun/Vigia.h"
#include "models/catalogue/Catalogo.h"
#include "models/classroom/TablaClase.h"
#include "models/drawing/FicheroDibujo.h"
#include "models/exercise/EjercicioEnCurso.h"
#include "models/perspectives/Figuras.h"
#include "models/views/EjercicioVistas.h"
#include "models/views/RegistroSesion.h"
#include "models/views2/Puntos.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Lienzo.h"
#include "windows/drawing/BotonGrafico.h"
#include "windows/drawing/frmDibujo.h"
#include "windows/drawing/frmEscalas.h"
#include "windows/perspectives/frmPerspectivas.h"
#include "windows/views/frmVistasIsometrico.h"
#include "windows/views2/frmVistasIsometrico2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Answers every dialog at once and keeps what it was asked, so that a figure taken while a
// message stood in the way is not reported as if nothing had happened.
class DialogosBanco : public Dialogos {
public:
    void Mensaje(const QString& titulo, const QString& texto) override {
        vistos << titulo + QStringLiteral(": ") + texto;
    }
    bool Pregunta(const QString& titulo, const QString& texto) override {
        // Recorded even though the answer is no: the measurements look only at whether `vistos` is
        // empty, so a declined question marks the row as much as a message does.
        vistos << titulo + QStringLiteral(": ") + texto;
        return false;
    }
    QString Entrada(const QString& titulo, const QString& indicacion, const QString&) override {
        vistos << titulo + QStringLiteral(": ") + indicacion;
        return {};
    }
    QStringList Formulario(const QString& titulo, const QString& texto, const QStringList&,
                           const QStringList&) override {
        vistos << titulo + QStringLiteral(": ") + texto;
        return {};
    }
    QString GuardarComo(const QString& titulo, const QString&, const QString&) override {
        vistos << titulo;
        return {};
    }
    // In order of arrival; whatever is here at the end of a measurement is joined into the `falta`
    // of the rows that shared this object.
    QStringList vistos;
};

// Takes two readings of Reloj::Ahora in nanoseconds. They are subtracted as whole numbers before
// the division, so large clock values lose no precision: a difference of 2500000 gives 2.5.
double Milisegundos(qint64 desde, qint64 hasta) {
    return double(hasta - desde) / 1e6;
}

// Delivers what is pending, as the event loop would, until the window has painted again.
void HastaPintar(const ContadorPintura& contador, int antes) {
    // Flushes what is already queued, such as a paint asked for by update(); the loop below then
    // takes what arrives later from the window system.
    QCoreApplication::sendPostedEvents();
    QElapsedTimer espera;
    espera.start();
    // `antes` has to be read before the action: a paint done during the action itself then ends
    // the wait at once. The 2 second limit keeps a window that does not paint from holding the
    // bench.
    while (contador.Pinturas() == antes && espera.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Shows the window and waits for its first paint.
void MostrarYPintar(QWidget& ventana) {
    // Made before the window is shown, so that the count starts at 0 and the first paint is the
    // one that moves it.
    ContadorPintura contador(ventana);
    Desnudo::Mostrar(ventana);
    HastaPintar(contador, 0);
    // Handles what the first paint left queued, which would otherwise fall into the first timed
    // run.
    QCoreApplication::processEvents();
}

// One figure taken `veces` times on each side, the shipped side first in one run and second in
// the next, after one run of each that is not kept: the figures are of a window in use, not of
// its first press. Each side answers the milliseconds of one run.
Fila Pares(const QString& medida, int veces, const std::function<double(int)>& kaldovia,
           const std::function<double(int)>& desnudo, Objetivo objetivo) {
    Fila f{medida, QStringLiteral("ms"), {}, {}, objetivo, {}};
    // The runs that are not kept get `veces` as their number, which no kept run has, since those
    // go from 0 to veces - 1. Each side is thus called veces + 1 times, a count that Clic relies
    // on for its averages.
    kaldovia(veces);
    desnudo(veces);
    for (int vez = 0; vez < veces; ++vez) {
        // With 3 runs the order is kaldovia, desnudo; desnudo, kaldovia; kaldovia, desnudo.
        // Whichever goes first, the same position in both lists belongs to the same pair.
        if (vez % 2 == 0) {
            f.kaldovia.push_back(kaldovia(vez));
            f.desnudo.push_back(desnudo(vez));
        } else {
            f.desnudo.push_back(desnudo(vez));
            f.kaldovia.push_back(kaldovia(vez));
        }
    }
    return f;
}

// A bare copy of the window, shown beside it.
std::unique_ptr<QWidget> CopiaMostrada(const QWidget& ventana) {
    std::unique_ptr<QWidget> copia(Desnudo::Construir(Desnudo::Describir(ventana)));
    // A modal copy would block input to the window under measure and its clicks would be lost. Qt
    // applies a change of modality only when a window is shown, so this comes before showing it.
    copia->setWindowModality(Qt::NonModal);
    MostrarYPintar(*copia);
    return copia;
}

// A press and release of the left button at `lugar` of the window, against the full repaint of
// its bare copy: each from the press (or the update) to the repaint done.
Fila Clic(const QString& medida, QWidget& ventana, const std::vector<QPoint>& lugares, int veces,
          QStringList& notas) {
    const std::unique_ptr<QWidget> copia = CopiaMostrada(ventana);
    // The counters start once both windows have painted, so the averages in the note are of clicks
    // and updates and not of opening the windows.
    ContadorPintura propia(ventana);
    ContadorPintura desnuda(*copia);
    const auto kaldovia = [&](int vez) {
        // The places are used in turn and begin again at the end: with 30 places, run 31 clicks
        // the place at index 1. `lugares` must hold at least one place, as the remainder by zero
        // is undefined.
        const QPoint lugar = lugares[std::size_t(vez) % lugares.size()];
        const int antes = propia.Pinturas();
        const qint64 t0 = Reloj::Ahora();
        // Sent to the native window and not to a widget, so Qt itself finds the widget under the
        // point, as with a real press. The handle exists only once the window has been shown, and
        // `lugar` counts from the window's corner.
        QTest::mousePress(ventana.windowHandle(), Qt::LeftButton, {}, lugar);
        QTest::mouseRelease(ventana.windowHandle(), Qt::LeftButton, {}, lugar);
        // If the press or the release has painted already, the count has moved and this only
        // delivers the events still posted.
        HastaPintar(propia, antes);
        return Milisegundos(t0, Reloj::Ahora());
    };
    const auto desnudo = [&](int) {
        const int antes = desnuda.Pinturas();
        const qint64 t0 = Reloj::Ahora();
        // Only asks for the paint of the whole copy; the painting happens inside HastaPintar, so
        // it is within the time taken.
        copia->update();
        HastaPintar(desnuda, antes);
        return Milisegundos(t0, Reloj::Ahora());
    };
    Fila f = Pares(medida, veces, kaldovia, desnudo, {Objetivo::Tipo::Razon, 1, true});
    // The counters also saw the run that was not kept, hence veces + 1: 42 paints with 20 kept
    // runs are 2.0 a click.
    notas << QStringLiteral("%1: %2 paints and %3 pixels a click; the bare full repaint %4 "
                            "paints and %5 pixels.")
                 .arg(medida)
                 .arg(double(propia.Pinturas()) / (veces + 1), 0, 'f', 1)
                 .arg(propia.Area() / (veces + 1))
                 .arg(double(desnuda.Pinturas()) / (veces + 1), 0, 'f', 1)
                 .arg(desnuda.Area() / (veces + 1));
    return f;
}

// The middle of a segment, in the window's pixels, for every segment whose middle `valido`
// takes.
template <typename Lista>
std::vector<QPoint> Medios(const Lista& segmentos, const std::function<bool(QPointF)>& valido) {
    std::vector<QPoint> lugares;
    // Every 7th segment, so that the clicks go round all the grids.
    for (std::size_t i = 0; i < segmentos.size(); i += 7) {
        // The middle is worked out and tested in the unit the segments are kept in, and turned
        // into pixels only once accepted, so `valido` must not expect pixels. Of 100 segments,
        // those at 0, 7, 14 and so on to 98 are looked at, 15 in all.
        const QPointF medio = (segmentos[i].desde + segmentos[i].hasta) / 2;
        if (valido(medio))
            lugares.push_back(Twips::Punto(medio.x(), medio.y()));
    }
    return lugares;
}

Fila ClicVistas(const QString& datos, int veces, QStringList& notas) {
    // Declared before the window that is given it, so that it is destroyed after the window.
    DialogosBanco dialogos;
    frmVistasIsometrico ventana(dialogos, true, datos);
    MostrarYPintar(ventana);
    const auto lugares = Medios(ventana.segmentos().Todos(), [](QPointF) { return true; });
    Fila f = Clic(QStringLiteral("VISTAS segment click"), ventana, lugares, veces, notas);
    // Looked at after the last run, so a dialog at any moment, opening included, marks the row.
    // The figures taken stay in it beside the reason.
    if (!dialogos.vistos.isEmpty())
        f.falta = dialogos.vistos.join(u' ');
    return f;
}

Fila ClicVistas2(const QString& datos, int veces, QStringList& notas) {
    DialogosBanco dialogos;
    frmVistasIsometrico2 ventana(dialogos, true, datos);
    // Same course as in ClicVistas, except that a middle is kept only where PuntoEn answers -1,
    // its sign for no mark at that point.
    MostrarYPintar(ventana);
    // A press on a mark is the mark's, not the segments'.
    const auto lugares = Medios(ventana.tablero().segmentos().Todos(),
                                [](QPointF p) { return Puntos::PuntoEn(p) == -1; });
    Fila f = Clic(QStringLiteral("VISTAS 2 segment click"), ventana, lugares, veces, notas);
    if (!dialogos.vistos.isEmpty())
        f.falta = dialogos.vistos.join(u' ');
    return f;
}

// "Cargar" then "Comprobar" of the first shipped exercise, as the views window does them: the
// exercise in course reads the file and its companion, the file is applied, then read again
// and compared; against reading the file twice with Qt.
Fila CargaComprobacion(const QString& datos, int veces) {
    // The folder name is joined straight on, so `datos` must end in a separator.
    const QDir carpeta(datos + QStringLiteral("isometrico"));
    // Sorted by name, so that the first entry, the one measured, does not depend on the order in
    // which the disk lists the files.
    QStringList ejercicios = carpeta.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // This file shares the folder and the ending of the exercises but is not taken as one.
    ejercicios.removeAll(QStringLiteral("Piezas.txt"));
    // Made before anything can fail, so that the early return below has a row to carry its reason;
    // Pares later gives the full row with the same name and goal.
    Fila f{QStringLiteral("load and check of an exercise"),
           QStringLiteral("ms"),
           {},
           {},
           {Objetivo::Tipo::Absoluto, 0.1, true},
           {}};
    if (ejercicios.isEmpty()) {
        f.falta = QStringLiteral("no exercise in ") + carpeta.path();
        return f;
    }
    const QString ruta = carpeta.filePath(ejercicios.first());
    // Only the last ending is cut, so "a.b.txt" gives "a.b". The exercise in course is asked by
    // this name, while the bare side opens `ruta` itself.
    const QString nombre = QFileInfo(ruta).completeBaseName();
    RegistroSesion registro;
    const EjercicioEnCurso curso(Catalogo(carpeta.path() + u'/'), false, registro);
    // Can only pass from true to false: a single run that does not check correct marks the whole
    // row, the unrecorded one included.
    bool correcto = true;
    const auto kaldovia = [&](int) {
        // New in each run and made before the clock is read, so that every load starts from the
        // same state and making it is not charged.
        Segmentos segmentos;
        const qint64 t0 = Reloj::Ahora();
        const EjercicioEnCurso::Ejercicio cargado = curso.Leer(nombre);
        // Holds either the parsed lines or the failure of the reading, which is passed on so that
        // missing lines are not dereferenced.
        const auto estilos =
            cargado.lineas ? EjercicioVistas::Interpretar(*cargado.lineas) : cargado.lineas.fallo();
        if (estilos)
            EjercicioVistas::Cargar(segmentos, *estilos, curso.Opciones(cargado, {}));
        const EjercicioEnCurso::Ejercicio comprobado = curso.Leer(nombre);
        const auto comprobacion = comprobado.lineas
                                      ? EjercicioVistas::Comprobar(segmentos, *comprobado.lineas)
                                      : comprobado.lineas.fallo();
        // The clock stops before the verdict is examined, which is the bench's own work.
        const qint64 t1 = Reloj::Ahora();
        correcto = correcto && comprobacion &&
                   comprobacion->veredicto == EjercicioVistas::Veredicto::Correcto;
        return Milisegundos(t0, t1);
    };
    // What the bare side read, so that its reading is used and checked.
    qint64 leidos = 0;
    const auto desnudo = [&](int) {
        const qint64 t0 = Reloj::Ahora();
        // Twice, as the timed side calls Leer once to load and once to check. A file that does not
        // open adds nothing, and the shortage shows in the final comparison.
        for (int lectura = 0; lectura < 2; ++lectura) {
            QFile fichero(ruta);
            if (!fichero.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> lineas = fichero.readAll().split('\n');
            // Every piece counts 1 plus its number, where text that is not a number gives 0. Using
            // the parsed value gives the parsing a result that is needed later.
            for (const QByteArray& linea : lineas)
                leidos += 1 + linea.trimmed().toInt();
        }
        return Milisegundos(t0, Reloj::Ahora());
    };
    f = Pares(f.medida, veces, kaldovia, desnudo, f.objetivo);
    // A minimum and not an exact count: with 20 kept runs it asks for 40 readings of
    // Segmentos::Total lines, while 21 runs have made 42 readings.
    if (!correcto || leidos < qint64(veces) * 2 * Segmentos::Total)
        f.falta = QStringLiteral("the exercise was not read whole or did not check correct");
    return f;
}

// A school year's class on the data folder: 40 pupils, each with 50 checks of each of 30
// exercises, every fifth one correct.
struct ClaseDelCurso {
    // These three give 1500 lines a pupil and 60000 in all. The title of the row in TablaDeClase
    // writes the same numbers out, so a change here has to be made there too.
    static constexpr int Alumnos = 40;
    static constexpr int Ejercicios = 30;
    static constexpr int Veces = 50;
    // The folder is deleted from the disk with this object, which therefore has to live as long as
    // its files are read.
    QTemporaryDir carpeta;
    bool hecha = true;
    // Ends in a slash because the pupil's folder name is joined straight on.
    QString Ruta() const { return carpeta.path() + QStringLiteral("/Resultados/"); }
    ClaseDelCurso() {
        const QDateTime inicio(QDate(2026, 9, 14), QTime(9, 0));
        // `hecha` in the condition stops the work at the first pupil whose folder or file cannot
        // be written.
        for (int a = 0; a < Alumnos && hecha; ++a) {
            const Alumno alumno{QStringLiteral("Alumno %1").arg(a), QStringLiteral("2.º B")};
            QStringList lineas;
            // Rounds outside and exercises inside, one minute apart, so the lines are in time
            // order: round 2, exercise 5 is check 65 and falls at 10:05. The correct rounds are 4,
            // 9 and so on to 49, so every exercise of every pupil ends on a correct check.
            for (int vez = 0; vez < Veces; ++vez)
                for (int e = 0; e < Ejercicios; ++e)
                    lineas << Comprobacion{inicio.addSecs(60 * (vez * Ejercicios + e)).date(),
                                           inicio.addSecs(60 * (vez * Ejercicios + e)).time(),
                                           QStringLiteral("isometrico"),
                                           QStringLiteral("%1 Pieza").arg(e, 2, 10, QChar(u'0')),
                                           vez % 5 == 4,
                                           vez % 3,
                                           vez % 4}
                                  .Linea();
            // The folder has to exist before the record is written in it; if it cannot be made,
            // the writing is not tried.
            hecha =
                QDir().mkpath(Ruta() + alumno.Carpeta()) &&
                TextoFichero::EscribirLineas(RegistroClase(Ruta()).RutaRegistro(alumno), lineas);
        }
    }
};

// The teacher's table of that class, read and worked out, against reading the same files bare:
// every pupil's folder listed, each record read and split into its fields.
Fila TablaDeClase(int veces) {
    const ClaseDelCurso clase;
    Fila f{QStringLiteral("class table of 40 x 30 x 50 checks"),
           QStringLiteral("ms"),
           {},
           {},
           {Objetivo::Tipo::Razon, 1.2, false},
           {}};
    if (!clase.hecha) {
        f.falta = QStringLiteral("the class could not be written in ") + clase.Ruta();
        return f;
    }
    const RegistroClase registro(clase.Ruta());
    int correctos = 0;
    const auto kaldovia = [&](int) {
        const qint64 t0 = Reloj::Ahora();
        // A new table for each run, so that nothing read before is reused and making it is part of
        // the cost.
        TablaClase tabla({{QStringLiteral("isometrico"), QStringLiteral("VISTAS")}});
        // The table says which folders it covers and only those are read. A failed reading becomes
        // an empty class, which the sizes below then give away.
        tabla.Cargar(registro.LeerClase(tabla.Carpetas()).value_or({}));
        const qint64 t1 = Reloj::Ahora();
        // Worked out after the clock has stopped. The sizes are checked first, so the chart is
        // consulted only for a table of the expected shape; any other leaves 0. Each run
        // overwrites the value, so the last one decides.
        correctos = tabla.Alumnos() == ClaseDelCurso::Alumnos &&
                            tabla.Ejercicios() == ClaseDelCurso::Ejercicios
                        ? tabla.Grafico().value(0).despues
                        : 0;
        return Milisegundos(t0, t1);
    };
    qint64 campos = 0;
    const auto desnudo = [&](int) {
        const qint64 t0 = Reloj::Ahora();
        // Made anew in each run, so that listing the folder is part of the bare work too.
        const QDir carpeta(clase.Ruta());
        for (const QString& alumno : carpeta.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile fichero(carpeta.filePath(alumno + QStringLiteral("/Comprobaciones.txt")));
            if (!fichero.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& linea : fichero.readAll().split('\n'))
                campos += QString::fromLatin1(linea).split(u'\t').size();
        }
        return Milisegundos(t0, Reloj::Ahora());
    };
    f = Pares(f.medida, veces, kaldovia, desnudo, f.objetivo);
    // The bare side must have seen at least six fields a line: with 20 kept runs, 20 x 60000 x 6 =
    // 7200000. Starting from qint64 makes the whole product 64 bits wide.
    if (correctos != ClaseDelCurso::Alumnos || campos < qint64(veces) * ClaseDelCurso::Alumnos *
                                                            ClaseDelCurso::Ejercicios *
                                                            ClaseDelCurso::Veces * 6)
        f.falta = QStringLiteral("the class was not read whole");
    return f;
}

// A full board: 50 lines and 50 circles between grid points, all inside a square board.
Dibujo TableroLleno() {
    Dibujo d;
    // The capacity of the line store also sets the number of circles, so both stores end up full
    // only while their capacities are equal.
    for (int i = 0; i < Almacen<Linea>::Capacidad; ++i) {
        // Ten columns 8 units apart and rows 16 apart, both from 10. Number 49 starts at (82, 74)
        // and its line ends at (94, 80); its circle has its centre at (86, 78) and a radius of 4.
        // All the coordinates are even, as the grid has a point every 2 units.
        const float x = float(2 * (i % 10) * 4 + 10), y = float(2 * (i / 10) * 8 + 10);
        // As many as the stores hold: every one finds a slot.
        static_cast<void>(d.Lineas.Anadir({x, y, x + 12, y + 6, GrosorElemento, EnUso}));
        static_cast<void>(
            d.Circulos.Anadir({x + 4, y + 4, float(2 + 2 * (i % 3)), GrosorElemento, EnUso}));
    }
    return d;
}

// Paints, with Qt alone, what a board shows: the grid's points, then lines and circles 2
// pixels wide, in a 100 units wide picture.
class PinturaDesnuda : public QWidget {
public:
    PinturaDesnuda(const Dibujo& dibujo, bool cuadricula, bool circulos, QWidget* padre)
        : QWidget(padre), dibujo_(dibujo), cuadricula_(cuadricula), circulos_(circulos) {
        // Tells Qt that this widget fills its whole area, so Qt does not clear it first. The
        // fillRect at the start of the painting has to stay for that to be true.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        // 100 units take the full width: at 600 pixels a unit is 6 pixels and the grid point (10,
        // 10) falls on pixel (60, 60). The coordinates are scaled and not the painter, so the pen
        // stays 2 pixels wide.
        const double unidad = width() / 100.0;
        p.setPen(palette().color(QPalette::WindowText));
        if (cuadricula_) {
            QList<QPointF> puntos;
            // Columns go from 0 to 98 and rows go down to the bottom edge or to 100, whichever
            // comes first. A square picture has 50 x 50 = 2500 points, drawn in a single call.
            for (double x = 0; x < 100; x += 2)
                for (double y = 0; y < height() / unidad && y <= 100; y += 2)
                    puntos << QPointF(x, y) * unidad;
            p.drawPoints(puntos.data(), int(puntos.size()));
        }
        p.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::SolidLine, Qt::RoundCap));
        for (int s : dibujo_.Lineas.Todas()) {
            const Linea& l = dibujo_.Lineas(s);
            p.drawLine(QPointF(l.X1, l.Y1) * unidad, QPointF(l.X2, l.Y2) * unidad);
        }
        if (circulos_)
            for (int s : dibujo_.Circulos.Todas()) {
                const Circulo& c = dibujo_.Circulos(s);
                p.drawEllipse(QPointF(c.X, c.Y) * unidad, c.Radio * unidad, c.Radio * unidad);
            }
    }

private:
    // Not a copy: the drawing has to outlive the widget.
    const Dibujo& dibujo_;
    bool cuadricula_;
    bool circulos_;
};

// A folder with a drawing folder that holds the full board as "Lleno".
struct CarpetaLlena {
    QTemporaryDir carpeta;
    // Stays false unless the board was saved, and Dibujos asks for it before trying to load.
    bool hecha = false;
    CarpetaLlena() {
        QDir(carpeta.path()).mkdir(QStringLiteral("dibujo"));
        hecha =
            bool(Catalogo(carpeta.path() + QStringLiteral("/dibujo/"))
                     .Guardar(QStringLiteral("Lleno"), FicheroDibujo::Escribir(TableroLleno())));
    }
    QString Base() const { return carpeta.path() + u'/'; }
};

// Loads "Lleno" into a drawing window as its user would: chosen in the list, then "Cargar".
bool CargarLleno(VentanaDibujo& ventana) {
    Control<QComboBox>(ventana, QStringLiteral("cboPieza")).setCurrentText(QStringLiteral("Lleno"));
    Control<QPushButton>(ventana, QStringLiteral("btnCargar")).click();
    // What the click left posted is delivered before the board is looked at.
    QCoreApplication::sendPostedEvents();
    // Only the last slot of each store is asked for. That stands for a full board as long as
    // loading fills the slots from the first one up.
    return ventana.tablero().Lineas().Ocupado(Almacen<Linea>::Capacidad) &&
           ventana.tablero().Circulos().Ocupado(Almacen<Circulo>::Capacidad);
}

// A press of `boton` to the repaint done, against repainting the same picture with Qt alone in
// a bare widget of the picture's size and place.
Fila BotonDibujo(const QString& medida, VentanaDibujo& ventana, QAbstractButton& boton,
                 Lienzo& imagen, bool cuadricula, bool circulos, int veces, Objetivo objetivo) {
    // Declared before the frame, because the painting widget inside it keeps a reference to this
    // drawing until the frame is destroyed.
    const Dibujo lleno = TableroLleno();
    QWidget marco;
    marco.setGeometry(QRect(ventana.geometry().topLeft() + QPoint(40, 40), ventana.size()));
    // The frame is its parent and deletes it.
    auto* pintura = new PinturaDesnuda(lleno, cuadricula, circulos, &marco);
    pintura->setGeometry(imagen.geometry());
    MostrarYPintar(marco);
    ContadorPintura propia(ventana);
    ContadorPintura desnuda(marco);
    const auto kaldovia = [&](int) {
        const int antes = propia.Pinturas();
        const qint64 t0 = Reloj::Ahora();
        // click() runs the button's handlers before it returns, so their work is within the time
        // as well as the repaint that follows.
        boton.click();
        HastaPintar(propia, antes);
        return Milisegundos(t0, Reloj::Ahora());
    };
    const auto desnudo = [&](int) {
        const int antes = desnuda.Pinturas();
        const qint64 t0 = Reloj::Ahora();
        pintura->update();
        HastaPintar(desnuda, antes);
        return Milisegundos(t0, Reloj::Ahora());
    };
    return Pares(medida, veces, kaldovia, desnudo, objetivo);
}

std::vector<Fila> Dibujos(int veces, QStringList& notas) {
    const QString redibujar = QStringLiteral("\"Redibujar\", 50 lines and 50 circles");
    const QString escalar = QStringLiteral("\"Escalar\" of 50 lines");
    std::vector<Fila> filas;
    CarpetaLlena datos;
    DialogosBanco dialogos;
    {
        // Each window has a block of its own, so the first is destroyed before the second is built
        // and they are not on the screen together.
        frmDibujo ventana(dialogos, datos.Base());
        MostrarYPintar(ventana);
        if (!datos.hecha || !CargarLleno(ventana)) {
            // A row with no figures but with its reason, so the measurement does not vanish from
            // the table.
            filas.push_back({redibujar,
                             QStringLiteral("ms"),
                             {},
                             {},
                             {},
                             QStringLiteral("the full board did not load")});
        } else {
            Lienzo& tablero = Control<Lienzo>(ventana, QStringLiteral("Picture1"));
            filas.push_back(BotonDibujo(
                redibujar, ventana, Control<QPushButton>(ventana, QStringLiteral("btnRedibujar")),
                tablero, true, true, veces, {Objetivo::Tipo::Absoluto, 2, true}));
            notas << QStringLiteral("DIBUJAR board of %1 x %2 pixels.")
                         .arg(tablero.width())
                         .arg(tablero.height());
        }
    }
    {
        frmEscalas ventana(dialogos, datos.Base());
        MostrarYPintar(ventana);
        if (!datos.hecha || !CargarLleno(ventana)) {
            filas.push_back({escalar,
                             QStringLiteral("ms"),
                             {},
                             {},
                             {},
                             QStringLiteral("the full board did not load")});
        } else {
            // Written with the decimal sign of the current locale: "0,5" under a Spanish one,
            // "0.5" under an English one.
            Control<QLineEdit>(ventana, QStringLiteral("txtEscala"))
                .setText(QLocale().toString(0.5));
            // Only the lines are compared, so grid and circles are off on the bare side. The empty
            // last argument leaves the goal at its default.
            filas.push_back(BotonDibujo(
                escalar, ventana, Control<QPushButton>(ventana, QStringLiteral("Command1")),
                Control<Lienzo>(ventana, QStringLiteral("Picture2")), false, false, veces, {}));
        }
    }
    // Both windows share the one dialog object, so a message from either marks both rows, in place
    // of any earlier reason.
    if (!dialogos.vistos.isEmpty())
        for (Fila& f : filas)
            f.falta = dialogos.vistos.join(u' ');
    return filas;
}

// The clock of every step of one run: the start, then each tick.
using Pasos = std::vector<qint64>;

// Takes the clock at every tick of the step timer: the one QTimer of the window that runs at
// the interval of the time box.
class RelojPasos : public QObject {
public:
    RelojPasos(int intervalo, Pasos& pasos) : intervalo_(intervalo), pasos_(pasos) {
        // A filter on the application sees an event before the object it is meant for, so a tick
        // is timed before the window does the work of that step.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~RelojPasos() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* objeto, QEvent* suceso) override {
        // A QTimer receives its own timer event, so `objeto` is the timer itself. Any other active
        // QTimer with the same interval would be counted as well and would show up in Animacion as
        // a wrong number of steps.
        if (suceso->type() == QEvent::Timer)
            if (const auto* timer = qobject_cast<QTimer*>(objeto))
                if (timer->isActive() && timer->interval() == intervalo_)
                    pasos_.push_back(Reloj::Ahora());
        // Passes the event on; swallowing it here would stop the animation being timed.
        return QObject::eventFilter(objeto, suceso);
    }

private:
    int intervalo_;
    Pasos& pasos_;
};

// Runs the event loop until `hecho` says so, looking at it after every event.
void Esperar(const std::function<bool()>& hecho) {
    QElapsedTimer espera;
    espera.start();
    // The loop sleeps until an event comes, so waiting takes no processor time from the animation.
    // `hecho` and the 30 second limit are looked at only between events.
    while (!hecho() && espera.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A run ends when EJECUTAR can be pressed again, which the window shows at its last step.
Pasos AnimarKaldovia(frmPerspectivas& ventana, int figura, int intervalo) {
    // The buttons count from 0: figure 1 is "Option1(0)" and figure 5 is "Option1(4)".
    Control<QRadioButton>(ventana, QStringLiteral("Option1(%1)").arg(figura - 1)).click();
    // The box takes seconds: 50 becomes "0.05" and 10 becomes "0.01", with a point in any locale.
    Control<QComboBox>(ventana, QStringLiteral("cboTiempo"))
        .setEditText(QString::number(intervalo / 1000.0));
    auto& ejecutar = Control<QPushButton>(ventana, QStringLiteral("btnEjecutar"));
    Pasos pasos;
    // Listens from before the press, so the first tick cannot be missed, and is destroyed before
    // `pasos`, which it writes to.
    RelojPasos reloj(intervalo, pasos);
    pasos.push_back(Reloj::Ahora());
    ejecutar.click();
    // Relies on the click having disabled the button by the time it returned; were it still
    // enabled, the wait would end at once with only the start in the list.
    Esperar([&] { return ejecutar.isEnabled(); });
    return pasos;
}

// A bare timer at the same interval drawing one line a step on a retained image.
class AnimacionDesnuda : public QWidget {
public:
    explicit AnimacionDesnuda(QWidget* padre) : QWidget(padre) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    Pasos Animar(int pasos, int intervalo) {
        // A new blank image of the current size for each run, so no lines of an earlier run remain
        // and the image covers the widget, as the opaque attribute requires.
        imagen_ = QImage(size(), QImage::Format_RGB32);
        imagen_.fill(Qt::white);
        update();
        Pasos hechos{Reloj::Ahora()};
        QTimer timer;
        // The handler uses locals by reference, which holds because Esperar does not let the
        // function return while the timer runs; the timer then goes with the function.
        connect(&timer, &QTimer::timeout, this, [&] {
            hechos.push_back(Reloj::Ahora());
            // The list already holds the start, so this is the number of the tick: at the first
            // one k is 1 and the line goes from (110, 100) to (160, 200).
            const int k = int(hechos.size()) - 1;
            const QPoint a(100 + 10 * k, 100), b(150 + 10 * k, 200);
            QPainter(&imagen_).drawLine(a, b);
            // Only the strip around the new line is repainted, with 2 pixels to spare on each side
            // for the width of the pen.
            update(QRect(a, b).normalized().adjusted(-2, -2, 2, 2));
            // Stops at tick number `pasos`, so the list has one entry more than that, as the
            // window's own list has.
            if (k == pasos)
                timer.stop();
        });
        timer.start(intervalo);
        Esperar([&] { return !timer.isActive(); });
        return hechos;
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, imagen_); }

private:
    QImage imagen_;
};

// Two figures at two intervals give twelve rows, three for each combination, all fed by the same
// runs.
std::vector<Fila> Animacion(const QString& datos, int veces, QStringList& notas) {
    DialogosBanco dialogos;
    frmPerspectivas ventana(dialogos, datos);
    MostrarYPintar(ventana);
    const std::unique_ptr<QWidget> copia = CopiaMostrada(ventana);
    // Belongs to the copy, which deletes it.
    auto* desnuda = new AnimacionDesnuda(copia.get());
    desnuda->setGeometry(copia->rect());
    // Puts it below the controls of the copy. Being added after the copy was shown, it also has to
    // be shown by itself.
    desnuda->lower();
    desnuda->show();
    std::vector<Fila> filas;
    for (const int figura : {1, 5}) {
        for (const int intervalo : {50, 10}) {
            const int n = Figuras::De(figura).ultimoPaso;
            const QString nombre =
                QStringLiteral("figure %1 at %2 s a step").arg(figura).arg(intervalo / 1000.0);
            // With 30 steps of 50 ms this would be 1500 ms. Only the rows at 10 ms have a goal for
            // the total, 2 per cent over the ideal: 306 ms for the same 30 steps.
            const double ideal = double(n) * intervalo;
            Fila total{nombre + QStringLiteral(": total (ideal %1 ms)").arg(ideal),
                       QStringLiteral("ms"),
                       {},
                       {},
                       intervalo == 10 ? Objetivo{Objetivo::Tipo::Absoluto, ideal * 1.02}
                                       : Objetivo{},
                       {}};
            Fila hueco{nombre + QStringLiteral(": largest gap between steps"),
                       QStringLiteral("ms"),
                       {},
                       {},
                       {},
                       {}};
            Fila tarde{nombre + QStringLiteral(": latest step behind its time"),
                       QStringLiteral("ms"),
                       {},
                       {},
                       {Objetivo::Tipo::Absoluto, double(intervalo), false, true},
                       {}};
            // Adds one run to the three rows, on the side that `propia` chooses.
            const auto apuntar = [&](const Pasos& pasos, bool propia) {
                // A whole run is the start and n ticks. Any other count leaves the reason in the
                // row and adds no figures, so a short run cannot pass for a fast one.
                if (int(pasos.size()) != n + 1) {
                    total.falta =
                        QStringLiteral("%1 steps instead of %2").arg(pasos.size() - 1).arg(n);
                    return;
                }
                // The delay starts at 0, so ticks ahead of their time do not count as negative. At
                // 10 ms, ticks at 10, 25 and 30 have gaps of 10, 15 and 5, so the largest is 15;
                // only the second is behind, by 5.
                double mayorHueco = 0, retraso = 0;
                for (std::size_t k = 1; k < pasos.size(); ++k) {
                    mayorHueco = std::max(mayorHueco, Milisegundos(pasos[k - 1], pasos[k]));
                    retraso =
                        std::max(retraso, Milisegundos(pasos[0], pasos[k]) - double(k) * intervalo);
                }
                (propia ? total.kaldovia : total.desnudo)
                    .push_back(Milisegundos(pasos.front(), pasos.back()));
                (propia ? hueco.kaldovia : hueco.desnudo).push_back(mayorHueco);
                (propia ? tarde.kaldovia : tarde.desnudo).push_back(retraso);
            };
            // The sides take turns as in Pares, but here every run is kept, the first included.
            for (int vez = 0; vez < veces; ++vez) {
                if (vez % 2 == 0) {
                    apuntar(AnimarKaldovia(ventana, figura, intervalo), true);
                    apuntar(desnuda->Animar(n, intervalo), false);
                } else {
                    apuntar(desnuda->Animar(n, intervalo), false);
                    apuntar(AnimarKaldovia(ventana, figura, intervalo), true);
                }
            }
            // Only the total is given the reason while running; the other two rows lack the same
            // runs and take it from there.
            hueco.falta = tarde.falta = total.falta;
            filas.push_back(std::move(total));
            filas.push_back(std::move(hueco));
            filas.push_back(std::move(tarde));
        }
    }
    if (!dialogos.vistos.isEmpty())
        for (Fila& f : filas)
            f.falta = dialogos.vistos.join(u' ');
    notas << QStringLiteral("Animation: from pressing EJECUTAR to the last tick; a step is "
                            "behind its time when its tick comes after start + step x "
                            "interval.");
    return filas;
}

} // namespace

// The order of the calls is the order of the rows. Each measurement destroys its own windows
// before it returns, so none is open during the next.
std::vector<Fila> MedirEnProceso(int veces, QStringList& notas) {
    const QString datos = basBasico::CarpetaPrograma();
    std::vector<Fila> filas;
    filas.push_back(ClicVistas(datos, veces, notas));
    filas.push_back(ClicVistas2(datos, veces, notas));
    filas.push_back(CargaComprobacion(datos, veces));
    filas.push_back(TablaDeClase(veces));
    for (Fila& f : Dibujos(veces, notas))
        filas.push_back(std::move(f));
    for (Fila& f : Animacion(datos, veces, notas))
        filas.push_back(std::move(f));
    return filas;
}
