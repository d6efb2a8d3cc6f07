/*
 * Checks the model of the drawing's 162 segments: where each array of them lies, their order in
 * the exercise file, which clicks reach them, how their styles change and where the alzado arrow
 * stands. Six arrays of 12 make up the three flat views and three of 30 the isometric grid. Each
 * test builds its own Segmentos, so no state passes between them. The expected coordinates are
 * written out in the drawing's units, with y growing downwards, and small vector helpers measure
 * the arrow's direction and its clearance from the segments.
 */
#include "models/views/Segmentos.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

// These three let the enums travel through data columns and QFETCH.
Q_DECLARE_METATYPE(Matriz)
Q_DECLARE_METATYPE(EstiloLinea)
Q_DECLARE_METATYPE(Grupo)

class TstSegmentos : public QObject {
    Q_OBJECT
private slots:
    void geometria_data();
    void geometria();
    void hexagono();
    void desplazamiento();
    void ordenDelFichero();
    void grupos_data();
    void grupos();
    void fueraDeRango();
    void fijarEstilos();
    void alcance_data();
    void alcance();
    void esquinaCambiaDos();
    void ciclos_data();
    void ciclos();
    void grosor();
    void lineasAuxiliares();
    void flechaAlzado_data();
    void flechaAlzado();
};

