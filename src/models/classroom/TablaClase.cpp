/*
 * Shows the class's checks and hand-ins as a table, a row for each pupil and a column for each
 * exercise, with a total row and a total column at the ends. Cargar takes the data and works out
 * the columns, Filtrar changes the group and dates, and both end in Calcular, which counts the
 * checks into cells. The screen, the sorting, the chart and the spreadsheet all read those cells,
 * so that they agree. Row and column numbers given to the methods hold only until the next Cargar
 * or Filtrar.
 */
#include "models/classroom/TablaClase.h"

#include "base/Idioma.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace {

// A share of the whole, as a percentage with one decimal in the locale's way; none of nothing.
QString Porcentaje(int parte, int todo, const QLocale& locale) {
    // 1 of 3 gives "33,3" in a Spanish locale. An empty whole gives an empty text instead of a
    // division by zero.
    return todo == 0 ? QString() : locale.toString(100.0 * parte / todo, 'f', 1);
}

// A field of the spreadsheet, quoted when it holds what would split or end it.
QString Campo(QString texto) {
    // Quotes inside are doubled, so that the reader can tell them from the closing one: a;"b
    // becomes "a;""b".
    if (!texto.contains(u';') && !texto.contains(u'"') && !texto.contains(u'\n'))
        return texto;
    return u'"' + texto.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Names in the order the user's language sorts them.
void EnOrden(QStringList& nombres) {
    std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
}

} // namespace

TablaClase::TablaClase(QList<std::pair<QString, QString>> ventanas, QObject* padre)
    : QAbstractTableModel(padre), ventanas_(std::move(ventanas)) {}

QStringList TablaClase::Carpetas() const {
    QStringList carpetas;
    for (const auto& [carpeta, titulo] : ventanas_)
        carpetas.append(carpeta);
    return carpetas;
}

// The columns come from the whole class and not from the filtered part, so they stay in place when
// the filter changes.
void TablaClase::Cargar(QList<RegistroClase::DeAlumno> clase) {
    beginResetModel();
    clase_ = std::move(clase);
    ejercicios_.clear();
    for (const auto& [ventana, titulo] : ventanas_) {
        // Many pupils name the same exercise, and by a check as well as a hand-in; the set keeps
        // one column for it.
        QSet<QString> vistos;
        for (const RegistroClase::DeAlumno& de : clase_) {
            if (de.registro)
                for (const Comprobacion& c : de.registro->comprobaciones)
                    if (c.ventana == ventana)
                        vistos.insert(c.ejercicio);
            for (const auto& [deVentana, ejercicio] : de.entregas)
                if (deVentana == ventana)
                    vistos.insert(ejercicio);
        }
        QStringList nombres;
        for (const QString& nombre : vistos)
            if (!Comprobacion::DeAlAzar(nombre))
                nombres.append(nombre);
        EnOrden(nombres);
        for (const QString& nombre : nombres)
            ejercicios_.append({ventana, nombre});
    }
    Calcular();
    endResetModel();
}

void TablaClase::Filtrar(Filtro filtro) {
    beginResetModel();
    filtro_ = std::move(filtro);
    Calcular();
    endResetModel();
}

