/*
 * Shows a class's results as a sortable table beside a bar picture, and lets the teacher open a
 * hand-in, delete a pupil's work or send the table out as CSV, print or PDF. Data runs one way:
 * Leer loads the records of registro_ into tabla_ and refills the group list, then Filtrar narrows
 * tabla_, which both orden_ and grafico read. Indices from the view belong to orden_ and must be
 * mapped before tabla_ is asked about a row. Reading and telling are separate steps: Avisar
 * reports what the last Leer left behind.
 */
#include "windows/classroom/frmResultadosClase.h"

#include "base/Nombres.h"
#include "base/TextoFichero.h"
#include "toolkit/Dialogos.h"
#include "toolkit/Escala.h"
#include "toolkit/Teclado.h"
#include "windows/classroom/GraficoClase.h"
#include "windows/views/frmConstruirPieza.h"
#include "windows/views/frmVistasIsometrico.h"
#include "windows/views2/frmVistasIsometrico2.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <numeric>

namespace {

// The table sorted by the column the teacher chose, the totals last in either order, each
// exercise's cell in the colour of the picture.
class OrdenClase : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // For a descending sort the proxy swaps the two operands, so a fixed answer would send the
    // totals to the top. Ascending, a total is never less than another row; descending, it counts
    // as less, and the swap puts it at the bottom again.
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override {
        const auto& tabla = static_cast<const TablaClase&>(*sourceModel());
        const bool descendente = sortOrder() == Qt::DescendingOrder;
        if (tabla.EsTotal(a.row()))
            return descendente;
        if (tabla.EsTotal(b.row()))
            return !descendente;
        return QSortFilterProxyModel::lessThan(a, b);
    }

public:
    // Only the background is made here; other roles pass through. A cell with no standing, or one
    // whose standing has no colour, gives an invalid variant: the view then keeps its own
    // background and HojaImpresa paints no fill.
    QVariant data(const QModelIndex& indice, int rol) const override {
        if (rol != Qt::BackgroundRole)
            return QSortFilterProxyModel::data(indice, rol);
        const QVariant estado = QSortFilterProxyModel::data(indice, TablaClase::EstadoRol);
        const QColor color =
            estado.isValid() ? GraficoClase::Color(static_cast<TablaClase::Estado>(estado.toInt()))
                             : QColor();
        if (!color.isValid())
            return {};
        // Halfway to white, so the text stays easy to read.
        return QColor((color.red() + 255) / 2, (color.green() + 255) / 2, (color.blue() + 255) / 2);
    }
};

// The first day the filter offers stands for no limit.
const QDate SinLimite(2000, 1, 1);

} // namespace