namespace {

// The cross product: its sign tells on which side of a the vector b lies, and it is 0 when they
// are parallel.
double Cruz(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// The dot product: positive when both vectors point broadly the same way, and the squared length
// when a vector meets itself.
double Punto(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

double DistanciaAPunto(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    // The place along ab nearest to p, held between the two ends. For (840, 840)-(1440, 840) and p
    // (1540, 840), t would be 700 / 600, is cut to 1 and the distance comes out as 100. The ends
    // must differ, or this divides by zero.
    const double t = std::clamp(Punto(p - a, ab) / Punto(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Between two segments: none where they cross, else the nearest end to the other segment.
double Distancia(QPointF a, QPointF b, QPointF c, QPointF d) {
    // The signs of c1 and c2 tell on which sides of the line ab the points c and d lie; c3 and c4
    // do the same for a and b against cd.
    const double c1 = Cruz(b - a, c - a), c2 = Cruz(b - a, d - a);
    const double c3 = Cruz(d - c, a - c), c4 = Cruz(d - c, b - c);
    // The segments cross when each has its ends strictly on both sides of the other. Touching or
    // aligned segments give a zero product and go on to the end distances, which also handle them.
    if (c1 * c2 < 0 && c3 * c4 < 0)
        return 0;
    // When two segments don't cross, the shortest way between them starts at one of the four ends,
    // so four point distances are enough.
    return std::min({DistanciaAPunto(a, c, d), DistanciaAPunto(b, c, d), DistanciaAPunto(c, a, b),
                     DistanciaAPunto(d, a, b)});
}

} // namespace

void TstSegmentos::geometria_data() {
    QTest::addColumn<Matriz>("matriz");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QPointF>("desde");
    QTest::addColumn<QPointF>("hasta");
    struct Caso {
        const char* nombre;
        Matriz m;
        int i;
        QPointF a, b;
    };
    // The first and last of each array, save for IV and IX, which have one from the middle as
    // well. In the flat views a segment is 600 long and three fill a side: AH goes from 840 to
    // 2640. In the isometric grid IV is 720 high, while IX and IY go 720 across and 360 down or
    // up.
    const Caso casos[] = {
        {"AH(1)", Matriz::AH, 1, {840, 840}, {1440, 840}},
        {"AH(12)", Matriz::AH, 12, {2040, 2640}, {2640, 2640}},
        {"AV(1)", Matriz::AV, 1, {840, 840}, {840, 1440}},
        {"AV(12)", Matriz::AV, 12, {2640, 2040}, {2640, 2640}},
        {"PH(1)", Matriz::PH, 1, {840, 3240}, {1440, 3240}},
        {"PH(12)", Matriz::PH, 12, {2040, 5040}, {2640, 5040}},
        {"PV(1)", Matriz::PV, 1, {840, 3240}, {840, 3840}},
        {"PV(12)", Matriz::PV, 12, {2640, 4440}, {2640, 5040}},
        {"LH(1)", Matriz::LH, 1, {3240, 840}, {3840, 840}},
        {"LH(12)", Matriz::LH, 12, {4440, 2640}, {5040, 2640}},
        {"LV(1)", Matriz::LV, 1, {3240, 840}, {3240, 1440}},
        {"LV(12)", Matriz::LV, 12, {5040, 2040}, {5040, 2640}},
        {"IV(1)", Matriz::IV, 1, {5520, 3600}, {5520, 4320}},
        {"IV(13)", Matriz::IV, 13, {7680, 2520}, {7680, 3240}},
        {"IV(30)", Matriz::IV, 30, {9840, 5040}, {9840, 5760}},
        {"IX(1)", Matriz::IX, 1, {7680, 2520}, {8400, 2880}},
        {"IX(13)", Matriz::IX, 13, {5520, 3600}, {6240, 3960}},
        {"IX(30)", Matriz::IX, 30, {6960, 6480}, {7680, 6840}},
        {"IY(1)", Matriz::IY, 1, {5520, 3600}, {6240, 3240}},
        {"IY(30)", Matriz::IY, 30, {9120, 6120}, {9840, 5760}},
    };
    for (const Caso& c : casos)
        QTest::newRow(c.nombre) << c.m << c.i << c.a << c.b;
}

void TstSegmentos::geometria() {
    QFETCH(Matriz, matriz);
    QFETCH(int, indice);
    QFETCH(QPointF, desde);
    QFETCH(QPointF, hasta);
    // Built without an argument, the model has no downward shift.
    const Segmentos segmentos;
    const Segmento& s = segmentos.Elemento(matriz, indice);
    QCOMPARE(s.desde, desde);
    QCOMPARE(s.hasta, hasta);
    // A new model starts with its segments dotted; many tests below rely on this to see what a
    // click changed.
    QCOMPARE(s.estilo, EstiloLinea::Punteada);
}

// The isometric grid fills the hexagon: every end point inside it, every corner used, every
// segment a unit of its direction and no segment twice.
void TstSegmentos::hexagono() {
    const Segmentos segmentos;
    const QList<QPointF> esquinas = {{7680, 2520}, {9840, 3600}, {9840, 5760},
                                     {7680, 6840}, {5520, 5760}, {5520, 3600}};
    QList<QPointF> extremos;
    QSet<QString> vistos;
    // The direction and length each array must have. IY has a negative y because it rises to the
    // right.
    const std::array<std::pair<Matriz, QPointF>, 3> pasos = {
        {{Matriz::IV, {0, 720}}, {Matriz::IX, {720, 360}}, {Matriz::IY, {720, -360}}}};
    for (const auto& [matriz, paso] : pasos) {
        QCOMPARE(Segmentos::Cantidad(matriz), 30);
        for (int i = 1; i <= 30; ++i) {
            const Segmento& s = segmentos.Elemento(matriz, i);
            QCOMPARE(s.hasta - s.desde, paso);
            extremos << s.desde << s.hasta;
            // The text of both ends serves as the key of the set. As each array keeps to one
            // direction, a repeated segment would give the same text and could not hide by being
            // written backwards.
            vistos.insert(QStringLiteral("%1,%2-%3,%4")
                              .arg(s.desde.x())
                              .arg(s.desde.y())
                              .arg(s.hasta.x())
                              .arg(s.hasta.y()));
        }
    }
    // Three arrays of 30, none repeated.
    QCOMPARE(vistos.size(), 90);
    for (const QPointF& esquina : esquinas)
        QVERIFY(extremos.contains(esquina));
    for (const QPointF& p : extremos) {
        QVERIFY(p.x() >= 5520 && p.x() <= 9840);
        // Above and below the hexagon's sloping sides nothing is drawn.
        const double lado = qMin(p.x() - 5520, 9840 - p.x()) / 2;
        // The sloping sides go 1 up or down for every 2 across. At x = 6240, lado is 720 / 2 = 360
        // and y may go from 3240 to 6120; at the middle, x = 7680, it is 1080 and y goes from 2520
        // to 6840, the top and bottom corners.
        QVERIFY(p.y() >= 3600 - lado && p.y() <= 5760 + lado);
    }
}

void TstSegmentos::desplazamiento() {
    // The argument moves the whole drawing down by that much and leaves x as it is.
    const Segmentos normal, bajo(360);
    for (int i = 0; i < Segmentos::Total; ++i) {
        QCOMPARE(bajo.Todos()[i].desde, normal.Todos()[i].desde + QPointF(0, 360));
        QCOMPARE(bajo.Todos()[i].hasta, normal.Todos()[i].hasta + QPointF(0, 360));
    }
    Segmentos conmutados(360);
    // The middle of AH(1) is now at 840 + 360 = 1200. The old middle, tried next, is 360 away and
    // must miss: the area that answers to clicks moves with the segment.
    QVERIFY(conmutados.ConmutarSegmento(Matriz::AH, 1, {1140, 1200}));
    QVERIFY(!conmutados.ConmutarSegmento(Matriz::AH, 1, {1140, 840}));
}

void TstSegmentos::ordenDelFichero() {
    // Each start is the sum of the sizes before it: six arrays of 12 reach 72, then those of 30
    // start at 72, 102 and 132. Saved exercises depend on this order, as line n of the file
    // belongs to position n - 1.
    const std::array<std::pair<Matriz, int>, 9> inicios = {{{Matriz::AH, 0},
                                                            {Matriz::AV, 12},
                                                            {Matriz::PH, 24},
                                                            {Matriz::PV, 36},
                                                            {Matriz::LH, 48},
                                                            {Matriz::LV, 60},
                                                            {Matriz::IV, 72},
                                                            {Matriz::IX, 102},
                                                            {Matriz::IY, 132}}};
    const Segmentos segmentos;
    for (const auto& [matriz, inicio] : inicios) {
        QCOMPARE(Segmentos::Posicion(matriz, 1), inicio);
        // Compares addresses, not values: both ways of access must reach the same stored segment.
        QCOMPARE(&segmentos.Elemento(matriz, 1), &segmentos.Todos()[inicio]);
    }
    // The last position, 132 + 29, one below Total.
    QCOMPARE(Segmentos::Posicion(Matriz::IY, 30), 161);
}

void TstSegmentos::grupos_data() {
    QTest::addColumn<int>("linea"); // of the exercise file, from 1
    QTest::addColumn<Grupo>("grupo");
    QTest::newRow("first") << 1 << Grupo::Alzado;
    QTest::newRow("last of alzado") << 24 << Grupo::Alzado;
    QTest::newRow("first of planta") << 25 << Grupo::Planta;
    QTest::newRow("last of planta") << 48 << Grupo::Planta;
    QTest::newRow("first of perfil") << 49 << Grupo::Perfil;
    QTest::newRow("last of perfil") << 72 << Grupo::Perfil;
    QTest::newRow("first of the perspective") << 73 << Grupo::Perspectiva;
    QTest::newRow("last") << 162 << Grupo::Perspectiva;
}

void TstSegmentos::grupos() {
    QFETCH(int, linea);
    QFETCH(Grupo, grupo);
    QCOMPARE(Segmentos::Grupo(linea - 1), grupo);
}

// Indexes and places outside their arrays are refused in every build, and nothing is written.
void TstSegmentos::fueraDeRango() {
    Segmentos segmentos;
    // Calls are kept as functions so that each can run inside its own try. Some capture segmentos
    // by reference, so the list must not outlive it.
    const QList<std::pair<const char*, std::function<void()>>> llamadas = {
        {"AH(0)", [] { Segmentos::Posicion(Matriz::AH, 0); }},
        {"AH(13)", [] { Segmentos::Posicion(Matriz::AH, 13); }},
        {"IV(31)", [] { Segmentos::Posicion(Matriz::IV, 31); }},
        {"element LV(13)", [&] { segmentos.Elemento(Matriz::LV, 13); }},
        {"switch IY(31)", [&] { segmentos.ConmutarSegmento(Matriz::IY, 31, {}); }},
        {"style at -1", [&] { segmentos.FijarEstilo(-1, EstiloLinea::Continua); }},
        {"style at 162", [&] { segmentos.FijarEstilo(162, EstiloLinea::Continua); }},
        {"group of -1", [] { Segmentos::Grupo(-1); }},
        {"group of 162", [] { Segmentos::Grupo(162); }},
    };
    // Only std::out_of_range counts as a refusal. A call that returns normally leaves the flag
    // false, and the message names the case.
    for (const auto& [caso, llamada] : llamadas) {
        bool rechazado = false;
        try {
            llamada();
        } catch (const std::out_of_range&) {
            rechazado = true;
        }
        QVERIFY2(rechazado, caso);
    }
    // The refused calls must have left the styles alone, even those that would have written one.
    for (const Segmento& s : segmentos.Todos())
        QCOMPARE(s.estilo, EstiloLinea::Punteada);
    // The ends of the range are in it.
    segmentos.FijarEstilo(0, EstiloLinea::Continua);
    // 161 is the last valid position, just below the refused 162.
    segmentos.FijarEstilo(161, EstiloLinea::Discontinua);
    QCOMPARE(segmentos.Elemento(Matriz::AH, 1).estilo, EstiloLinea::Continua);
    QCOMPARE(segmentos.Elemento(Matriz::IY, 30).estilo, EstiloLinea::Discontinua);
}

void TstSegmentos::fijarEstilos() {
    using E = EstiloLinea;
    const std::array<E, 4> mezcla = {E::Transparente, E::Continua, E::Discontinua, E::Punteada};
    Segmentos::Estilos estilos{};
    // As 7 leaves 3 when divided by 4, the styles go 0, 3, 2, 1 and round again. Neighbours always
    // differ, so a list stored one place off would be noticed.
    for (int i = 0; i < Segmentos::Total; ++i)
        estilos[i] = mezcla[(i * 7) % 4];
    Segmentos segmentos;
    segmentos.FijarEstilos(estilos);
    QCOMPARE(segmentos.EstilosActuales(), estilos);
    QCOMPARE(segmentos.Elemento(Matriz::IY, 30).estilo, estilos[161]);
}

void TstSegmentos::alcance_data() {
    QTest::addColumn<Matriz>("matriz");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<bool>("alcanza");
    // AH(1) (840, 840)-(1440, 840): inclusive band.
    QTest::newRow("AH middle") << Matriz::AH << 1 << QPointF(1140, 840) << true;
    // The point is on the line itself but too near its end. The 100 units by each end are left
    // out, so that clicks near a corner don't reach several segments at once.
    QTest::newRow("AH 20 from the end") << Matriz::AH << 1 << QPointF(860, 840) << false;
    // The band runs from 840 + 100 = 940 to 1440 - 100 = 1340 along the segment, and 100 to either
    // side of it. Both limits belong to it, so each is tried exactly and one unit beyond.
    QTest::newRow("AH 100 from the left end") << Matriz::AH << 1 << QPointF(940, 840) << true;
    QTest::newRow("AH 99 from the left end") << Matriz::AH << 1 << QPointF(939, 840) << false;
    QTest::newRow("AH 100 from the right end") << Matriz::AH << 1 << QPointF(1340, 840) << true;
    QTest::newRow("AH 99 from the right end") << Matriz::AH << 1 << QPointF(1341, 840) << false;
    QTest::newRow("AH 100 above") << Matriz::AH << 1 << QPointF(1140, 740) << true;
    QTest::newRow("AH 101 above") << Matriz::AH << 1 << QPointF(1140, 739) << false;
    QTest::newRow("AH 100 below") << Matriz::AH << 1 << QPointF(1140, 940) << true;
    QTest::newRow("AH 101 below") << Matriz::AH << 1 << QPointF(1140, 941) << false;
    // PV(1) (840, 3240)-(840, 3840).
    QTest::newRow("PV 100 left") << Matriz::PV << 1 << QPointF(740, 3540) << true;
    // For uprights the two axes swap roles: 100 to either side in x, and y from 3340 to 3740.
    QTest::newRow("PV 101 left") << Matriz::PV << 1 << QPointF(739, 3540) << false;
    QTest::newRow("PV 100 right") << Matriz::PV << 1 << QPointF(940, 3540) << true;
    QTest::newRow("PV 100 from the top") << Matriz::PV << 1 << QPointF(840, 3340) << true;
    QTest::newRow("PV 99 from the top") << Matriz::PV << 1 << QPointF(840, 3339) << false;
    QTest::newRow("PV 100 from the bottom") << Matriz::PV << 1 << QPointF(840, 3740) << true;
    QTest::newRow("PV 99 from the bottom") << Matriz::PV << 1 << QPointF(840, 3741) << false;
    // IV(1) (5520, 3600)-(5520, 4320): same band as the view verticals.
    QTest::newRow("IV 100 right") << Matriz::IV << 1 << QPointF(5620, 3960) << true;
    QTest::newRow("IV 101 right") << Matriz::IV << 1 << QPointF(5621, 3960) << false;
    QTest::newRow("IV 100 from the top") << Matriz::IV << 1 << QPointF(5520, 3700) << true;
    QTest::newRow("IV 99 from the top") << Matriz::IV << 1 << QPointF(5520, 3699) << false;
    // IX(1) (7680, 2520)-(8400, 2880): strict box 7780 < x < 8300, 2620 < y < 2780.
    QTest::newRow("IX middle") << Matriz::IX << 1 << QPointF(8040, 2700) << true;
    // Slanted segments use the box around them, shrunk by 100 on each side: x from 7680 + 100 to
    // 8400 - 100 and y from 2520 + 100 to 2880 - 100. Here the limits are outside, unlike the band
    // of the straight ones.
    QTest::newRow("IX just inside") << Matriz::IX << 1 << QPointF(7781, 2621) << true;
    QTest::newRow("IX left bound") << Matriz::IX << 1 << QPointF(7780, 2700) << false;
    QTest::newRow("IX right bound") << Matriz::IX << 1 << QPointF(8300, 2700) << false;
    QTest::newRow("IX upper bound") << Matriz::IX << 1 << QPointF(8040, 2620) << false;
    QTest::newRow("IX lower bound") << Matriz::IX << 1 << QPointF(8040, 2780) << false;
    QTest::newRow("IX far corner inside") << Matriz::IX << 1 << QPointF(8299, 2779) << true;
    // IY(1) (5520, 3600)-(6240, 3240): strict box 5620 < x < 6140, 3340 < y < 3500.
    QTest::newRow("IY middle") << Matriz::IY << 1 << QPointF(5880, 3420) << true;
    // The same shrinking for a rising segment, whose upper limit comes from its right end: 3240 +
    // 100 = 3340, and the lower one from its left end: 3600 - 100 = 3500.
    QTest::newRow("IY left bound") << Matriz::IY << 1 << QPointF(5620, 3420) << false;
    QTest::newRow("IY right bound") << Matriz::IY << 1 << QPointF(6140, 3420) << false;
    QTest::newRow("IY upper bound") << Matriz::IY << 1 << QPointF(5880, 3340) << false;
    QTest::newRow("IY lower bound") << Matriz::IY << 1 << QPointF(5880, 3500) << false;
    QTest::newRow("IY just inside") << Matriz::IY << 1 << QPointF(6139, 3499) << true;
}

void TstSegmentos::alcance() {
    QFETCH(Matriz, matriz);
    QFETCH(int, indice);
    QFETCH(QPointF, punto);
    QFETCH(bool, alcanza);
    Segmentos segmentos;
    // The return value tells whether the point reached the segment, which starts dotted and so can
    // change.
    QCOMPARE(segmentos.ConmutarSegmento(matriz, indice, punto), alcanza);
    if (!alcanza)
        return;
    // A whole click on a hit changes this segment and, away from corners, no other.
    Segmentos todos;
    // Works on a fresh model, because the one above has already been switched. This call tries the
    // point against every segment, so a neighbour whose area overlapped would show up in the loop.
    todos.ConmutarTodos(punto);
    for (int i = 0; i < Segmentos::Total; ++i) {
        const bool este = i == Segmentos::Posicion(matriz, indice);
        QCOMPARE(todos.Todos()[i].estilo, este ? EstiloLinea::Continua : EstiloLinea::Punteada);
    }
}

// A click names the segments it changed, which are all that changed.
void TstSegmentos::esquinaCambiaDos() {
    Segmentos segmentos;
    // The point is 100 from the corner (840, 840) on both axes. It is the first accepted place
    // along AH(1) and the last accepted one to its side, and the same holds for AV(1), so both
    // answer.
    const std::vector<int> nombrados = segmentos.ConmutarTodos({940, 940});
    std::vector<int> cambiados;
    for (int i = 0; i < Segmentos::Total; ++i)
        if (segmentos.Todos()[i].estilo != EstiloLinea::Punteada)
            cambiados.push_back(i);
    // Positions 0 and 12. Vectors compare in order, so the click must name its segments by rising
    // position.
    const std::vector<int> esquina = {Segmentos::Posicion(Matriz::AH, 1),
                                      Segmentos::Posicion(Matriz::AV, 1)};
    QCOMPARE(cambiados, esquina);
    QCOMPARE(nombrados, esquina);
    // A hit that cannot change (AV(1) out of sight) and a miss name nothing.
    segmentos.FijarEstilo(Segmentos::Posicion(Matriz::AV, 1), EstiloLinea::Transparente);
    // This is the middle of AV(1), so the click does reach it; a transparent segment keeps its
    // style and therefore isn't named.
    QCOMPARE(segmentos.ConmutarTodos({840, 1140}), std::vector<int>{});
    QCOMPARE(segmentos.ConmutarTodos({9000, 7800}), std::vector<int>{});
}

void TstSegmentos::ciclos_data() {
    QTest::addColumn<Matriz>("matriz");
    QTest::addColumn<int>("indice");
    QTest::addColumn<EstiloLinea>("inicial");
    QTest::addColumn<QList<EstiloLinea>>("pasos");
    using E = EstiloLinea;
    // The steps go once round and one further, which shows that the cycle starts again after
    // dotted.
    const QList<E> tres = {E::Continua, E::Discontinua, E::Punteada, E::Continua};
    // Slanted segments go straight from solid back to dotted, with no dashed state.
    const QList<E> dos = {E::Continua, E::Punteada, E::Continua};
    QTest::newRow("AH three states") << Matriz::AH << 1 << E::Punteada << tres;
    QTest::newRow("LV three states") << Matriz::LV << 12 << E::Punteada << tres;
    QTest::newRow("IV three states") << Matriz::IV << 13 << E::Punteada << tres;
    QTest::newRow("IX two states") << Matriz::IX << 1 << E::Punteada << dos;
    QTest::newRow("IY two states") << Matriz::IY << 30 << E::Punteada << dos;
    QTest::newRow("AH transparent stays")
        << Matriz::AH << 1 << E::Transparente << QList<E>{E::Transparente};
    QTest::newRow("IV transparent stays")
        << Matriz::IV << 1 << E::Transparente << QList<E>{E::Transparente};
    QTest::newRow("IX transparent stays")
        << Matriz::IX << 1 << E::Transparente << QList<E>{E::Transparente};
    // A dashed slanted segment has no place in its two-state cycle, so clicks leave it alone, the
    // second as much as the first.
    QTest::newRow("IX dashed stays")
        << Matriz::IX << 1 << E::Discontinua << QList<E>{E::Discontinua, E::Discontinua};
    QTest::newRow("IY dashed stays")
        << Matriz::IY << 1 << E::Discontinua << QList<E>{E::Discontinua};
}

void TstSegmentos::ciclos() {
    QFETCH(Matriz, matriz);
    QFETCH(int, indice);
    QFETCH(EstiloLinea, inicial);
    QFETCH(QList<EstiloLinea>, pasos);
    Segmentos segmentos;
    segmentos.FijarEstilo(Segmentos::Posicion(matriz, indice), inicial);
    // A reference into the model, so the loop sees each new style without asking for the element
    // again.
    const Segmento& s = segmentos.Elemento(matriz, indice);
    // The middle lies within reach of both kinds of segment, band or box, and away from the
    // neighbours.
    const QPointF medio = (s.desde + s.hasta) / 2;
    for (const EstiloLinea esperado : pasos) {
        segmentos.ConmutarTodos(medio);
        QCOMPARE(s.estilo, esperado);
    }
}

void TstSegmentos::grosor() {
    const std::array<std::pair<EstiloLinea, int>, 4> casos = {{{EstiloLinea::Transparente, 1},
                                                               {EstiloLinea::Continua, 2},
                                                               {EstiloLinea::Discontinua, 1},
                                                               {EstiloLinea::Punteada, 1}}};
    // Only a solid line is 2 wide. The extra parentheses keep the commas inside the braces from
    // being read as separate macro arguments.
    for (const auto& [estilo, grosor] : casos)
        QCOMPARE((Segmento{{}, {}, estilo}.Grosor()), grosor);
}

void TstSegmentos::lineasAuxiliares() {
    using E = EstiloLinea;
    Segmentos segmentos;
    const std::array<E, 4> mezcla = {E::Transparente, E::Continua, E::Discontinua, E::Punteada};
    // Spreads the four styles evenly through all the arrays, so each rule below is tried on each
    // style.
    for (int i = 0; i < Segmentos::Total; ++i)
        segmentos.FijarEstilo(i, mezcla[i % 4]);
    // Turning the auxiliary lines off hides the dotted segments by making them transparent; solid
    // and dashed ones stay.
    segmentos.AplicarLineasAuxiliares(false);
    for (int i = 0; i < Segmentos::Total; ++i) {
        const E antes = mezcla[i % 4];
        QCOMPARE(segmentos.Todos()[i].estilo, antes == E::Punteada ? E::Transparente : antes);
    }
    // Turning them on is not an exact undo: every transparent segment becomes dotted, even one
    // that was transparent before they were turned off. Position 0 starts transparent and ends
    // dotted here.
    segmentos.AplicarLineasAuxiliares(true);
    for (int i = 0; i < Segmentos::Total; ++i) {
        const E antes = mezcla[i % 4];
        QCOMPARE(segmentos.Todos()[i].estilo, antes == E::Transparente ? E::Punteada : antes);
    }
    // Clearing makes everything dotted, the state of a new model, whatever style it had.
    segmentos.Limpiar();
    for (const Segmento& s : segmentos.Todos())
        QCOMPARE(s.estilo, E::Punteada);
}

void TstSegmentos::flechaAlzado_data() {
    QTest::addColumn<double>("bajada");
    QTest::newRow("views window") << 0.0;
    // The model is built with this shift, and every expected y below has to include it.
    QTest::newRow("point-joining window, 360 lower") << 360.0;
}

// The arrow points at the front of the block, the lower-right face of the hexagon (corners
// (7680, 6840), (9840, 5760), (9840, 3600), (7680, 4680)), along the alzado's line of sight:
// from the front towards the back, which is (-720, -360) in the drawing. It stands outside the
// hexagon, inside the frame Shape1, clear of every segment.
void TstSegmentos::flechaAlzado() {
    QFETCH(double, bajada);
    const Segmentos segmentos(bajada);
    const Flecha f = segmentos.FlechaAlzado();
    const QPointF mirada(-720, -360);
    const QPointF eje = f.punta - f.cola;
    // A zero cross product means the arrow is parallel to the line of sight. The tolerance grows
    // with the squared length, so it limits the angle and not the size of the arrow.
    QVERIFY(std::abs(Cruz(eje, mirada)) < 1e-6 * Punto(eje, eje));
    // Parallel could also mean the opposite way; a positive dot product settles that the arrow
    // points from front to back.
    QVERIFY(Punto(eje, mirada) > 0);
    QVERIFY(std::hypot(eje.x(), eje.y()) >= 600);

    const auto enHexagono = [&](QPointF p) {
        // Half the distance to the nearer side in x, negative beyond either side. It is the bound
        // used in hexagono, moved down by bajada, and the border counts as inside.
        const double lado = std::min(p.x() - 5520, 9840 - p.x()) / 2;
        return lado >= 0 && p.y() >= 3600 + bajada - lado && p.y() <= 5760 + bajada + lado;
    };
    // Where it lies on the front face: across from its lowest corner, and up.
    const auto enFrente = [&](QPointF p) {
        const QPointF d = p - QPointF(7680, 6840 + bajada);
        // Writes d as a steps of (720, -360) along the lower edge plus b steps of 720 upwards. The
        // corner (9840, 3600) has d = (2160, -3240), so a = 3 and b = (3240 - 1080) / 720 = 3.
        // Strict limits keep the border of the face out.
        const double a = d.x() / 720, b = (-d.y() - 360 * a) / 720;
        return a > 0 && a < 3 && b > 0 && b < 3;
    };
    QVERIFY(!enHexagono(f.punta) && !enHexagono(f.cola) && !enHexagono(f.letra));
    const QPointF paso = eje / std::hypot(eje.x(), eje.y());
    QPointF p = f.punta;
    // Walks on from the tip one unit at a time along the arrow. The cap of 3000 stops an arrow
    // that misses the block, and the check after the loop then fails.
    for (int i = 0; i < 3000 && !enHexagono(p); ++i)
        p += paso;
    // The first point of the block it reaches, a little further in, is on the front face.
    QVERIFY(enHexagono(p));
    // The first point found may be right on the border, which enFrente refuses, so the look is
    // taken 20 units further in.
    QVERIFY(enFrente(p + 20 * paso));

    // The frame doesn't move with bajada, so the lowered arrow has to fit in the same one. With
    // the margin of 200, points must lie within x 320 to 9895 and y 440 to 8335.
    const QRectF marco(120, 240, 9975, 8295);
    for (const QPointF q : {f.punta, f.cola, f.letra})
        QVERIFY(marco.adjusted(200, 200, -200, -200).contains(q));
    for (const Segmento& s : segmentos.Todos()) {
        // The shaft is measured as a whole segment, so a crossing counts as 0 and fails; the
        // letter is measured as a point and needs more room.
        QVERIFY(Distancia(f.cola, f.punta, s.desde, s.hasta) >= 90);
        QVERIFY(DistanciaAPunto(f.letra, s.desde, s.hasta) >= 250);
    }
    // The letter keeps clear of the shaft, on the side away from the block.
    QVERIFY(DistanciaAPunto(f.letra, f.cola, f.punta) >= 200);
    const QPointF centro(7680, 4680 + bajada);
    // The two cross products have opposite signs when the letter and the middle of the hexagon lie
    // on different sides of the arrow's line.
    QVERIFY(Cruz(eje, f.letra - f.punta) * Cruz(eje, centro - f.punta) < 0);
}

// Runs without a GUI application: the model uses points and rectangles but no widgets, so no
// display is needed.
QTEST_GUILESS_MAIN(TstSegmentos)
#include "tst_segmentos.moc"