// Builds filas_ and celdas_ afresh from clase_, ejercicios_ and filtro_. The two run in step:
// celdas_[r] belongs to the pupil clase_[filas_[r]]. It replaces what the views read, so it must
// run between beginResetModel and endResetModel, as in Cargar and Filtrar.
void TablaClase::Calcular() {
    // Where each exercise's column is, by window and name: each check is looked up once.
    QHash<QString, QHash<QString, int>> columnas;
    for (int e = 0; e < ejercicios_.size(); ++e)
        columnas[ejercicios_[e].ventana].insert(ejercicios_[e].nombre, e);
    filas_.clear();
    celdas_.clear();
    for (int i = 0; i < clase_.size(); ++i) {
        const RegistroClase::DeAlumno& de = clase_[i];
        // An empty group in the filter lets every group through.
        if (!filtro_.grupo.isEmpty() && de.alumno.grupo != filtro_.grupo)
            continue;
        QList<Celda> fila(ejercicios_.size());
        // Hand-ins carry no date here, so the filter's dates do not touch them: a cell can be
        // handed in and have no checks.
        for (const auto& [ventana, ejercicio] : de.entregas)
            if (const int e = columnas.value(ventana).value(ejercicio, -1); e >= 0)
                fila[e].entregado = true;
        if (de.registro)
            for (const Comprobacion& c : de.registro->comprobaciones) {
                // Both days count as inside, and a date that is not valid leaves its side open.
                if ((filtro_.desde.isValid() && c.dia < filtro_.desde) ||
                    (filtro_.hasta.isValid() && c.dia > filtro_.hasta))
                    continue;
                // constFind reaches the window's inner hash without adding an entry for a window
                // that has no columns.
                const auto ventana = columnas.constFind(c.ventana);
                const int e = ventana == columnas.cend() ? -1 : ventana->value(c.ejercicio, -1);
                if (e < 0)
                    continue;
                Celda& celda = fila[e];
                ++celda.comprobaciones;
                // Keeps the position of the first right check among those the filter lets through,
                // relying on the record's order: wrong, right, right gives 2 of 3. Zero means none
                // was right, so later right checks do not move it.
                if (c.correcto && celda.acierto == 0)
                    celda.acierto = celda.comprobaciones;
            }
        filas_.append(i);
        celdas_.append(fila);
    }
}

QStringList TablaClase::Grupos() const {
    QStringList grupos;
    for (const RegistroClase::DeAlumno& de : clase_)
        grupos.append(de.alumno.grupo);
    grupos.removeDuplicates();
    EnOrden(grupos);
    return grupos;
}

// Counts over the whole class, whatever the filter. A record that could not be read adds nothing
// here; Ilegibles gives its pupil.
int TablaClase::Danadas() const {
    int danadas = 0;
    for (const RegistroClase::DeAlumno& de : clase_)
        danadas += de.registro ? de.registro->danadas : 0;
    return danadas;
}

QList<Alumno> TablaClase::Ilegibles() const {
    QList<Alumno> ilegibles;
    for (const RegistroClase::DeAlumno& de : clase_)
        if (!de.registro)
            ilegibles.append(de.alumno);
    return ilegibles;
}

// acierto decides first, so a wrong check after a right one does not take the exercise back to
// Todavia.
TablaClase::Estado TablaClase::EstadoDe(const Celda& celda) {
    if (celda.acierto == 1)
        return Estado::AlPrimero;
    if (celda.acierto > 1)
        return Estado::Despues;
    return celda.comprobaciones > 0 ? Estado::Todavia : Estado::SinHacer;
}

// The number is a row of the filtered table, which filas_ turns into a place in clase_. The total
// row has no pupil and must not be asked for.
const Alumno& TablaClase::AlumnoDe(int alumno) const {
    return clase_.at(filas_.at(alumno)).alumno;
}

const TablaClase::Ejercicio& TablaClase::EjercicioDe(int ejercicio) const {
    return ejercicios_.at(ejercicio);
}

TablaClase::Celda TablaClase::CeldaDe(int alumno, int ejercicio) const {
    return celdas_.at(alumno).at(ejercicio);
}

int TablaClase::Correctos(int ejercicio) const {
    return static_cast<int>(std::count_if(celdas_.begin(), celdas_.end(), [&](const auto& fila) {
        return fila[ejercicio].acierto > 0;
    }));
}

int TablaClase::CorrectosDe(int alumno) const {
    const QList<Celda>& fila = celdas_.at(alumno);
    return static_cast<int>(
        std::count_if(fila.begin(), fila.end(), [](const Celda& c) { return c.acierto > 0; }));
}

// Pupils who never tried count under todavia too, so the three parts of each bar add up to the
// pupils shown.
QList<TablaClase::Barra> TablaClase::Grafico() const {
    QList<Barra> barras(ejercicios_.size());
    for (const QList<Celda>& fila : celdas_)
        for (int e = 0; e < fila.size(); ++e) {
            const Estado estado = EstadoDe(fila[e]);
            ++(estado == Estado::AlPrimero ? barras[e].alPrimero
               : estado == Estado::Despues ? barras[e].despues
                                           : barras[e].todavia);
        }
    return barras;
}

