#include "models/cubes/Lectura.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/pieces/PiezaAlAzar.h"
#include "models/views/EjercicioVistas.h"
#include "models/views2/TableroVistas2.h"

#include <QProcess>
#include <QSet>
#include <QTest>

using Lectura::Celda;
using Nivel = PiezaAlAzar::Nivel;
// QTest::addColumn and QFETCH carry values through Qt's metatype system; the macro has to stand at
// global scope, ahead of the first use of Nivel as a column.
Q_DECLARE_METATYPE(Nivel)

namespace {

// Cubes as the list of pieces writes them: "BOTTOM / MIDDLE / TOP".
Bloque DeCeldas(const QString& celdas) {
    return Bloque::DeCeldas(celdas).value();
}

int Cubos(const Bloque& b) {
    return static_cast<int>(b.Celdas().count(u'#'));
}

} // namespace

class TstPiezaAlAzar : public QObject {
    Q_OBJECT
private slots:
    void huecosOcultos_data();
    void huecosOcultos();
    void solida_data();
    void solida();
    void piezasEnviadasSeLeen();
    void rasgos_data();
    void rasgos();
    void alAzar_data();
    void alAzar();
    void mismaPiezaEnOtroPrograma();
};

// An expected Celda reads row from the back, column from the left, layer from the bottom, all from
// 0. In the right face notch, "##." is row 1 of the middle layer, so the gap is {1, 2, 1}.
void TstPiezaAlAzar::huecosOcultos_data() {
    QTest::addColumn<QString>("celdas");
    QTest::addColumn<QList<Celda>>("ocultos");
    const QString lleno = "### ### ###";
    QTest::newRow("the whole block") << lleno + "/" + lleno + "/" + lleno << QList<Celda>{};
    QTest::newRow("a closed cavity in the middle")
        << lleno + "/ ### #.# ### /" + lleno << QList<Celda>{{1, 1, 1}};
    QTest::newRow("a slot open at the top")
        << lleno + "/" + lleno + "/ #.# ### ###" << QList<Celda>{};
    QTest::newRow("a tunnel from the front to the back")
        << lleno + "/ #.# #.# #.# /" + lleno << QList<Celda>{};
    QTest::newRow("a tunnel from the left") << lleno + "/ ### ... ### /" + lleno << QList<Celda>{};
    // Open only to the back, the right or below: sides the perspective does not show.
    QTest::newRow("a notch in the back face")
        << lleno + "/ #.# ### ### /" + lleno << QList<Celda>{{0, 1, 1}};
    QTest::newRow("a notch in the right face")
        << lleno + "/ ### ##. ### /" + lleno << QList<Celda>{{1, 2, 1}};
    QTest::newRow("a notch underneath")
        << "### #.# ###/" + lleno + "/" + lleno << QList<Celda>{{1, 1, 0}};
}

void TstPiezaAlAzar::huecosOcultos() {
    QFETCH(QString, celdas);
    QFETCH(QList<Celda>, ocultos);
    QCOMPARE(Lectura::HuecosOcultos(DeCeldas(celdas)), ocultos);
}

// An empty block is not solid, and a piece must reach the ground. A cube may still hang over
// nothing: in the overhang, the one at row 0, column 1, layer 1 is held only by its neighbour.
void TstPiezaAlAzar::solida_data() {
    QTest::addColumn<QString>("celdas");
    QTest::addColumn<bool>("solida");
    QTest::newRow("nothing") << "... ... ... / ... ... ... / ... ... ..." << false;
    QTest::newRow("one cube on the ground") << "... ... #.. / ... ... ... / ... ... ..." << true;
    QTest::newRow("one cube in the air") << "... ... ... / ... ... #.. / ... ... ..." << false;
    QTest::newRow("two cubes apart on the ground")
        << "#.. ... ..# / ... ... ... / ... ... ..." << false;
    QTest::newRow("a cube touching another by an edge")
        << "#.. ... ... / ... .#. ... / ... ... ..." << false;
    QTest::newRow("an overhang") << "#.. ... ... / ##. ... ... / ... ... ..." << true;
    QTest::newRow("a bridge over a gap") << "#.# ... ... / ### ... ... / ... ... ..." << true;
}

void TstPiezaAlAzar::solida() {
    QFETCH(QString, celdas);
    QFETCH(bool, solida);
    QCOMPARE(Lectura::Solida(DeCeldas(celdas)), solida);
}

// Every shipped exercise can be answered from what the pupil is shown.
void TstPiezaAlAzar::piezasEnviadasSeLeen() {
    const auto piezas = GeneradorPiezas::LeerPiezas(QStringLiteral(KALDOVIA_PIEZAS));
    QVERIFY(piezas);
    // Without a minimum, an empty list would skip the loop and pass.
    QVERIFY(piezas->size() >= 10);
    for (const GeneradorPiezas::Pieza& pieza : *piezas) {
        QVERIFY2(Lectura::HuecosOcultos(pieza.bloque).isEmpty(), qPrintable(pieza.nombre));
        QVERIFY2(Lectura::Solida(pieza.bloque), qPrintable(pieza.nombre));
    }
}

void TstPiezaAlAzar::rasgos_data() {
    QTest::addColumn<QString>("celdas");
    QTest::addColumn<QList<bool>>("rasgos"); // of levels 1, 2 and 3
    // Two cubes side by side on the ground: nothing hidden, nothing overhanging.
    QTest::newRow("flat") << "##. ... ... / ... ... ... / ... ... ..."
                          << QList<bool>{true, false, false};
    // A groove from left to right behind the front row: hidden from the front alone.
    QTest::newRow("groove") << "### ### ### / ### ... ### / ... ... ..."
                            << QList<bool>{false, true, false};
    // A cube held out behind the front one: hidden under it from above, behind it from the
    // front.
    QTest::newRow("overhang") << "... ... #.. / ... #.. #.. / ... ... ..."
                              << QList<bool>{false, true, true};
}

