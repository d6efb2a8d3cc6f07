/*
 * Checks the verdict on a piece built from cubes against the three views of an exercise. A
 * teacher's piece and a built one, both written as cells, become blocks; the teacher's is turned
 * into exercise lines and handed to the check with or without the block itself. The tests then
 * compare the verdict, the flags of the differing views and the listed segments, which must agree
 * with one another. An empty grid and malformed lines cover the two extremes.
 */
#include "common/PiezasPrueba.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/pieces/PiezaDeVistas.h"

#include <QTest>

using PiezaDeVistas::Veredicto;

using namespace PiezasPrueba;

namespace {} // namespace

Q_DECLARE_METATYPE(Veredicto)

class TstPiezaDeVistas : public QObject {
    Q_OBJECT
private slots:
    void comprobar_data();
    void comprobar();
    void vacia();
    void noEsUnEjercicio();
};

void TstPiezaDeVistas::comprobar_data() {
    QTest::addColumn<QString>("profesor");
    QTest::addColumn<bool>("conocida"); // the exercise has the teacher's piece in its companion
    QTest::addColumn<QString>("construida");
    QTest::addColumn<Veredicto>("veredicto");
    QTest::addColumn<QString>("difieren"); // alzado, planta, perfil: 1 where the views differ
    QTest::newRow("la del profesor") << Puente << true << Puente << Veredicto::Correcto << "000";
    QTest::newRow("otra con las mismas vistas")
        << Cruzada << true << Cruzada2 << Veredicto::OtraPieza << "000";
    // Same blocks as the row above: without the teacher's piece there is nothing to tell them
    // apart by, so equal views are enough.
    QTest::newRow("otra, sin la pieza del profesor")
        << Cruzada << false << Cruzada2 << Veredicto::Correcto << "000";
    // The extra cube, back left at the bottom, fills a new square of the alzado. The planta
    // already had that column and the perfil that row and height, so neither changes.
    QTest::newRow("difiere en el alzado")
        << ".#. ... ... / ... ... ... / #.. ... ..." << true
        << "##. ... ... / ... ... ... / #.. ... ..." << Veredicto::Incorrecto << "100";
    // The two bottom cubes trade columns: left and centre stay filled from the front, back and
    // middle from the side, so only the planta changes.
    QTest::newRow("difiere en la planta")
        << ".#. #.. ... / ... ... ... / ... ... ..." << true
        << "#.. .#. ... / ... ... ... / ... ... ..." << Veredicto::Incorrecto << "010";
    QTest::newRow("un cubo más alto: alzado y perfil")
        << "#.. ... ... / ... ... ... / ... ... ..." << true
        << "... ... ... / #.. ... ... / ... ... ..." << Veredicto::Incorrecto << "101";
    QTest::newRow("sin un cubo del puente")
        << Puente << true << "#.# #.# #.# / ### ### ### / ### ### ##." << Veredicto::Incorrecto
        << "111";
}

// Any piece whose three views are the exercise's is right; the teacher's piece, when known, tells
// another valid one apart; otherwise the views that differ are named and their segments listed.
void TstPiezaDeVistas::comprobar() {
    QFETCH(QString, profesor);
    QFETCH(bool, conocida);
    QFETCH(QString, construida);
    QFETCH(Veredicto, veredicto);
    QFETCH(QString, difieren);
    const Bloque delProfesor = *Bloque::DeCeldas(profesor);
    const Bloque hecha = *Bloque::DeCeldas(construida);
    const Resultado<PiezaDeVistas::Comprobacion> c =
        PiezaDeVistas::Comprobar(hecha, GeneradorPiezas::LineasVistas(delProfesor),
                                 conocida ? std::optional(delProfesor) : std::nullopt);
    QVERIFY(c);
    QCOMPARE(c->veredicto, veredicto);
    QString dichas;
    for (const bool d : c->difieren)
        dichas += d ? u'1' : u'0';
    QCOMPARE(dichas, difieren);
    QCOMPARE(c->errores.empty(), veredicto != Veredicto::Incorrecto);
    for (const int posicion : c->errores) {
        QVERIFY(Segmentos::Grupo(posicion) != Grupo::Perspectiva);
        // The group serves as index into difieren, so its values must follow the order alzado,
        // planta, perfil; the check before it keeps Perspectiva out.
        QVERIFY(c->difieren[static_cast<std::size_t>(Segmentos::Grupo(posicion))]);
    }
    // A bound and not an equality: a listed segment may count neither as wrong nor as missing.
    QVERIFY(c->mal + c->faltan <= static_cast<int>(c->errores.size()));
}

// The empty grid draws none of the exercise's lines: every view differs, each line is missing and
// none is drawn wrong.
void TstPiezaDeVistas::vacia() {
    const QStringList lineas = GeneradorPiezas::LineasVistas(Pieza(Puente));
    const Resultado<PiezaDeVistas::Comprobacion> c = PiezaDeVistas::Comprobar(
        Bloque([](int, int, int) { return false; }), lineas, Pieza(Puente));
    QVERIFY(c);
    QCOMPARE(c->veredicto, Veredicto::Incorrecto);
    QCOMPARE(c->difieren, (std::array<bool, 3>{true, true, true}));
    int lineasDeVistas = 0;
    // Perspective lines are skipped, as the check lists errors only in the three views.
    for (int i = 0; i < Segmentos::Total; ++i)
        lineasDeVistas +=
            Segmentos::Grupo(i) != Grupo::Perspectiva && (lineas[i] == u"1" || lineas[i] == u"2");
    QCOMPARE(c->mal, 0);
    QCOMPARE(c->faltan, lineasDeVistas);
    QCOMPARE(static_cast<int>(c->errores.size()), lineasDeVistas);
}

void TstPiezaDeVistas::noEsUnEjercicio() {
    QCOMPARE(PiezaDeVistas::Comprobar(Pieza(Puente), {"1", "x"}, std::nullopt).fallo(),
             Fallo::NoValido);
}

QTEST_GUILESS_MAIN(TstPiezaDeVistas)
#include "tst_piezadevistas.moc"