frmResultadosClase::frmResultadosClase(Dialogos& dialogos, const QString& datos,
                                       Impresora& impresora, QWidget* padre)
    : QWidget(padre), dialogos_(dialogos), datos_(datos), impresora_(impresora),
      registro_(datos + QStringLiteral("Resultados/")),
      tabla_({{frmVistasIsometrico::Carpeta, Nombres::Vistas()},
              {frmVistasIsometrico2::Carpeta, Nombres::Vistas2()},
              {frmConstruirPieza::Carpeta, Nombres::ConstruirPieza()}}) {
    setWindowTitle(Nombres::ResultadosClase());

    cboGrupo = new QComboBox(this);
    cboGrupo->setObjectName(QStringLiteral("cboGrupo"));
    txtDesde = new QDateEdit(this);
    txtHasta = new QDateEdit(this);
    txtDesde->setObjectName(QStringLiteral("txtDesde"));
    txtHasta->setObjectName(QStringLiteral("txtHasta"));
    // A date edit shows its special text only while it stands at its minimum, so minimum and
    // starting date are both SinLimite. The signal is connected after setDate, because Filtrar
    // uses tblClase and grafico, which do not exist yet.
    for (QDateEdit* fecha : {txtDesde, txtHasta}) {
        fecha->setCalendarPopup(true);
        fecha->setMinimumDate(SinLimite);
        fecha->setSpecialValueText(tr("sin límite"));
        fecha->setDate(SinLimite);
        connect(fecha, &QDateEdit::dateChanged, this, [this] { Filtrar(); });
    }
    auto* lblGrupo = new QLabel(tr("&Grupo:"), this);
    lblGrupo->setBuddy(cboGrupo);
    auto* lblDesde = new QLabel(tr("&Desde:"), this);
    lblDesde->setBuddy(txtDesde);
    auto* lblHasta = new QLabel(tr("&Hasta:"), this);
    lblHasta->setBuddy(txtHasta);

    orden_ = new OrdenClase(this);
    orden_->setSourceModel(&tabla_);
    // Sorting goes by OrdenRol, not by the text shown, which would put «10» before «2». Where the
    // role gives strings, the locale's order keeps accented names beside the plain ones.
    orden_->setSortRole(TablaClase::OrdenRol);
    orden_->setSortLocaleAware(true);
    tblClase = new QTableView(this);
    tblClase->setObjectName(QStringLiteral("tblClase"));
    tblClase->setModel(orden_);
    tblClase->setSortingEnabled(true);
    tblClase->sortByColumn(0, Qt::AscendingOrder);
    // Whole rows are highlighted, yet the current index is still one cell, and VerEntrega needs
    // its column to know which exercise was meant.
    tblClase->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblClase->setSelectionMode(QAbstractItemView::SingleSelection);
    tblClase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblClase->verticalHeader()->hide();
    tblClase->setAccessibleName(tr("Resultados de la clase"));
    tblClase->setAccessibleDescription(
        tr("Una fila por alumno y una columna por ejercicio; Intro o doble clic abre la entrega"));
    grafico = new GraficoClase(tabla_, this);
    grafico->setObjectName(QStringLiteral("grafico"));
    lblAviso = new QLabel(this);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    lblAviso->setText(tr("«2.ª de 3»: correcto en la 2.ª de 3 comprobaciones; «no (3)»: 3 "
                         "comprobaciones, todavía no es correcto; «E»: entregado, doble clic "
                         "para verlo."));

    // Each button is a child of the window, which deletes it. Auto-default is off so that, inside
    // a dialog, Intro would not press a button when it is meant to open a hand-in.
    const auto boton = [this](const QString& texto, const char* nombre, const QString& que) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAccessibleDescription(que);
        b->setAutoDefault(false);
        return b;
    };
    btnActualizar = boton(tr("Actualizar"), "btnActualizar",
                          tr("Lee de nuevo los resultados de la carpeta de la clase"));
    btnCsv = boton(tr("Exportar CSV"), "btnCsv", tr("Guarda la tabla para una hoja de cálculo"));
    btnImprimir = boton(tr("Imprimir"), "btnImprimir", tr("Imprime la tabla y el gráfico"));
    btnPdf = boton(tr("Guardar PDF"), "btnPdf", tr("Guarda la tabla y el gráfico en un PDF"));
    btnBorrar = boton(tr("Borrar alumno"), "btnBorrar",
                      tr("Borra las comprobaciones y entregas del alumno elegido"));
    btnSalir = boton(tr("Salir"), "btnSalir", QString());

    auto* filtros = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{lblGrupo, cboGrupo, lblDesde, txtDesde,
                                                      lblHasta, txtHasta})
        filtros->addWidget(w);
    filtros->addStretch();
    auto* centro = new QHBoxLayout;
    // The stretches share the width three to one: of 1000 pixels the table gets about 750 and the
    // picture 250, as far as their size hints allow.
    centro->addWidget(tblClase, 3);
    centro->addWidget(grafico, 1);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {btnActualizar, btnCsv, btnImprimir, btnPdf, btnBorrar})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(btnSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addLayout(centro, 1);
    todo->addWidget(lblAviso);
    todo->addLayout(botones);

    connect(cboGrupo, &QComboBox::currentIndexChanged, this, [this] { Filtrar(); });
    // The view sends activated for Intro as well as for a double click, so one handler serves
    // both.
    connect(tblClase, &QTableView::activated, this, &frmResultadosClase::VerEntrega);
    connect(btnActualizar, &QPushButton::clicked, this, [this] {
        Leer();
        Avisar();
    });
    connect(btnCsv, &QPushButton::clicked, this, &frmResultadosClase::ExportarCsv);
    connect(btnImprimir, &QPushButton::clicked, this, &frmResultadosClase::Imprimir);
    connect(btnPdf, &QPushButton::clicked, this, &frmResultadosClase::GuardarPdf);
    connect(btnBorrar, &QPushButton::clicked, this, &frmResultadosClase::BorrarAlumno);
    connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
    Teclado::CerrarConEscape(*this);
    Teclado::AyudaConF1(*this, {tr("Intro, doble clic: abre la entrega de la casilla elegida"),
                                tr("Flechas: de una casilla a otra de la tabla")});
    // The first reading comes after every control is built, since it ends in Filtrar. Failures are
    // not told here but at the first showEvent.
    Leer();
    Escala::AjustarAPantalla(*this, minimumSizeHint());
    // Room for a class of thirty and a term's exercises where the screen has it.
    Escala::Ampliar(*this, {1100, 640});
}

