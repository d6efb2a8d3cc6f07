#include "models/cubes/Vista3D.h"
#include "models/pieces/GeneradorPiezas.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

using Punto3 = Vista3D::Punto3;
using Lados = Vista3D::Lados;
Q_DECLARE_METATYPE(Bloque)
Q_DECLARE_METATYPE(Lados)

Q_DECLARE_METATYPE(Vista3D::Posicion)

namespace {

// Cubes as the list of pieces writes them: "BOTTOM / MIDDLE / TOP", each layer three rows from
// the back to the front, each row from left to right.
Bloque DeCeldas(const QString& celdas) {
    return Bloque::DeCeldas(celdas).value();
}

const QString UnCubo = QStringLiteral("... ... #.. / ... ... ... / ... ... ...");
const QString DosCubos = QStringLiteral("... ... ##. / ... ... ... / ... ... ...");
const QString Lleno = QStringLiteral("### ### ### / ### ### ### / ### ### ###");
// A beam at the top sticking out over the floor, held up by a column at the back.
const QString Voladizo = QStringLiteral("#.. ... ... / #.. ... ... / ### ### ###");
const QString Escalera = QStringLiteral("### ### ### / ### ### ... / ### ... ...");
// A block with a tunnel from the front to the back.
const QString Marco = QStringLiteral("### ### ### / #.# #.# #.# / ### ### ###");

double Escalar(const Punto3& a, const Punto3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Punto3 Mas(const Punto3& a, double k, const Punto3& b) {
    return {a.x + k * b.x, a.y + k * b.y, a.z + k * b.z};
}
double Largo(const Punto3& a, const Punto3& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

Vista3D Orientada(const Bloque& bloque, double giro, double inclinacion) {
    Vista3D vista(bloque);
    vista.Girar(giro);
    vista.Inclinar(inclinacion);
    return vista;
}

// The picture of one cube unit along each axis.
std::array<QPointF, 3> Ejes(const Vista3D& vista) {
    const Punto3 centro{1.5, 1.5, 1.5};
    return {vista.Proyectar({2.5, 1.5, 1.5}) - vista.Proyectar(centro),
            vista.Proyectar({1.5, 2.5, 1.5}) - vista.Proyectar(centro),
            vista.Proyectar({1.5, 1.5, 2.5}) - vista.Proyectar(centro)};
}

bool Iguales(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

// What a ray from a point of the block towards the viewer meets, worked out from the cubes
// alone: the stretch of the ray inside each full cube's interior, and for the stretch the
// viewer would see last, the face it leaves by.
struct Salida {
    double t;
    Punto3 normal;
};
struct Recorrido {
    bool atraviesa = false;       // it runs inside some cube beyond its start
    std::optional<Salida> ultima; // the last face it leaves a cube by, if any
};
Recorrido Rayo(const Bloque& bloque, const Punto3& desde, const Punto3& hacia) {
    Recorrido r;
    const double o[3] = {desde.x, desde.y, desde.z}, d[3] = {hacia.x, hacia.y, hacia.z};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 3; ++z) {
                if (!bloque.Lleno(x, y, z))
                    continue;
                const int c[3] = {x, y, z};
                double entra = -1e9, sale = 1e9;
                int eje = -1;
                for (int i = 0; i < 3; ++i) {
                    if (std::abs(d[i]) < 1e-12) {
                        if (o[i] <= c[i] + 1e-9 || o[i] >= c[i] + 1 - 1e-9)
                            entra = 1e9;
                        continue;
                    }
                    const double t1 = (c[i] - o[i]) / d[i], t2 = (c[i] + 1 - o[i]) / d[i];
                    entra = std::max(entra, std::min(t1, t2));
                    if (std::max(t1, t2) < sale) {
                        sale = std::max(t1, t2);
                        eje = i;
                    }
                }
                if (sale - entra < 1e-7)
                    continue;
                if (sale - std::max(entra, 0.0) > 1e-7)
                    r.atraviesa = true;
                if (!r.ultima || sale > r.ultima->t) {
                    double n[3] = {0, 0, 0};
                    n[eje] = d[eje] > 0 ? 1 : -1;
                    r.ultima = Salida{sale, {n[0], n[1], n[2]}};
                }
            }
    return r;
}

// Whether a point is inside the solid: every point within a tiny distance of it is in a full
// cell, also on the face between two cubes or the line between four.
bool DentroDelSolido(const Bloque& bloque, const Punto3& p) {
    constexpr double e = 1e-7;
    for (int esquina = 0; esquina < 8; ++esquina) {
        const Punto3 q{p.x + (esquina & 1 ? e : -e), p.y + (esquina & 2 ? e : -e),
                       p.z + (esquina & 4 ? e : -e)};
        if (!bloque.Lleno(int(std::floor(q.x)), int(std::floor(q.y)), int(std::floor(q.z))))
            return false;
    }
    return true;
}

// Whether the ray from a point towards the viewer runs through the solid's inside. Between two
// places where it crosses a plane of the grid it stays in the same cells, so its middle tells.
bool TrasElSolido(const Bloque& bloque, const Punto3& desde, const Punto3& hacia) {
    const double o[3] = {desde.x, desde.y, desde.z}, d[3] = {hacia.x, hacia.y, hacia.z};
    QList<double> cortes{0, 10};
    for (int i = 0; i < 3; ++i)
        if (std::abs(d[i]) > 1e-12)
            for (int plano = 0; plano <= 3; ++plano)
                if (const double t = (plano - o[i]) / d[i]; t > 0 && t < 10)
                    cortes.append(t);
    std::sort(cortes.begin(), cortes.end());
    for (qsizetype i = 0; i + 1 < cortes.size(); ++i)
        if (cortes[i + 1] - cortes[i] > 1e-9 &&
            DentroDelSolido(bloque, Mas(desde, (cortes[i] + cortes[i + 1]) / 2, hacia)))
            return true;
    return false;
}

// Every part of the edges is drawn hidden exactly where a ray from it towards the viewer runs
// through the solid; the number of parts checked.
int ComprobarAristas(const Bloque& bloque, const Vista3D& vista) {
    const Punto3 hacia = vista.HaciaElObservador();
    int partes = 0;
    for (const Vista3D::Arista& a : vista.Aristas()) {
        if (!Iguales(a.inicio, vista.Proyectar(a.desde)) ||
            !Iguales(a.fin, vista.Proyectar(a.hasta)))
            return -1;
        if (Largo(a.desde, a.hasta) < 1e-3)
            continue;
        ++partes;
        const Punto3 paso{a.hasta.x - a.desde.x, a.hasta.y - a.desde.y, a.hasta.z - a.desde.z};
        // Fractions that fall on no line of the grid.
        for (double f : {0.2137, 0.5371, 0.7713})
            if (TrasElSolido(bloque, Mas(a.desde, f, paso), hacia) != a.oculta)
                return -1;
    }
    return partes;
}

double Cruz(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// How far a point lies inside a convex picture of four corners: negative outside.
double Dentro(const std::array<QPointF, 4>& q, QPointF p) {
    const double giro = Cruz(q[1] - q[0], q[2] - q[1]) > 0 ? 1 : -1;
    double minimo = 1e9;
    for (int i = 0; i < 4; ++i) {
        const QPointF lado = q[(i + 1) % 4] - q[i];
        minimo = std::min(minimo, giro * Cruz(lado, p - q[i]) / std::hypot(lado.x(), lado.y()));
    }
    return minimo;
}

} // namespace

class TstVista3D : public QObject {
    Q_OBJECT
private slots:
    void proyeccion_data();
    void proyeccion();
    void pasosVuelvenExactos();
    void posiciones_data();
    void posiciones();
    void entreGiraPorLoCorto();
    void zoom();
    void lados_data();
    void lados();
    void carasDeUnCubo();
    void pinturaComoRayos_data();
    void pinturaComoRayos();
    void aristas_data();
    void aristas();
    void aristasEnCadaPosicion_data();
    void aristasEnCadaPosicion();
    void aristasDelSolido();
    void marcaDelFrente();
};

void TstVista3D::proyeccion_data() {
    QTest::addColumn<double>("giro");
    QTest::addColumn<double>("inclinacion");
    QTest::addColumn<QPointF>("x");
    QTest::addColumn<QPointF>("y");
    QTest::addColumn<QPointF>("z");
    const double r2 = std::sqrt(0.5), r6 = 1 / std::sqrt(6.0), r3 = 1 / std::sqrt(3.0);
    // The exercise's perspective: x down to the right, y up to the right, z up, all alike long.
    QTest::newRow("initial") << 0.0 << 0.0 << QPointF(r2, r6) << QPointF(r2, -r6)
                             << QPointF(0, -2 * r6);
    // Turned right by 45 degrees the front faces the right: seen from the left.
    QTest::newRow("from the left")
        << 45.0 << 0.0 << QPointF(1, 0) << QPointF(0, -r3) << QPointF(0, -std::sqrt(2.0 / 3));
    QTest::newRow("from the back")
        << 180.0 << 0.0 << QPointF(-r2, -r6) << QPointF(-r2, r6) << QPointF(0, -2 * r6);
    QTest::newRow("at the floor's height")
        << 0.0 << Vista3D::ElevacionInicial << QPointF(r2, 0) << QPointF(r2, 0) << QPointF(0, -1);
    QTest::newRow("from straight above, tipped beyond it")
        << 0.0 << -200.0 << QPointF(r2, r2) << QPointF(r2, -r2) << QPointF(0, 0);
    QTest::newRow("from straight below")
        << 0.0 << 200.0 << QPointF(r2, -r2) << QPointF(r2, r2) << QPointF(0, 0);
}

void TstVista3D::proyeccion() {
    QFETCH(double, giro);
    QFETCH(double, inclinacion);
    QFETCH(QPointF, x);
    QFETCH(QPointF, y);
    QFETCH(QPointF, z);
    const Vista3D vista = Orientada(DeCeldas(UnCubo), giro, inclinacion);
    const std::array<QPointF, 3> ejes = Ejes(vista);
    QVERIFY2(Iguales(ejes[0], x),
             qPrintable(QStringLiteral("%1 %2").arg(ejes[0].x()).arg(ejes[0].y())));
    QVERIFY(Iguales(ejes[1], y));
    QVERIFY(Iguales(ejes[2], z));
    // The viewer looks along the one direction the picture does not show.
    const Punto3 hacia = vista.HaciaElObservador();
    QVERIFY(Iguales(vista.Proyectar(Mas({1.5, 1.5, 1.5}, 2, hacia)), QPointF(0, 0)));
    QCOMPARE(vista.Proyectar({1.5, 1.5, 1.5}), QPointF(0, 0));
}

void TstVista3D::posiciones_data() {
    QTest::addColumn<Vista3D::Posicion>("posicion");
    QTest::addColumn<QPointF>("x");
    QTest::addColumn<QPointF>("y");
    QTest::addColumn<QPointF>("z");
    QTest::addColumn<QList<int>>("lados"); // front, left, above
    using P = Vista3D::Posicion;
    const double r2 = std::sqrt(0.5), r6 = 1 / std::sqrt(6.0);
    // As the views windows draw the views: the alzado with y to the right and z up, the planta
    // with y to the right and the front at the bottom, the perfil with x to the right and z up.
    QTest::newRow("alzado") << P::Alzado << QPointF(0, 0) << QPointF(1, 0) << QPointF(0, -1)
                            << QList<int>{1, 0, 0};
    QTest::newRow("planta") << P::Planta << QPointF(0, 1) << QPointF(1, 0) << QPointF(0, 0)
                            << QList<int>{0, 0, 1};
    QTest::newRow("perfil") << P::Perfil << QPointF(1, 0) << QPointF(0, 0) << QPointF(0, -1)
                            << QList<int>{0, 1, 0};
    QTest::newRow("perspectiva") << P::Perspectiva << QPointF(r2, r6) << QPointF(r2, -r6)
                                 << QPointF(0, -2 * r6) << QList<int>{1, 1, 1};
}

// Each named position shows the block as its view is drawn, from any orientation before it.
void TstVista3D::posiciones() {
    QFETCH(Vista3D::Posicion, posicion);
    QFETCH(QPointF, x);
    QFETCH(QPointF, y);
    QFETCH(QPointF, z);
    QFETCH(QList<int>, lados);
    Vista3D vista = Orientada(DeCeldas(UnCubo), 100, 50);
    vista.Acercar(2);
    vista.Orientar(Vista3D::De(posicion));
    vista.Acercar(-2);
    const std::array<QPointF, 3> ejes = Ejes(vista);
    QVERIFY(Iguales(ejes[0], x));
    QVERIFY(Iguales(ejes[1], y));
    QVERIFY(Iguales(ejes[2], z));
    const Vista3D::Lados vistos = vista.Vista();
    QCOMPARE((QList<int>{vistos.delante, vistos.izquierda, vistos.arriba}), lados);
}

// A turn to a position goes the shorter way round and ends where it is going.
void TstVista3D::entreGiraPorLoCorto() {
    const Vista3D::Orientacion desde{170, 10}, hasta{-170, 50};
    QCOMPARE(Vista3D::Entre(desde, hasta, 0), desde);
    QCOMPARE(Vista3D::Entre(desde, hasta, 0.5), (Vista3D::Orientacion{-180, 30}));
    const Vista3D::Orientacion final = Vista3D::Entre(desde, hasta, 1);
    QCOMPARE(final.acimut, hasta.acimut);
    QCOMPARE(final.elevacion, hasta.elevacion);
    QCOMPARE(Vista3D::Entre({-45, 35}, {0, 90}, 0.5), (Vista3D::Orientacion{-22.5, 62.5}));
}

// Steps of the keys and turns all the way round come back to the very same picture.
void TstVista3D::pasosVuelvenExactos() {
    const Vista3D inicial(DeCeldas(UnCubo));
    const auto igual = [&inicial](const Vista3D& v) {
        const std::array<QPointF, 3> a = Ejes(inicial), b = Ejes(v);
        return v.EnPosicionInicial() && a == b;
    };
    Vista3D vista = inicial;
    for (int i = 0; i < 24; ++i)
        vista.Girar(15);
    QVERIFY(igual(vista));
    for (double paso : {15.0, -15.0}) {
        vista.Inclinar(paso);
        QVERIFY(!vista.EnPosicionInicial());
        QVERIFY(Ejes(vista) != Ejes(inicial));
        vista.Inclinar(-paso);
        QVERIFY(igual(vista));
    }
    vista.Girar(-37.5);
    vista.Inclinar(-400);
    QCOMPARE(vista.Elevacion(), 90.0);
    vista.Acercar(2);
    vista.PosicionInicial();
    QVERIFY(igual(vista));
}

void TstVista3D::zoom() {
    Vista3D vista(DeCeldas(UnCubo));
    const QPointF esquina = vista.Proyectar({3, 0, 3});
    QCOMPARE(vista.Escala(), 1.0);
    vista.Acercar(1);
    QCOMPARE(vista.Proyectar({3, 0, 3}), esquina * Vista3D::Factor);
    vista.Acercar(-2);
    QCOMPARE(vista.Proyectar({3, 0, 3}), esquina / Vista3D::Factor);
    vista.Acercar(1);
    QVERIFY(vista.EnPosicionInicial());
    vista.Acercar(100);
    QCOMPARE(vista.Nivel(), Vista3D::NivelMaximo);
    vista.Acercar(-100);
    QCOMPARE(vista.Nivel(), Vista3D::NivelMinimo);
    QVERIFY(std::abs(vista.Escala() - std::pow(Vista3D::Factor, Vista3D::NivelMinimo)) < 1e-12);
}

void TstVista3D::lados_data() {
    QTest::addColumn<double>("giro");
    QTest::addColumn<double>("inclinacion");
    QTest::addColumn<Lados>("lados");
    QTest::newRow("initial") << 0.0 << 0.0 << Lados{1, 1, 1};
    QTest::newRow("from the back, right and above") << 180.0 << 0.0 << Lados{-1, -1, 1};
    QTest::newRow("square to the front") << -45.0 << Vista3D::ElevacionInicial << Lados{1, 0, 0};
    QTest::newRow("from below") << 0.0 << 60.0 << Lados{1, 1, -1};
}

void TstVista3D::lados() {
    QFETCH(double, giro);
    QFETCH(double, inclinacion);
    QFETCH(Lados, lados);
    QCOMPARE(Orientada(DeCeldas(UnCubo), giro, inclinacion).Vista(), lados);
}

// The exercise's perspective of one cube: its front, left and top faces, each of its own shade.
void TstVista3D::carasDeUnCubo() {
    const QList<Vista3D::Cara> caras = Vista3D(DeCeldas(UnCubo)).Caras();
    QCOMPARE(caras.size(), 3);
    QList<std::array<double, 3>> normales;
    for (const Vista3D::Cara& c : caras)
        normales.append({c.normal.x, c.normal.y, c.normal.z});
    std::sort(normales.begin(), normales.end());
    QCOMPARE(normales, (QList<std::array<double, 3>>{{0, -1, 0}, {0, 0, 1}, {1, 0, 0}}));
    for (int i = 0; i < 3; ++i)
        QVERIFY(std::abs(caras[i].tono - caras[(i + 1) % 3].tono) > 0.1);
}

// Pieces and positions where the order of painting shows: an overhang, a step, a tunnel and
// every shipped piece, from the exercise's side and from the others.
// An overhang, a step, a tunnel and every shipped piece, by name.
static QList<std::pair<QString, Bloque>> Todas() {
    QList<std::pair<QString, Bloque>> piezas = {{"overhang", DeCeldas(Voladizo)},
                                                {"step", DeCeldas(Escalera)},
                                                {"tunnel", DeCeldas(Marco)}};
    const auto enviadas = GeneradorPiezas::LeerPiezas(QStringLiteral(KALDOVIA_PIEZAS));
    if (!enviadas)
        qFatal("the list of shipped pieces cannot be read");
    for (const GeneradorPiezas::Pieza& p : *enviadas)
        piezas.append({p.nombre, p.bloque});
    return piezas;
}

static void Piezas() {
    QTest::addColumn<Bloque>("bloque");
    QTest::addColumn<double>("giro");
    QTest::addColumn<double>("inclinacion");
    const QList<std::pair<QString, Bloque>> piezas = Todas();
    const std::pair<const char*, std::pair<double, double>> posiciones[] = {
        {"initial", {0, 0}},
        {"turned", {37, 11}},
        {"along the tunnel", {-45, 25}},
        {"from behind", {163, -20}},
        {"from below", {-20, 70}},
        {"from the right below", {101, 100}},
        {"from above", {0, -90}}};
    for (const auto& [nombre, bloque] : piezas)
        for (const auto& [posicion, giro] : posiciones)
            QTest::addRow("%s, %s", qPrintable(nombre), posicion)
                << bloque << giro.first << giro.second;
}

void TstVista3D::pinturaComoRayos_data() {
    Piezas();
}

// Painting the faces in their order shows at each point what the cubes show there: the last
// face painted over a point is the face a ray from the viewer meets first.
void TstVista3D::pinturaComoRayos() {
    QFETCH(Bloque, bloque);
    QFETCH(double, giro);
    QFETCH(double, inclinacion);
    const Vista3D vista = Orientada(bloque, giro, inclinacion);
    const QList<Vista3D::Cara> caras = vista.Caras();
    const Punto3 hacia = vista.HaciaElObservador();
    // The camera's axes, read from the picture of the block's axes.
    const std::array<QPointF, 3> ejes = Ejes(vista);
    const Punto3 derecha{ejes[0].x(), ejes[1].x(), ejes[2].x()};
    const Punto3 arriba{-ejes[0].y(), -ejes[1].y(), -ejes[2].y()};
    QVERIFY(std::abs(Escalar(derecha, arriba)) < 1e-9 && std::abs(Escalar(derecha, hacia)) < 1e-9);
    int vistos = 0;
    for (double px = -2.7137; px < 2.7; px += 0.171)
        for (double py = -2.7071; py < 2.7; py += 0.163) {
            const QPointF p(px, py);
            bool cerca = false;
            const Vista3D::Cara* arribaDeTodo = nullptr;
            for (const Vista3D::Cara& c : caras) {
                const double dentro = Dentro(c.esquinas, p);
                cerca = cerca || std::abs(dentro) < 1e-4;
                if (dentro > 0)
                    arribaDeTodo = &c;
            }
            if (cerca)
                continue;
            const Punto3 punto = Mas(Mas({1.5, 1.5, 1.5}, px, derecha), -py, arriba);
            const Recorrido rayo = Rayo(bloque, Mas(punto, -10, hacia), hacia);
            QCOMPARE(arribaDeTodo != nullptr, rayo.ultima.has_value());
            if (!arribaDeTodo)
                continue;
            ++vistos;
            const Punto3 n = arribaDeTodo->normal;
            QCOMPARE(QList<double>({n.x, n.y, n.z}),
                     QList<double>(
                         {rayo.ultima->normal.x, rayo.ultima->normal.y, rayo.ultima->normal.z}));
            const Punto3 rayoAlli = Mas(punto, rayo.ultima->t - 10, hacia);
            QVERIFY(std::abs(Escalar(n, rayoAlli) - Escalar(n, arribaDeTodo->vertices[0])) < 1e-6);
        }
    QVERIFY(vistos >= 10);
}

void TstVista3D::aristas_data() {
    Piezas();
}

// Every part of an edge is hidden exactly where a ray from it towards the viewer runs through
// the solid, and the parts cover the edges of the solid and nothing else.
void TstVista3D::aristas() {
    QFETCH(Bloque, bloque);
    QFETCH(double, giro);
    QFETCH(double, inclinacion);
    QVERIFY(ComprobarAristas(bloque, Orientada(bloque, giro, inclinacion)) >= 4);
}

// At every position the keys reach, square to a side too (a quarter turn, straight from above,
// level), where a ray may run along the face between two cubes: no edge inside the solid is
// drawn as seen, and none seen as hidden.
void TstVista3D::aristasEnCadaPosicion_data() {
    QTest::addColumn<Bloque>("bloque");
    const QList<std::pair<QString, Bloque>> piezas = Todas();
    for (const auto& [nombre, bloque] : piezas)
        QTest::newRow(qPrintable(nombre)) << bloque;
}

void TstVista3D::aristasEnCadaPosicion() {
    QFETCH(Bloque, bloque);
    // The elevations the up and down keys reach: from the start, and back from straight above
    // or below, where they stop.
    QList<Vista3D> inclinadas;
    for (const double paso : {15.0, -15.0}) {
        Vista3D vista(bloque);
        while (std::abs(vista.Elevacion()) < 90) {
            vista.Inclinar(paso);
            inclinadas.append(vista);
        }
        for (int i = 0; i < 12; ++i) {
            vista.Inclinar(-paso);
            inclinadas.append(vista);
        }
    }
    inclinadas.append(Vista3D(bloque));
    for (Vista3D vista : inclinadas)
        for (int giro = 0; giro < 24; ++giro) {
            vista.Girar(15);
            QVERIFY2(ComprobarAristas(bloque, vista) >= 0,
                     qPrintable(QStringLiteral("acimut %1, elevacion %2")
                                    .arg(vista.Acimut())
                                    .arg(vista.Elevacion())));
        }
}

// The edges of the solid, and no line between coplanar faces: the two cubes side by side make
// one box of 12 edges, the full block one of 12 edges 3 long, drawn without the grid between
// its cubes; what the exercise's side shows of them, and what it hides.
void TstVista3D::aristasDelSolido() {
    struct Caso {
        QString celdas;
        double visto, oculto;
        int partesVistas, partesOcultas;
        Punto3 lejos; // the corner farthest from the viewer: back, right, bottom
    };
    const Caso casos[] = {{UnCubo, 9, 3, 9, 3, {2, 1, 0}},
                          {DosCubos, 12, 4, 9, 3, {2, 2, 0}},
                          {Lleno, 27, 9, 9, 3, {0, 3, 0}}};
    for (const Caso& caso : casos) {
        double visto = 0, oculto = 0;
        int partesVistas = 0, partesOcultas = 0;
        QList<Vista3D::Arista> ocultas;
        for (const Vista3D::Arista& a : Vista3D(DeCeldas(caso.celdas)).Aristas()) {
            (a.oculta ? oculto : visto) += Largo(a.desde, a.hasta);
            ++(a.oculta ? partesOcultas : partesVistas);
            if (a.oculta)
                ocultas.append(a);
        }
        QVERIFY(std::abs(visto - caso.visto) < 1e-6);
        QVERIFY(std::abs(oculto - caso.oculto) < 1e-6);
        QCOMPARE(partesVistas, caso.partesVistas);
        QCOMPARE(partesOcultas, caso.partesOcultas);
        // The hidden edges are those that meet at the far corner.
        for (const Vista3D::Arista& a : ocultas)
            QVERIFY(Largo(a.desde, caso.lejos) < 1e-9 || Largo(a.hasta, caso.lejos) < 1e-9);
    }
}

// The arrow lies in front of the front face, pointing at it, under the block seen from above
// and over it seen from below.
void TstVista3D::marcaDelFrente() {
    Vista3D vista(DeCeldas(UnCubo));
    const Vista3D::Marca marca = vista.MarcaFrente();
    QCOMPARE(marca.punta, marca.cabeza[0]);
    const QPointF frente = vista.Proyectar({3, 1.5, 0});
    const QPointF haciaDelante = vista.Proyectar({4, 1.5, 0}) - frente;
    // Tail, tip and the front face's lower edge in a line, the tip between.
    QVERIFY(std::abs(Cruz(marca.cola - frente, haciaDelante)) < 1e-9);
    QVERIFY(QPointF::dotProduct(marca.punta - frente, haciaDelante) > 0);
    QVERIFY(QPointF::dotProduct(marca.cola - marca.punta, haciaDelante) > 0);
    QVERIFY(!marca.encima);
    vista.Inclinar(60);
    QVERIFY(vista.MarcaFrente().encima);
}

QTEST_GUILESS_MAIN(TstVista3D)
#include "tst_vista3d.moc"
