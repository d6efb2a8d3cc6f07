#include "base/TextoFichero.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "common/ImpresoraGuion.h"
#include "models/pieces/GeneradorPiezas.h"
#include "toolkit/Escala.h"
#include "windows/classroom/frmResultadosClase.h"
#include "windows/views/frmVistasIsometrico.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

const Alumno Ana{QStringLiteral("Ana Peña"), QStringLiteral("2.º B")};
const Alumno Luis{QStringLiteral("Luis Ríos"), QStringLiteral("2.º A")};

// A data folder with the views exercise "01 Cubo", Ana's two checks of it and her hand-in, which
// draws one line the answer does not have, and Luis's one check; and the teacher's table of it.
struct Clase {
    DialogosGuion dialogos;
    ImpresoraGuion impresora;

    QTemporaryDir dir;
    QString Base() const { return dir.path() + u'/'; }
    RegistroClase Registro() const { return RegistroClase(Base() + "Resultados/"); }
    QStringList Entrega() const {
        QStringList lineas = GeneradorPiezas::LineasVistas(
            Bloque([](int x, int y, int z) { return x == 2 && y == 0 && z == 0; }));
        lineas[lineas.indexOf("3")] = "1";
        return lineas;
    }

    bool Preparar() {
        const Bloque cubo([](int x, int y, int z) { return x == 2 && y == 0 && z == 0; });
        const QDate dia(2027, 1, 2);
        const QTime hora(9, 0);
        return QDir(Base()).mkdir("isometrico") &&
               Catalogo(Base() + "isometrico/")
                   .Guardar("01 Cubo", GeneradorPiezas::LineasVistas(cubo)) &&
               Registro().Anotar(Ana, {dia, hora, "isometrico", "01 Cubo", false, 1, 0}) &&
               Registro().Anotar(Ana, {dia, hora, "isometrico", "01 Cubo", true, 0, 0}) &&
               Registro().Entregar(Ana, "isometrico", "01 Cubo", Entrega()) &&
               Registro().Anotar(Luis, {dia, hora, "isometrico", "01 Cubo", false, 0, 3});
    }

    frmResultadosClase& Abrir() {
        ventana = std::make_unique<frmResultadosClase>(dialogos, Base(), impresora);
        return *ventana;
    }
    std::unique_ptr<frmResultadosClase> ventana;
};

// The cell of a pupil and a column as the table shows it, sorted as it stands.
QModelIndex Celda(QTableView& tabla, const QString& alumno, int columna) {
    const QAbstractItemModel& modelo = *tabla.model();
    for (int f = 0; f < modelo.rowCount(); ++f)
        if (modelo.index(f, 0).data().toString() == alumno)
            return modelo.index(f, columna);
    return {};
}

QList<frmVistasIsometrico*> Vistas() {
    QList<frmVistasIsometrico*> abiertas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmVistasIsometrico*>(w); v && v->isVisible())
            abiertas.append(v);
    return abiertas;
}

} // namespace

class TstResultadosClase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void verEntrega();
    void filtrarYBorrar();
    void exportarEImprimir();
    void resultadosDanados();
    void carpetaIlegible();
};

// The texts in Spanish, with the forms of their plurals, as the start-up installs them.
void TstResultadosClase::initTestCase() {
    auto* espanol = new QTranslator(this);
    QVERIFY(espanol->load(QStringLiteral("kaldovia_es"), QCoreApplication::applicationDirPath() +
                                                             QStringLiteral("/traducciones")));
    QCoreApplication::installTranslator(espanol);
}

