#include "base/Idioma.h"
#include "models/classroom/TablaClase.h"

#include <QSortFilterProxyModel>
#include <QTest>

namespace {

using DeAlumno = RegistroClase::DeAlumno;

const QString Vistas = QStringLiteral("isometrico");
const QString Puntos = QStringLiteral("isometrico02");

Comprobacion Una(int dia, const QString& ventana, const QString& ejercicio, bool correcto) {
    return {QDate(2027, 1, dia), QTime(10, 0), ventana, ejercicio, correcto, 0, 0};
}

// Three pupils of two groups over three exercises of two windows, a random piece and a pupil
// whose record cannot be read.
QList<DeAlumno> Clase() {
    return {
        {{"Ana Peña", "2.º B"},
         RegistroClase::Registro{
             {Una(1, Vistas, "09 Puente", false), Una(2, Vistas, "09 Puente", true),
              Una(2, Vistas, "09 Puente", false), Una(3, Vistas, "10 Marco", true),
              Una(3, Vistas, Comprobacion::AlAzar(1, 77), true)},
             2},
         {{Vistas, "10 Marco"}}},
        {{"Luis \"Lucho\"; Ríos", "2.º B"},
         RegistroClase::Registro{{Una(1, Vistas, "09 Puente", false),
                                  Una(1, Vistas, "09 Puente", false),
                                  Una(1, Puntos, "01 Cubo", true)},
                                 0},
         {}},
        {{"Eva Gil", "2.º A"}, RegistroClase::Registro{}, {{Vistas, "10 Marco"}}},
        {{"Óscar Paz", "2.º A"}, Resultado<RegistroClase::Registro>(Fallo::NoLegible), {}},
    };
}

TablaClase Tabla() {
    return TablaClase({{Vistas, "VISTAS"}, {Puntos, "VISTAS 2"}});
}

// The table's texts, a row a line and cells split by "|".
QStringList Textos(const QAbstractItemModel& modelo) {
    QStringList filas;
    for (int f = 0; f < modelo.rowCount(); ++f) {
        QStringList celdas;
        for (int c = 0; c < modelo.columnCount(); ++c)
            celdas.append(modelo.index(f, c).data().toString());
        filas.append(celdas.join(u'|'));
    }
    return filas;
}

} // namespace

class TstTablaClase : public QObject {
    Q_OBJECT
private slots:
    void tabla();
    void filtro_data();
    void filtro();
    void orden();
    void csv();
};