void frmResultadosClase::showEvent(QShowEvent* suceso) {
    QWidget::showEvent(suceso);
    // What could not be read is told once the table is there to be seen.
    if (!avisado_)
        Avisar();
    // A window gets a show event each time it is restored too; the flag keeps the same warnings
    // from coming back. After the first time only "Actualizar" tells them again.
    avisado_ = true;
}

void frmResultadosClase::Leer() {
    const Resultado<QList<RegistroClase::DeAlumno>> clase = registro_.LeerClase(tabla_.Carpetas());
    // A failed reading is remembered for Avisar and loads an empty list, so the rows of an earlier
    // reading do not stay on show as if they were current.
    ilegible_ = !clase;
    tabla_.Cargar(clase.value_or({}));
    // Taken before the list is cleared, which would lose the teacher's choice.
    const QString elegido = cboGrupo->currentData().toString();
    {
        // While the list is rebuilt its signals are held back; otherwise clear and the first
        // addItem would each run Filtrar on a half-filled list. The block ends with this scope,
        // before the one call to Filtrar below.
        const QSignalBlocker callado(cboGrupo);
        cboGrupo->clear();
        cboGrupo->addItem(tr("Todos los grupos"), QString());
        for (const QString& grupo : tabla_.Grupos())
            cboGrupo->addItem(grupo, grupo);
        // If the group chosen has gone from the class, findData gives -1 and max turns it into 0,
        // the entry for all groups.
        cboGrupo->setCurrentIndex(std::max(0, cboGrupo->findData(elegido)));
    }
    Filtrar();
}

void frmResultadosClase::Avisar() {
    // All warnings are gathered into one message, a line each, so a class with several damaged
    // files does not open a chain of dialogs. With nothing to tell, no dialog opens.
    QStringList avisos;
    if (ilegible_)
        avisos.append(tr("LA CARPETA DE RESULTADOS DE LA CLASE NO SE PUEDE LEER: %1")
                          .arg(QDir::toNativeSeparators(datos_ + QStringLiteral("Resultados"))));
    if (tabla_.Danadas() > 0)
        avisos.append(tr("%n LÍNEAS DE LOS RESULTADOS ESTÁN DAÑADAS Y NO SE HAN CONTADO.", nullptr,
                         tabla_.Danadas()));
    for (const Alumno& alumno : tabla_.Ilegibles())
        avisos.append(
            tr("LOS RESULTADOS DE %1 NO SE PUEDEN LEER: %2")
                .arg(alumno.Carpeta(), QDir::toNativeSeparators(registro_.RutaRegistro(alumno))));
    if (!avisos.isEmpty())
        dialogos_.Mensaje(windowTitle(), avisos.join(u'\n'));
}

void frmResultadosClase::Filtrar() {
    // The day standing for no limit becomes a null QDate. With "Desde" untouched and "Hasta" at 15
    // March, the filter gets a null date and 15 March.
    const auto dia = [](const QDateEdit* fecha) {
        return fecha->date() == SinLimite ? QDate() : fecha->date();
    };
    tabla_.Filtrar({cboGrupo->currentData().toString(), dia(txtDesde), dia(txtHasta)});
    // The texts in the cells may have changed length with the filter. The picture holds only a
    // reference to the table, so it is asked to repaint.
    tblClase->resizeColumnsToContents();
    grafico->update();
}

