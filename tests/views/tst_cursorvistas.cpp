/*
 * Drives a CursorVistas over the segments and the points of the drawing with arrows and view
 * changes, and checks where it ends up. Two helpers turn the models into lists of places, each a
 * position and its view, and the tests read the cursor's Actual() as an index into the list it was
 * built from. One test follows fixed runs of keys, one floods each view by arrows alone, and one
 * steps through the views forwards and back.
 */
#include "models/views/CursorVistas.h"
#include "models/views/Segmentos.h"
#include "models/views2/Puntos.h"

#include <QTest>
#include <set>

// QTest keeps the cells of a data table in QVariant, so the enum has to be a known metatype before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Matriz)

namespace {

std::vector<CursorVistas::Lugar> LugaresSegmentos() {
    const Segmentos segmentos;
    std::vector<CursorVistas::Lugar> lugares;
    // Every segment is added in file order, so index p in the list is segment p. The tests compare
    // Actual() with Segmentos::Posicion, which holds only while none is skipped or moved.
    for (int p = 0; p < Segmentos::Total; ++p) {
        const Segmento& s = segmentos.Todos()[p];
        lugares.push_back({(s.desde + s.hasta) / 2, Segmentos::Grupo(p)});
    }
    return lugares;
}

std::vector<CursorVistas::Lugar> LugaresPuntos() {
    std::vector<CursorVistas::Lugar> lugares;
    for (int k = 0; k < Puntos::Cantidad; ++k)
        lugares.push_back({Puntos::CentroPunto(k), *Puntos::GrupoPunto(k)});
    return lugares;
}

// Steps are in screen coordinates, where y grows downwards, hence Arriba is -1.
const QPoint Derecha(1, 0), Izquierda(-1, 0), Arriba(0, -1), Abajo(0, 1);

} // namespace

class TstCursorVistas : public QObject {
    Q_OBJECT
private slots:
    void flechas_data();
    void flechas();
    void todoSeAlcanza_data();
    void todoSeAlcanza();
    void vistasEnOrden();
};

// From the first segment of a view, each arrow in turn; the segment the cursor ends on, or the
// same one when an arrow finds nothing that way.
void TstCursorVistas::flechas_data() {
    // How many times the view is changed forwards before the arrows: 0 stays in the alzado, 3 gets
    // to the perspective.
    QTest::addColumn<int>("vistasAntes");
    QTest::addColumn<QList<QPoint>>("teclas");
    QTest::addColumn<Matriz>("matriz");
    // Counts from 1 within its matrix, as Segmentos::Posicion takes it.
    QTest::addColumn<int>("indice");
    QTest::newRow("a lo largo de la línea") << 0 << QList{Derecha} << Matriz::AH << 2;
    QTest::newRow("la línea de abajo") << 0 << QList{Abajo} << Matriz::AH << 4;
    QTest::newRow("al final gira a la vertical") << 0 << QList{Izquierda} << Matriz::AV << 1;
    // The first two steps run along the line from AH 1 to AH 3; the third finds no more of it and
    // takes the vertical at the edge, AV 10. Arriba from there, in the next row, gives AH 3 again.
    QTest::newRow("al final de la línea, la vertical del borde")
        << 0 << QList{Derecha, Derecha, Derecha} << Matriz::AV << 10;
    QTest::newRow("y de vuelta") << 0 << QList{Derecha, Derecha, Derecha, Arriba} << Matriz::AH
                                 << 3;
    QTest::newRow("nada arriba") << 0 << QList{Arriba} << Matriz::AH << 1;
    QTest::newRow("de la vertical a la vertical")
        << 0 << QList{Izquierda, Abajo, Derecha} << Matriz::AV << 5;
    QTest::newRow("sin salir de la planta") << 1 << QList{Arriba} << Matriz::PH << 1;
    QTest::newRow("perfil") << 2 << QList{Abajo, Abajo, Abajo} << Matriz::LH << 10;
    QTest::newRow("perspectiva: del vertical al que baja")
        << 3 << QList{Derecha} << Matriz::IX << 13;
    QTest::newRow("perspectiva: por la columna") << 3 << QList{Abajo, Abajo} << Matriz::IV << 3;
}