// Empty for the columns of name and group before the exercises and for the total after them;
// callers use that to tell the columns apart.
std::optional<int> TablaClase::EjercicioEnColumna(int columna) const {
    const int ejercicio = columna - PrimerEjercicio;
    if (ejercicio < 0 || ejercicio >= Ejercicios())
        return std::nullopt;
    return ejercicio;
}

QString TablaClase::CaptionDe(const QString& ventana) const {
    for (const auto& [carpeta, titulo] : ventanas_)
        if (carpeta == ventana)
            return titulo;
    return ventana;
}

int TablaClase::rowCount(const QModelIndex& padre) const {
    // The extra row is the total. A cell has no children, which a table model must say by giving 0
    // for a valid parent.
    return padre.isValid() ? 0 : Alumnos() + 1;
}

int TablaClase::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : PrimerEjercicio + Ejercicios() + 1;
}

QString TablaClase::Texto(int fila, int columna, bool paraHoja) const {
    // The spreadsheet keeps Spain's decimal comma whatever the program's language; the screen
    // follows the language in use.
    const QLocale locale =
        paraHoja ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale(Idioma::EnUso());
    const std::optional<int> ejercicio = EjercicioEnColumna(columna);
    const bool total = columna == PrimerEjercicio + Ejercicios();
    if (EsTotal(fila)) {
        if (columna == 0)
            return paraHoja ? tr("Total (% de alumnos con el ejercicio correcto)") : tr("Total");
        if (ejercicio && Alumnos() > 0) {
            const int correctos = Correctos(*ejercicio);
            return paraHoja ? Porcentaje(correctos, Alumnos(), locale)
                            : tr("%1 de %2").arg(correctos).arg(Alumnos());
        }
        if (total) {
            int correctos = 0;
            for (int a = 0; a < Alumnos(); ++a)
                correctos += CorrectosDe(a);
            // The share is of all cells, pupils by exercises: 6 right among 3 pupils and 4
            // exercises is 6 of 12, "50,0". With no pupils or no exercises it is empty, and then
            // no percent sign is added.
            const QString porcentaje = Porcentaje(correctos, Alumnos() * Ejercicios(), locale);
            return paraHoja || porcentaje.isEmpty() ? porcentaje : tr("%1 %").arg(porcentaje);
        }
        return {};
    }
    if (columna == 0)
        return AlumnoDe(fila).nombre;
    if (columna == 1)
        return AlumnoDe(fila).grupo;
    if (total)
        return paraHoja ? QString::number(CorrectosDe(fila))
                        : tr("%1 de %2").arg(CorrectosDe(fila)).arg(Ejercicios());
    // Name, group and total have returned by now, so a column of the table has an exercise here
    // and may be dereferenced.
    const Celda celda = CeldaDe(fila, *ejercicio);
    QString texto;
    switch (EstadoDe(celda)) {
    case Estado::SinHacer:
        break;
    case Estado::AlPrimero:
    case Estado::Despues:
        //: The check that was first right, of the checks made: "2.ª de 3".
        texto = tr("%1.ª de %2").arg(celda.acierto).arg(celda.comprobaciones);
        break;
    case Estado::Todavia:
        //: Not yet right, after so many checks.
        texto = tr("no (%1)").arg(celda.comprobaciones);
        break;
    }
    // The mark stands alone for a hand-in with no checks and follows the count otherwise.
    if (celda.entregado)
        //: Handed in.
        texto = texto.isEmpty() ? tr("E") : tr("%1 · E").arg(texto);
    return texto;
}