// The trait of each level, as a teacher reads the piece.
void TstPiezaAlAzar::rasgos() {
    QFETCH(QString, celdas);
    QFETCH(QList<bool>, rasgos);
    const Bloque pieza = DeCeldas(celdas);
    QCOMPARE((QList<bool>{PiezaAlAzar::Rasgo(Nivel::Facil, pieza),
                          PiezaAlAzar::Rasgo(Nivel::Medio, pieza),
                          PiezaAlAzar::Rasgo(Nivel::Dificil, pieza)}),
             rasgos);
}

void TstPiezaAlAzar::alAzar_data() {
    QTest::addColumn<Nivel>("nivel");
    QTest::newRow("1") << Nivel::Facil;
    QTest::newRow("2") << Nivel::Medio;
    QTest::newRow("3") << Nivel::Dificil;
}

// Over a thousand seeds: each piece is sound and readable, of its level's size and trait, and
// drawn again the same from its seed; the first ones' exercises check correct against their own
// answer. A failing seed is named, so it can be replayed.
void TstPiezaAlAzar::alAzar() {
    QFETCH(Nivel, nivel);
    QSet<QString> distintas;
    for (std::uint32_t semilla = 0; semilla < 1000; ++semilla) {
        const QByteArray cual = QByteArray::number(semilla);
        const Bloque pieza = PiezaAlAzar::Generar(nivel, semilla);
        QCOMPARE(PiezaAlAzar::Generar(nivel, semilla).Celdas(), pieza.Celdas());
        distintas.insert(pieza.Celdas());
        QVERIFY2(Lectura::Solida(pieza), cual);
        QVERIFY2(Lectura::HuecosOcultos(pieza).isEmpty(), cual);
        QVERIFY2(Cubos(pieza) >= PiezaAlAzar::MinimoCubos(nivel), cual);
        QVERIFY2(Cubos(pieza) <= PiezaAlAzar::MaximoCubos(nivel), cual);
        QVERIFY2(PiezaAlAzar::Rasgo(nivel, pieza), cual);
        // The exercises of the first ones, which take longer to check.
        if (semilla >= 150)
            continue;
        const Segmentos::Estilos estilos = GeneradorPiezas::Estilos(pieza);

        // The views exercise: the perspective given, the three views drawn as they should be.
        const QStringList vistas = GeneradorPiezas::LineasVistas(pieza);
        Segmentos dibujo;
        EjercicioVistas::OpcionesCarga soloPerspectiva;
        soloPerspectiva.vistas = soloPerspectiva.alzado = soloPerspectiva.planta =
            soloPerspectiva.perfil = false;
        EjercicioVistas::Cargar(dibujo, estilos, soloPerspectiva);
        for (int i = 0; i < Segmentos::Total; ++i)
            if (Segmentos::Grupo(i) != Grupo::Perspectiva)
                dibujo.FijarEstilo(i, estilos[i]);
        const auto vista = EjercicioVistas::Comprobar(dibujo, vistas);
        QVERIFY2(vista && vista->veredicto == EjercicioVistas::Veredicto::Correcto, cual);

        // The point-joining exercise: its strokes joined mark to mark.
        const auto puntos = GeneradorPiezas::LineasPuntos(pieza);
        QVERIFY2(puntos, cual);
        TableroVistas2 tablero;
        const EjercicioVistas::OpcionesCarga todas;
        QVERIFY2(tablero.Cargar(*puntos, soloPerspectiva, "azar"), cual);
        for (int s = 1; s <= ListaTrazos::Capacidad; ++s) {
            const Trazo t = tablero.TrazosEjercicio()(s);
            if (!t.EnUso() || GrupoTrazo(t) == Grupo::Perspectiva)
                continue;
            tablero.AlternarDibujo();
            tablero.ClicPunto(t.Punto1, todas);
            QVERIFY2(tablero.ClicPunto(t.Punto2, todas) == TableroVistas2::EfectoPunto::Trazado,
                     cual);
            tablero.AlternarDibujo();
        }
        QVERIFY2(tablero.Comprobar(*puntos) == TableroVistas2::Comprobacion::Correcto, cual);
    }
    // Practice that is worth having: far more than a handful of pieces.
    QVERIFY(distintas.size() >= (nivel == Nivel::Facil ? 30 : 100));
}

// The number a teacher says to the class gives every program the same piece: other programs
// draw it as this one does.
void TstPiezaAlAzar::mismaPiezaEnOtroPrograma() {
    for (const Nivel nivel : {Nivel::Facil, Nivel::Medio, Nivel::Dificil})
        for (const quint32 numero : {0u, 4963u, PiezaAlAzar::Numeros - 1}) {
            const QString aqui = PiezaAlAzar::Generar(nivel, numero).Celdas();
            for (int vez = 0; vez < 2; ++vez) {
                QProcess otro;
                otro.start(QCoreApplication::applicationDirPath() + "/pieza_numero",
                           {QString::number(static_cast<int>(nivel)), QString::number(numero)});
                QVERIFY(otro.waitForFinished(10000));
                QCOMPARE(QString::fromUtf8(otro.readAllStandardOutput()).trimmed(), aqui);
            }
        }
}

QTEST_GUILESS_MAIN(TstPiezaAlAzar)
#include "tst_piezaalazar.moc"