// A double click on a handed-in cell opens the hand-in in VISTAS, checked against the exercise
// with its mistake marked, and nothing there can be drawn, loaded or saved.
void TstResultadosClase::verEntrega() {
    Clase clase;
    QVERIFY(clase.Preparar());
    frmResultadosClase& ventana = clase.Abrir();
    ventana.show();
    QTableView& tabla = Control<QTableView>(ventana, "tblClase");
    QCOMPARE(Celda(tabla, "Ana Peña", 2).data().toString(), QStringLiteral("2.ª de 2 · E"));
    QCOMPARE(Celda(tabla, "Luis Ríos", 2).data().toString(), QStringLiteral("no (1)"));

    emit tabla.activated(Celda(tabla, "Luis Ríos", 2));
    QCOMPARE(clase.dialogos.Mensajes().last(),
             QStringLiteral("Luis Ríos NO HA ENTREGADO «01 Cubo»"));
    QVERIFY(Vistas().isEmpty());

    emit tabla.activated(Celda(tabla, "Ana Peña", 2));
    QCOMPARE(Vistas().size(), 1);
    frmVistasIsometrico& vistas = *Vistas().first();
    QVERIFY2(vistas.windowTitle().contains("Entrega de Ana Peña (2.º B): 01 Cubo"),
             qPrintable(vistas.windowTitle()));
    QCOMPARE(Control<QLabel>(vistas, "lblResultado").text(),
             QStringLiteral("EJERCICIO INCORRECTO"));
    QVERIFY(EjercicioVistas::Escribir(vistas.segmentos()) == clase.Entrega());
    for (const char* boton :
         {"btnCargar", "btnComprobar", "btnBorrar", "btnGuardar", "btnPiezaAlAzar", "btnConstruir"})
        QVERIFY2(!Control<QPushButton>(vistas, boton).isEnabled(), boton);
    QVERIFY(!Control<QLineEdit>(vistas, "txtNumero").isEnabled());
    QVERIFY(Control<QPushButton>(vistas, "btnSalir").isEnabled());
    // A click on the drawing changes nothing.
    const Segmento& primero = vistas.segmentos().Todos().front();
    QTest::mouseClick(&vistas, Qt::LeftButton, {},
                      Escala::Punto(vistas, (primero.desde + primero.hasta) / 2));
    QVERIFY(EjercicioVistas::Escribir(vistas.segmentos()) == clase.Entrega());
    vistas.close();
}

// The group filter shows its pupils; deleting a pupil's work asks first, and "No" keeps it.
void TstResultadosClase::filtrarYBorrar() {
    Clase clase;
    QVERIFY(clase.Preparar());
    frmResultadosClase& ventana = clase.Abrir();
    QTableView& tabla = Control<QTableView>(ventana, "tblClase");
    QComboBox& grupo = Control<QComboBox>(ventana, "cboGrupo");
    QCOMPARE(grupo.count(), 3);
    grupo.setCurrentIndex(grupo.findText("2.º A"));
    QCOMPARE(tabla.model()->rowCount(), 2);
    QCOMPARE(tabla.model()->index(0, 0).data().toString(), QStringLiteral("Luis Ríos"));
    grupo.setCurrentIndex(0);

    QTest::mouseClick(&Control<QPushButton>(ventana, "btnBorrar"), Qt::LeftButton);
    QVERIFY(clase.dialogos.Mensajes().last().startsWith("ELIJA EN LA TABLA"));
    tabla.setCurrentIndex(Celda(tabla, "Ana Peña", 0));
    QTest::mouseClick(&Control<QPushButton>(ventana, "btnBorrar"), Qt::LeftButton);
    QCOMPARE(clase.dialogos.vistos.last().tipo, QStringLiteral("pregunta"));
    QCOMPARE(clase.Registro().Leer(Ana)->comprobaciones.size(), 2);
    clase.dialogos.respuestas.enqueue(true);
    QTest::mouseClick(&Control<QPushButton>(ventana, "btnBorrar"), Qt::LeftButton);
    QCOMPARE(clase.Registro().Leer(Ana), RegistroClase::Registro());
    QCOMPARE(clase.Registro().Entrega(Ana, "isometrico", "01 Cubo"),
             Resultado<QStringList>(Fallo::NoExiste));
    QCOMPARE(tabla.model()->rowCount(), 2);
    QCOMPARE(clase.Registro().Leer(Luis)->comprobaciones.size(), 1);
}