void frmResultadosClase::VerEntrega(const QModelIndex& indice) {
    // Sorting moves rows: the first row on the screen may be row 7 of tabla_, and without the
    // mapping another pupil's work would open.
    const QModelIndex celda = orden_->mapToSource(indice);
    const std::optional<int> ejercicio = tabla_.EjercicioEnColumna(celda.column());
    if (!ejercicio || tabla_.EsTotal(celda.row()))
        return;
    const Alumno alumno = tabla_.AlumnoDe(celda.row());
    const TablaClase::Ejercicio& e = tabla_.EjercicioDe(*ejercicio);
    // The cell already knows whether there is a hand-in, so a pupil who gave none is told apart
    // from a file that fails to read, which is handled next.
    if (!tabla_.CeldaDe(celda.row(), *ejercicio).entregado) {
        dialogos_.Mensaje(windowTitle(),
                          tr("%1 NO HA ENTREGADO «%2»").arg(alumno.nombre, e.nombre));
        return;
    }
    const Resultado<QStringList> entrega = registro_.Entrega(alumno, e.ventana, e.nombre);
    if (!entrega) {
        dialogos_.Mensaje(
            windowTitle(),
            tr("LA ENTREGA NO SE PUEDE LEER: %1")
                .arg(QDir::toNativeSeparators(registro_.RutaEntrega(alumno, e.ventana, e.nombre))));
        return;
    }
    VentanaVistas* ventana = nullptr;
    if (e.ventana == frmVistasIsometrico::Carpeta)
        ventana = new frmVistasIsometrico(dialogos_, true, datos_);
    else
        ventana = new frmVistasIsometrico2(dialogos_, true, datos_);
    // No parent is passed and no pointer is kept here, so the window has to free itself when
    // closed.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    ventana->VerEntrega(alumno.Carpeta(), e.nombre, *entrega);
}

void frmResultadosClase::BorrarAlumno() {
    const QModelIndex elegida = orden_->mapToSource(tblClase->currentIndex());
    // With no current cell the mapped index is invalid, and a totals row belongs to no pupil; both
    // ask for a choice instead of deleting.
    if (!elegida.isValid() || tabla_.EsTotal(elegida.row())) {
        dialogos_.Mensaje(windowTitle(),
                          tr("ELIJA EN LA TABLA EL ALUMNO CUYOS RESULTADOS DESEA BORRAR"));
        return;
    }
    const Alumno alumno = tabla_.AlumnoDe(elegida.row());
    if (!dialogos_.Pregunta(windowTitle(),
                            tr("¿DESEA BORRAR TODAS LAS COMPROBACIONES Y ENTREGAS DE %1? NO SE "
                               "PODRÁN RECUPERAR")
                                .arg(alumno.Carpeta())))
        return;
    if (!registro_.Borrar(alumno, tabla_.Carpetas()))
        dialogos_.Mensaje(
            windowTitle(),
            tr("NO SE HA PODIDO BORRAR TODO LO DE %1 EN %2: LO QUE QUEDA SIGUE "
               "COMO ESTABA")
                .arg(
                    alumno.Carpeta(),
                    QDir::toNativeSeparators(registro_.RutaRegistro(alumno)).section(u'/', 0, -2)));
    // Read again even when the deletion failed, since part of the work may be gone and the table
    // must match what remains in the folder.
    Leer();
}

void frmResultadosClase::ExportarCsv() {
    const QString ruta =
        FicheroParaGuardar(dialogos_, tr("Exportar CSV"), tr("Resultados de la clase"),
                           QStringLiteral(".csv"), tr("CSV (*.csv)"), windowTitle());
    // An empty path means no file was chosen and is passed over in silence. The bytes come from
    // tabla_, so the filter applies but the order chosen in the view does not.
    if (!ruta.isEmpty() && !TextoFichero::EscribirBytes(ruta, tabla_.Csv()))
        dialogos_.Mensaje(
            windowTitle(),
            tr("IMPOSIBLE GUARDAR LA TABLA EN %1").arg(QDir::toNativeSeparators(ruta)));
}

void frmResultadosClase::Imprimir() {
    if (!impresora_.ImprimirHojas({HojaImpresa()}))
        dialogos_.Mensaje(windowTitle(), tr("IMPOSIBLE IMPRIMIR: NO HAY IMPRESORA "
                                            "PREDETERMINADA O NO HA ACEPTADO EL TRABAJO"));
}