QVariant TablaClase::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid())
        return {};
    const int fila = indice.row();
    const int columna = indice.column();
    const std::optional<int> ejercicio = EjercicioEnColumna(columna);
    switch (rol) {
    case Qt::DisplayRole:
        return Texto(fila, columna, false);
    case Qt::ToolTipRole: {
        if (!ejercicio || EsTotal(fila))
            return {};
        const Celda celda = CeldaDe(fila, *ejercicio);
        QString dicho;
        switch (EstadoDe(celda)) {
        case Estado::SinHacer:
            dicho = tr("Sin comprobar");
            break;
        case Estado::AlPrimero:
        case Estado::Despues:
            // tr fills %n and picks the plural by it; %1 is left for arg.
            dicho = tr("Correcto en la %1.ª de %n comprobaciones", nullptr, celda.comprobaciones)
                        .arg(celda.acierto);
            break;
        case Estado::Todavia:
            dicho = tr("%n comprobaciones; todavía no es correcto", nullptr, celda.comprobaciones);
            break;
        }
        return celda.entregado ? tr("%1; entregado: doble clic para verlo").arg(dicho) : dicho;
    }
    case OrdenRol: {
        // The total row gives its text here as well, but no value in the other columns.
        if (columna == 0 || columna == 1)
            return Texto(fila, columna, false);
        if (EsTotal(fila))
            return {};
        if (!ejercicio)
            return CorrectosDe(fila);
        const Celda celda = CeldaDe(fila, *ejercicio);
        // Right sooner first, then not yet right, then not tried.
        switch (EstadoDe(celda)) {
        case Estado::AlPrimero:
        case Estado::Despues:
            return celda.acierto;
        case Estado::Todavia:
            // The bands must not overlap. Right on the 2nd check gives 2, three checks without
            // success give 100003, and untried gives 1000000. A date alone takes 19 bytes of a
            // line, so a record within LimiteRegistro cannot reach 100000 checks.
            return 100000 + celda.comprobaciones;
        case Estado::SinHacer:
            break;
        }
        return 1000000;
    }
    case EstadoRol:
        if (!ejercicio || EsTotal(fila))
            return {};
        return static_cast<int>(EstadoDe(CeldaDe(fila, *ejercicio)));
    case Qt::TextAlignmentRole:
        return columna < PrimerEjercicio ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                         : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

// The heading on screen puts the window under the exercise; the tooltip and the spreadsheet take
// both on one line, window first.
QString TablaClase::Cabecera(int seccion, bool enUnaLinea) const {
    if (seccion == 0)
        return tr("Alumno");
    if (seccion == 1)
        return tr("Grupo");
    const std::optional<int> ejercicio = EjercicioEnColumna(seccion);
    if (!ejercicio)
        return tr("Total");
    const Ejercicio& e = EjercicioDe(*ejercicio);
    return enUnaLinea ? tr("%1: %2").arg(CaptionDe(e.ventana), e.nombre)
                      : e.nombre + u'\n' + CaptionDe(e.ventana);
}

QVariant TablaClase::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal)
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    if (rol == Qt::DisplayRole)
        return Cabecera(seccion, false);
    if (rol == Qt::ToolTipRole && seccion == PrimerEjercicio + Ejercicios())
        return tr("Ejercicios correctos de cada alumno");
    if (rol == Qt::ToolTipRole && EjercicioEnColumna(seccion))
        return Cabecera(seccion, true);
    return {};
}

// Goes through the same rows and columns as the view, total included, in the model's own order and
// under the current filter. Fields are split by semicolons, as the comma is the decimal sign.
QByteArray TablaClase::Csv() const {
    QStringList lineas;
    QStringList campos;
    for (int c = 0; c < columnCount(); ++c)
        campos.append(Campo(Cabecera(c, true)));
    lineas.append(campos.join(u';'));
    for (int f = 0; f < rowCount(); ++f) {
        campos.clear();
        for (int c = 0; c < columnCount(); ++c)
            campos.append(Campo(Texto(f, c, true)));
        lineas.append(campos.join(u';'));
    }
    // The first three bytes are the UTF-8 byte order mark, by which spreadsheets such as Excel
    // recognise the encoding and show accents rightly.
    return "\xEF\xBB\xBF" + (lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}