// The spreadsheet's file is the table's; the sheet goes to the printer and to a PDF; a file that
// cannot be written is told, and nothing is left half written.
void TstResultadosClase::exportarEImprimir() {
    Clase clase;
    QVERIFY(clase.Preparar());
    frmResultadosClase& ventana = clase.Abrir();
    QTemporaryDir fuera;
    clase.dialogos.ficheros.enqueue(fuera.path() + "/clase");
    QTest::mouseClick(&Control<QPushButton>(ventana, "btnCsv"), Qt::LeftButton);
    QCOMPARE(TextoFichero::LeerBytes(fuera.path() + "/clase.csv"), ventana.Tabla().Csv());

    QTest::mouseClick(&Control<QPushButton>(ventana, "btnImprimir"), Qt::LeftButton);
    QCOMPARE(clase.impresora.imagenes.size(), 1);
    QCOMPARE(clase.impresora.imagenes.first(), ImagenDe(ventana.HojaImpresa()));
    clase.impresora.acepta = false;
    QTest::mouseClick(&Control<QPushButton>(ventana, "btnImprimir"), Qt::LeftButton);
    QVERIFY(clase.dialogos.Mensajes().last().startsWith("IMPOSIBLE IMPRIMIR"));

    clase.dialogos.ficheros.enqueue(fuera.path() + "/clase.pdf");
    QTest::mouseClick(&Control<QPushButton>(ventana, "btnPdf"), Qt::LeftButton);
    QVERIFY(TextoFichero::LeerBytes(fuera.path() + "/clase.pdf", 1 << 24)->startsWith("%PDF"));

    clase.dialogos.ficheros.enqueue(fuera.path() + "/no existe/clase.csv");
    QTest::mouseClick(&Control<QPushButton>(ventana, "btnCsv"), Qt::LeftButton);
    QVERIFY(clase.dialogos.Mensajes().last().startsWith("IMPOSIBLE GUARDAR LA TABLA"));
}

// Damaged lines and a record that cannot be read are told to the teacher when the table opens;
// the rest of the class is shown.
void TstResultadosClase::resultadosDanados() {
    Clase clase;
    QVERIFY(clase.Preparar());
    QFile registro(clase.Registro().RutaRegistro(Luis));
    QVERIFY(registro.open(QIODevice::Append));
    registro.write("roto\r\n");
    registro.close();
    const Alumno eva{"Eva", "2.º A"};
    QVERIFY(QDir().mkpath(clase.Registro().RutaRegistro(eva)));
    frmResultadosClase& ventana = clase.Abrir();
    QVERIFY(clase.dialogos.Mensajes().isEmpty());
    ventana.show();
    QCOMPARE(clase.dialogos.Mensajes().size(), 1);
    QVERIFY2(clase.dialogos.Mensajes().first().contains("1 LÍNEA DE LOS RESULTADOS ESTÁ DAÑADA"),
             qPrintable(clase.dialogos.Mensajes().first()));
    QVERIFY(clase.dialogos.Mensajes().first().contains(
        "LOS RESULTADOS DE Eva (2.º A) NO SE PUEDEN LEER"));
    QCOMPARE(Control<QTableView>(ventana, "tblClase").model()->rowCount(), 4);
}

// A results folder that is a link is not read: the teacher is told once the window shows, and the
// table is empty.
void TstResultadosClase::carpetaIlegible() {
    Clase clase;
    QVERIFY(clase.Preparar());
    QVERIFY(QDir(clase.Base()).rename("Resultados", "Aparte"));
    QVERIFY(QFile::link(clase.Base() + "Aparte", clase.Base() + "Resultados"));
    frmResultadosClase& ventana = clase.Abrir();
    QVERIFY(clase.dialogos.Mensajes().isEmpty());
    ventana.show();
    QCOMPARE(clase.dialogos.Mensajes().size(), 1);
    QVERIFY(clase.dialogos.Mensajes().first().startsWith(
        "LA CARPETA DE RESULTADOS DE LA CLASE NO SE PUEDE LEER"));
    QCOMPARE(Control<QTableView>(ventana, "tblClase").model()->rowCount(), 1);
}

QTEST_MAIN(TstResultadosClase)
#include "tst_resultadosclase.moc"