void TstCursorVistas::flechas() {
    QFETCH(int, vistasAntes);
    QFETCH(QList<QPoint>, teclas);
    QFETCH(Matriz, matriz);
    QFETCH(int, indice);
    CursorVistas cursor(LugaresSegmentos());
    for (int i = 0; i < vistasAntes; ++i)
        QVERIFY(cursor.CambiarVista(true));
    // What Mover returns is left aside on purpose: in the rows where nothing lies that way, the
    // expected place is the one the cursor already had.
    for (const QPoint tecla : teclas)
        cursor.Mover(tecla);
    QCOMPARE(cursor.Actual(), Segmentos::Posicion(matriz, indice));
}

// The arrows alone reach every place of every view from the view's first one, and never one of
// another view.
void TstCursorVistas::todoSeAlcanza_data() {
    QTest::addColumn<bool>("puntos");
    QTest::newRow("segmentos") << false;
    QTest::newRow("puntos") << true;
}

void TstCursorVistas::todoSeAlcanza() {
    QFETCH(bool, puntos);
    const std::vector<CursorVistas::Lugar> lugares = puntos ? LugaresPuntos() : LugaresSegmentos();
    // Moved only by CambiarVista, never by an arrow, so it stands on the first place of each view
    // when the search of that view begins.
    CursorVistas primero(lugares);
    std::set<int> alcanzados;
    do {
        std::vector<CursorVistas> pendientes = {primero};
        alcanzados.insert(primero.Actual());
        while (!pendientes.empty()) {
            // A copy, not a reference, since pop_back destroys the element on the next line.
            const CursorVistas desde = pendientes.back();
            pendientes.pop_back();
            for (const QPoint flecha : {Derecha, Izquierda, Arriba, Abajo}) {
                // Each arrow starts from a fresh copy; otherwise the second would be tried from
                // where the first had led.
                CursorVistas paso = desde;
                if (!paso.Mover(flecha))
                    continue;
                QCOMPARE(lugares[static_cast<std::size_t>(paso.Actual())].vista, desde.Vista());
                // Only a place not seen before is queued. Arrows can lead back to where they came
                // from, so without this the search would not end.
                if (alcanzados.insert(paso.Actual()).second)
                    pendientes.push_back(paso);
            }
        }
    } while (primero.CambiarVista(true));
    // The set holds distinct indexes into `lugares`, so equal sizes mean that no place was missed.
    QCOMPARE(static_cast<int>(alcanzados.size()), static_cast<int>(lugares.size()));
}

// Tab goes alzado, planta, perfil, perspectiva and no further, each at its first place, with its
// count; Shift+Tab back; coming in backwards starts at the perspective.
void TstCursorVistas::vistasEnOrden() {
    CursorVistas cursor(LugaresSegmentos());
    const std::pair<Grupo, Matriz> vistas[] = {{Grupo::Alzado, Matriz::AH},
                                               {Grupo::Planta, Matriz::PH},
                                               {Grupo::Perfil, Matriz::LH},
                                               {Grupo::Perspectiva, Matriz::IV}};
    for (std::size_t i = 0; i < std::size(vistas); ++i) {
        if (i > 0)
            QVERIFY(cursor.CambiarVista(true));
        QCOMPARE(cursor.Vista(), vistas[i].first);
        QCOMPARE(cursor.Actual(), Segmentos::Posicion(vistas[i].second, 1));
        // The order within a view counts from 0, while the index given to Posicion counts from 1.
        QCOMPARE(cursor.OrdenEnVista(cursor.Actual()), 0);
        // Three views of 24 and one of 90 make the 162 segments.
        QCOMPARE(cursor.CantidadEnVista(cursor.Vista()), i == 3 ? 90 : 24);
    }
    QVERIFY(!cursor.CambiarVista(true));
    QCOMPARE(cursor.Vista(), Grupo::Perspectiva);
    cursor.Mover(Abajo);
    QCOMPARE(cursor.OrdenEnVista(cursor.Actual()), 1);
    QVERIFY(cursor.CambiarVista(false));
    QCOMPARE(cursor.Vista(), Grupo::Perfil);
    // Entrar starts afresh whatever the cursor did before: it stands in the perfil here, and had
    // gone down to the second place of the perspective, yet it comes in at the first, IV 1.
    cursor.Entrar(false);
    QCOMPARE(cursor.Actual(), Segmentos::Posicion(Matriz::IV, 1));
    cursor.Entrar(true);
    QCOMPARE(cursor.Actual(), Segmentos::Posicion(Matriz::AH, 1));
    QVERIFY(!cursor.CambiarVista(false));
}

QTEST_GUILESS_MAIN(TstCursorVistas)
#include "tst_cursorvistas.moc"