void frmResultadosClase::GuardarPdf() {
    // The leading :: is needed, as the plain name would find this method instead. The sheet is
    // drawn only when that function calls the lambda, and the value it returns is the path named
    // in the failure message.
    if (const std::optional<QString> fallo =
            ::GuardarPdf(dialogos_, tr("Resultados de la clase"), windowTitle(), windowTitle(),
                         [this] { return std::optional(QList<Hoja>{HojaImpresa()}); }))
        dialogos_.Mensaje(
            windowTitle(),
            tr("IMPOSIBLE GUARDAR LA TABLA EN %1").arg(QDir::toNativeSeparators(*fallo)));
}

Hoja frmResultadosClase::HojaImpresa() const {
    QFont letra = font();
    // A size in pixels ties the sheet's measures to this type and not to the size of the window's
    // own.
    letra.setPixelSize(14);
    const QFontMetrics medida(letra);
    const int alto = medida.height() + 8;
    // The rows in the order shown, the header's two lines first.
    QList<int> anchos;
    for (int c = 0; c < orden_->columnCount(); ++c) {
        int ancho = 0;
        for (const QString& parte : orden_->headerData(c, Qt::Horizontal).toString().split(u'\n'))
            ancho = std::max(ancho, medida.horizontalAdvance(parte));
        for (int f = 0; f < orden_->rowCount(); ++f)
            ancho =
                std::max(ancho, medida.horizontalAdvance(orden_->index(f, c).data().toString()));
        // The 12 pixels cover the 4 left free on each side of a cell's text, with 4 to spare.
        anchos.append(ancho + 12);
    }
    const int anchoTabla = std::accumulate(anchos.begin(), anchos.end(), 0);
    // With rows of 25 pixels, ten rows and three exercises: the title takes 50, the table ends at
    // 50 + 25 × 12 = 350, the picture is 25 × 10 = 250 high, and the sheet is 350 + 20 = 370. The
    // 40 added to the width is a margin of 10 at each side and a gap of 20.
    const int titulo = 2 * alto;
    const int altoTabla = titulo + alto * (orden_->rowCount() + 2);
    const int anchoGrafico = 360;
    const int altoGrafico = alto * (4 + 2 * tabla_.Ejercicios());
    const QRect caja(0, 0, anchoTabla + anchoGrafico + 40,
                     std::max(altoTabla, altoGrafico + titulo) + 20);
    Hoja hoja;
    QPainter p(&hoja);
    p.fillRect(caja, Qt::white);
    p.setFont(letra);
    QStringList filtro{cboGrupo->currentText()};
    for (const QDateEdit* fecha : {txtDesde, txtHasta})
        filtro.append(fecha->text());
    // The four texts go in by a single arg call, which replaces in one pass, so a group whose name
    // holds "%2" is printed as it is.
    p.drawText(
        QRect(10, 0, caja.width() - 20, titulo), Qt::AlignVCenter,
        tr("%1 (%2; desde %3 hasta %4)").arg(windowTitle(), filtro[0], filtro[1], filtro[2]));
    int x = 10;
    for (int c = 0; c < orden_->columnCount(); ++c) {
        const QRect cabecera(x, titulo, anchos[c], 2 * alto);
        p.drawRect(cabecera);
        p.drawText(cabecera, Qt::AlignCenter, orden_->headerData(c, Qt::Horizontal).toString());
        for (int f = 0; f < orden_->rowCount(); ++f) {
            const QModelIndex i = orden_->index(f, c);
            // The header is two rows high, hence f + 2. The fill comes first, or it would cover
            // the frame and the text.
            const QRect r(x, titulo + alto * (f + 2), anchos[c], alto);
            if (const QVariant fondo = i.data(Qt::BackgroundRole); fondo.isValid())
                p.fillRect(r, fondo.value<QColor>());
            p.drawRect(r);
            p.drawText(r.adjusted(4, 0, -4, 0), i.data(Qt::TextAlignmentRole).toInt(),
                       i.data().toString());
        }
        x += anchos[c];
    }
    GraficoClase::Pintar(p, QRectF(x + 20, titulo, anchoGrafico, altoGrafico), tabla_);
    // Painting is ended by hand because the return value is formed before the painter would be
    // destroyed.
    p.end();
    hoja.setBoundingRect(caja);
    return hoja;
}