// A column for each exercise of each window, random pieces left out; each cell says at which
// check the pupil was first right of how many, and whether they handed it in.
void TstTablaClase::tabla() {
    TablaClase tabla = Tabla();
    tabla.Cargar(Clase());
    QCOMPARE(tabla.columnCount(), 2 + 3 + 1);
    QCOMPARE(tabla.headerData(2, Qt::Horizontal).toString(), QStringLiteral("09 Puente\nVISTAS"));
    QCOMPARE(tabla.headerData(4, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("VISTAS 2: 01 Cubo"));
    QCOMPARE(Textos(tabla), (QStringList{
                                "Ana Peña|2.º B|2.ª de 3|1.ª de 1 · E||2 de 3",
                                "Luis \"Lucho\"; Ríos|2.º B|no (2)||1.ª de 1|1 de 3",
                                "Eva Gil|2.º A||E||0 de 3",
                                "Óscar Paz|2.º A||||0 de 3",
                                "Total||1 de 4|1 de 4|1 de 4|25,0 %",
                            }));
    QCOMPARE(tabla.Grafico(), (QList<TablaClase::Barra>{{0, 1, 3}, {1, 0, 3}, {1, 0, 3}}));
    QCOMPARE(tabla.CeldaDe(2, 1), (TablaClase::Celda{0, 0, true}));
    QCOMPARE(tabla.index(1, 2).data(TablaClase::EstadoRol).toInt(),
             static_cast<int>(TablaClase::Estado::Todavia));
    QCOMPARE(
        tabla.index(0, 3).data(Qt::ToolTipRole).toString(),
        QStringLiteral("Correcto en la 1.ª de 1 comprobaciones; entregado: doble clic para verlo"));
    QCOMPARE(tabla.Danadas(), 2);
    QCOMPARE(tabla.Ilegibles(), (QList<Alumno>{{"Óscar Paz", "2.º A"}}));
    QCOMPARE(tabla.Grupos(), (QStringList{"2.º A", "2.º B"}));

    tabla.Cargar({});
    QCOMPARE(Textos(tabla), (QStringList{"Total||"}));
}

void TstTablaClase::filtro_data() {
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<QDate>("desde");
    QTest::addColumn<QDate>("hasta");
    QTest::addColumn<QStringList>("filas");
    QTest::newRow("un grupo") << "2.º B" << QDate() << QDate()
                              << QStringList{"Ana Peña|2.º B|2.ª de 3|1.ª de 1 · E||2 de 3",
                                             "Luis \"Lucho\"; Ríos|2.º B|no (2)||1.ª de 1|1 de 3",
                                             "Total||1 de 2|1 de 2|1 de 2|50,0 %"};
    // The checks of the first day are left out: the second is then the first.
    QTest::newRow("desde un día") << "2.º B" << QDate(2027, 1, 2) << QDate()
                                  << QStringList{"Ana Peña|2.º B|1.ª de 2|1.ª de 1 · E||2 de 3",
                                                 "Luis \"Lucho\"; Ríos|2.º B||||0 de 3",
                                                 "Total||1 de 2|1 de 2|0 de 2|33,3 %"};
    QTest::newRow("un solo día") << "2.º A" << QDate(2027, 1, 2) << QDate(2027, 1, 2)
                                 << QStringList{"Eva Gil|2.º A||E||0 de 3",
                                                "Óscar Paz|2.º A||||0 de 3",
                                                "Total||0 de 2|0 de 2|0 de 2|0,0 %"};
    QTest::newRow("un grupo que no hay")
        << "3.º C" << QDate() << QDate() << QStringList{"Total|||||"};
}

void TstTablaClase::filtro() {
    QFETCH(QString, grupo);
    QFETCH(QDate, desde);
    QFETCH(QDate, hasta);
    QFETCH(QStringList, filas);
    TablaClase tabla = Tabla();
    tabla.Cargar(Clase());
    tabla.Filtrar({grupo, desde, hasta});
    QCOMPARE(Textos(tabla), filas);
    // A new reading keeps the filter.
    tabla.Cargar(Clase());
    QCOMPARE(Textos(tabla), filas);
}

// Sorted by an exercise, the pupils right sooner come first, then those not yet right, then
// those who did not check it.
void TstTablaClase::orden() {
    TablaClase tabla = Tabla();
    tabla.Cargar(Clase());
    QSortFilterProxyModel orden;
    orden.setSourceModel(&tabla);
    orden.setSortRole(TablaClase::OrdenRol);
    const auto nombres = [&] {
        QStringList n;
        for (int f = 0; f < orden.rowCount() - 1; ++f)
            if (!tabla.EsTotal(orden.mapToSource(orden.index(f, 0)).row()))
                n.append(orden.index(f, 0).data().toString());
        return n;
    };
    orden.sort(2);
    QCOMPARE(nombres().mid(0, 2), (QStringList{"Ana Peña", "Luis \"Lucho\"; Ríos"}));
    orden.sort(5, Qt::DescendingOrder);
    QCOMPARE(nombres().first(), QStringLiteral("Ana Peña"));
}

// The spreadsheet's file: a byte order mark, ";" between fields, a field that holds one quoted,
// the totals as percentages with a decimal comma, whatever the program's language.
void TstTablaClase::csv() {
    TablaClase tabla = Tabla();
    tabla.Cargar(Clase());
    tabla.Filtrar({"2.º B", {}, {}});
    QCOMPARE(
        tabla.Csv(),
        QByteArray("\xEF\xBB\xBF"
                   "Alumno;Grupo;VISTAS: 09 Puente;VISTAS: 10 Marco;VISTAS 2: 01 Cubo;Total\r\n"
                   "Ana Peña;2.º B;2.ª de 3;1.ª de 1 · E;;2\r\n"
                   "\"Luis \"\"Lucho\"\"; Ríos\";2.º B;no (2);;1.ª de 1;1\r\n"
                   "Total (% de alumnos con el ejercicio correcto);;50,0;50,0;50,0;50,0\r\n"));
}

QTEST_GUILESS_MAIN(TstTablaClase)
#include "tst_tablaclase.moc"
