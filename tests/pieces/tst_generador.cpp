#include "base/TextoFichero.h"
#include "generar_isometrico/GeneradorIsometrico.h"
#include "models/pieces/Ficha.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/views2/TableroVistas2.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Indices = std::map<Matriz, QList<int>>;

// Every segment dotted except those named solid or dashed.
Segmentos::Estilos Esperados(const Indices& continuas, const Indices& discontinuas) {
    Segmentos::Estilos estilos{};
    estilos.fill(EstiloLinea::Punteada);
    for (const auto& [indices, estilo] : {std::pair{&continuas, EstiloLinea::Continua},
                                          std::pair{&discontinuas, EstiloLinea::Discontinua}})
        for (const auto& [matriz, lista] : *indices)
            for (const int i : lista)
                estilos[Segmentos::Posicion(matriz, i)] = estilo;
    return estilos;
}

// The outline of a 3 x 3 view grid: the top and bottom lines, the left and right ones.
const QList<int> Contorno = {1, 2, 3, 10, 11, 12};

QList<GeneradorPiezas::Pieza> Piezas() {
    return GeneradorPiezas::LeerPiezas(QStringLiteral(KALDOVIA_PIEZAS))
        .value_or(QList<GeneradorPiezas::Pieza>());
}

Bloque Pieza(const QString& nombre) {
    for (const GeneradorPiezas::Pieza& p : Piezas())
        if (p.nombre == nombre)
            return p.bloque;
    return Bloque([](int, int, int) { return false; });
}

// The styles of the three views only, those of the perspective left dotted.
Segmentos::Estilos SoloVistas(Segmentos::Estilos estilos) {
    for (int i = Segmentos::Posicion(Matriz::IV, 1); i < Segmentos::Total; ++i)
        estilos[i] = EstiloLinea::Punteada;
    return estilos;
}

int Contar(const Segmentos::Estilos& estilos, Grupo grupo, EstiloLinea estilo) {
    int n = 0;
    for (int i = 0; i < Segmentos::Total; ++i)
        n += Segmentos::Grupo(i) == grupo && estilos[i] == estilo;
    return n;
}

} // namespace

class TstGenerador : public QObject {
    Q_OBJECT
private slots:
    void muestrasAlDia();
    void fichasEnviadas();
    void listaDePiezas_data();
    void listaDePiezas();
    void bloqueEntero();
    void vistasDePiezas_data();
    void vistasDePiezas();
    void trazosDeUnCubo();
    void trazosCaben_data();
    void trazosCaben();
    void dibujarLosTrazosEsCorrecto();
};

// The files shipped in data/isometrico and data/isometrico02 are what the generator writes now
// from the list of pieces.
void TstGenerador::muestrasAlDia() {
    const QList<GeneradorPiezas::Pieza> piezas = Piezas();
    QVERIFY(piezas.size() >= 12);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("vistas") && QDir(dir.path()).mkdir("puntos"));
    QVERIFY(GeneradorIsometrico::Generar(piezas, dir.filePath("vistas/"), dir.filePath("puntos/")));
    for (const auto& [hechos, enviados] :
         {std::pair{QDir(dir.filePath("vistas")), QDir(KALDOVIA_DATOS "/isometrico")},
          std::pair{QDir(dir.filePath("puntos")), QDir(KALDOVIA_DATOS "/isometrico02")}}) {
        const QStringList nombres = hechos.entryList(QDir::Files, QDir::Name);
        QCOMPARE(enviados.entryList(QDir::Files, QDir::Name), nombres);
        for (const QString& nombre : nombres)
            QCOMPARE(Bytes(hechos.filePath(nombre)), Bytes(enviados.filePath(nombre)));
    }
    // Each exercise with its companion, and the list.
    QCOMPARE(QDir(dir.filePath("vistas")).entryList(QDir::Files).size(), 2 * piezas.size() + 1);
    QVERIFY(QDir(dir.filePath("puntos")).entryList(QDir::Files).size() >= 2 * 7 + 1);
}

// Every shipped exercise, of both folders, knows its piece: its companion holds the cubes of the
// list of pieces and the settings of a new exercise.
void TstGenerador::fichasEnviadas() {
    for (const char* carpeta : {"/isometrico/", "/isometrico02/"}) {
        const Catalogo catalogo(KALDOVIA_DATOS + QString::fromLatin1(carpeta));
        const QStringList nombres = catalogo.LeerLista().value_or(QStringList());
        QVERIFY(nombres.size() >= 7);
        for (const QString& nombre : nombres)
            QCOMPARE(Ficha::Leer(catalogo, nombre), (Ficha{Pieza(nombre), {}}));
    }
}

void TstGenerador::listaDePiezas_data() {
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<int>("piezas");
    QTest::newRow("comentarios y blancos")
        << QByteArray("# una\r\n\r\nA: ### ### ### / ... ... ... / #.. #.. #..\r\n") << 1;
    QTest::newRow("sin barras") << QByteArray("A:#########.........#..#..#..\r\n") << 1;
    QTest::newRow("sin dos puntos")
        << QByteArray("A ### ### ### / ... ... ... / ... ... ...\r\n") << -1;
    QTest::newRow("una celda de menos")
        << QByteArray("A: ### ### ### / ... ... ... / ... ... ..\r\n") << -1;
    QTest::newRow("otro signo") << QByteArray("A: ### ### ### / ... ... ... / ... ... ..x\r\n")
                                << -1;
    QTest::newRow("sin nombre") << QByteArray(": ### ### ### / ... ... ... / ... ... ...\r\n")
                                << -1;
    QTest::newRow("mal tras una buena")
        << QByteArray("# una\r\nA: ### ### ### / ... ... ... / ... ... ...\r\nB: ###\r\n") << -1;
}

void TstGenerador::listaDePiezas() {
    QFETCH(QByteArray, texto);
    QFETCH(int, piezas);
    QTemporaryDir dir;
    QFile f(dir.filePath("piezas.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size());
    f.close();
    const auto leidas = GeneradorPiezas::LeerPiezas(f.fileName());
    QCOMPARE(leidas ? int(leidas->size()) : -1, piezas);
    // Every refused list is refused at its one piece, on its last line.
    if (!leidas) {
        QCOMPARE(leidas.fallo(), Fallo::NoValido);
        QCOMPARE(leidas.linea(), int(texto.count('\n')));
    }
    if (leidas && piezas == 1) {
        // Bottom layer full, the left column of the top layer: a base with a strip on top.
        QVERIFY(leidas->first().bloque.Lleno(2, 2, 0) && leidas->first().bloque.Lleno(1, 0, 2));
        QVERIFY(!leidas->first().bloque.Lleno(1, 1, 2) && !leidas->first().bloque.Lleno(0, 0, 1));
    }
}

// The whole block: each view is its square outline; the perspective its hexagon and the three
// edges meeting at the near corner. Nothing is hidden.
void TstGenerador::bloqueEntero() {
    const Indices continuas = {
        {Matriz::AH, Contorno},
        {Matriz::AV, Contorno},
        {Matriz::PH, Contorno},
        {Matriz::PV, Contorno},
        {Matriz::LH, Contorno},
        {Matriz::LV, Contorno},
        // The left and right sides and the near vertical edge, from the centre down.
        {Matriz::IV, {1, 2, 3, 16, 17, 18, 28, 29, 30}},
        // Top to upper right, upper left to the centre, lower left to the bottom.
        {Matriz::IX, {1, 2, 3, 13, 14, 15, 28, 29, 30}},
        // Upper left to the top, the centre to upper right, the bottom to lower right.
        {Matriz::IY, {1, 2, 3, 16, 17, 18, 28, 29, 30}},
    };
    QCOMPARE(GeneradorPiezas::Estilos(Pieza("07 Bloque")), Esperados(continuas, {}));
}

// Views worked out by hand. A horizontal line of a view is numbered row by row from the top
// (row * 3 + column + 1), a vertical one column by column from the left (column * 3 + row + 1).
void TstGenerador::vistasDePiezas_data() {
    QTest::addColumn<QString>("pieza");
    QTest::addColumn<Indices>("continuas");
    QTest::addColumn<Indices>("discontinuas");
    // Front left bottom cube: the lower left cell of the alzado and of the planta, the lower
    // right cell of the perfil (the front is on its right).
    QTest::newRow("un cubo") << "01 Cubo" << Indices{{Matriz::AH, {7, 10}}, {Matriz::AV, {3, 6}},
                                                     {Matriz::PH, {7, 10}}, {Matriz::PV, {3, 6}},
                                                     {Matriz::LH, {9, 12}}, {Matriz::LV, {9, 12}}}
                             << Indices{};
    // Base and left wall: the L in the alzado, the wall's top in the planta, and from the left
    // the wall hides the corner where it meets the base.
    QTest::newRow("ele") << "05 Ele"
                         << Indices{{Matriz::AH, {1, 8, 9, 10, 11, 12}},
                                    {Matriz::AV, {1, 2, 3, 4, 5, 12}},
                                    {Matriz::PH, Contorno},
                                    {Matriz::PV, Contorno + QList<int>{4, 5, 6}},
                                    {Matriz::LH, Contorno},
                                    {Matriz::LV, Contorno}}
                         << Indices{{Matriz::LH, {7, 8, 9}}};
    // Three steps down to the front: the steps' edges in the alzado and the planta, the
    // staircase in the perfil.
    QTest::newRow("escalera") << "06 Escalera"
                              << Indices{{Matriz::AH, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                         {Matriz::AV, Contorno},
                                         {Matriz::PH, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                         {Matriz::PV, Contorno},
                                         {Matriz::LH, {1, 5, 9, 10, 11, 12}},
                                         {Matriz::LV, {1, 2, 3, 4, 8, 12}}}
                              << Indices{};
    // A tunnel from front to back: open in the alzado (no outline under it), only hidden lines
    // in the planta and the perfil.
    QTest::newRow("puente") << "09 Puente"
                            << Indices{{Matriz::AH, {1, 2, 3, 8, 10, 12}},
                                       {Matriz::AV, {1, 2, 3, 6, 9, 10, 11, 12}},
                                       {Matriz::PH, Contorno},
                                       {Matriz::PV, Contorno},
                                       {Matriz::LH, Contorno},
                                       {Matriz::LV, Contorno}}
                            << Indices{{Matriz::PV, {4, 5, 6, 7, 8, 9}}, {Matriz::LH, {7, 8, 9}}};
    // The block without its back top middle cube: the planta shows the notch, the alzado and
    // the perfil show it dashed.
    QTest::newRow("ranura trasera")
        << "11 Ranura trasera"
        << Indices{{Matriz::AH, Contorno},
                   {Matriz::AV, Contorno},
                   {Matriz::PH, Contorno + QList<int>{5}},
                   {Matriz::PV, Contorno + QList<int>{4, 7}},
                   {Matriz::LH, Contorno},
                   {Matriz::LV, Contorno}}
        << Indices{{Matriz::AH, {5}}, {Matriz::AV, {4, 7}}, {Matriz::LH, {4}}, {Matriz::LV, {4}}};
}

void TstGenerador::vistasDePiezas() {
    QFETCH(QString, pieza);
    QFETCH(Indices, continuas);
    QFETCH(Indices, discontinuas);
    QCOMPARE(SoloVistas(GeneradorPiezas::Estilos(Pieza(pieza))),
             Esperados(continuas, discontinuas));
}

// One cube: a square of four strokes in each view and its nine visible edges in the
// perspective; in the alzado the square joins marks 8, 9, 12 and 13.
void TstGenerador::trazosDeUnCubo() {
    const Segmentos::Estilos estilos = GeneradorPiezas::Estilos(Pieza("01 Cubo"));
    QCOMPARE(Contar(estilos, Grupo::Perspectiva, EstiloLinea::Continua), 9);
    const auto trazos = GeneradorPiezas::Trazos(estilos);
    QVERIFY(trazos);
    QCOMPARE(trazos->Usados(), 4 * 3 + 9);
    QSet<QPair<int, int>> alzado;
    for (int s = 1; s <= ListaTrazos::Capacidad; ++s) {
        const Trazo& t = (*trazos)(s);
        if (t.EnUso() && GrupoTrazo(t) == Grupo::Alzado)
            alzado.insert({t.Punto1, t.Punto2});
        if (t.EnUso())
            QCOMPARE(t.Grosor, std::int16_t(2));
    }
    QCOMPARE(alzado, (QSet<QPair<int, int>>{{8, 9}, {12, 13}, {8, 12}, {9, 13}}));
}

// Straight runs make one stroke each; a piece that needs more than the board holds has none.
void TstGenerador::trazosCaben_data() {
    QTest::addColumn<QString>("pieza");
    QTest::addColumn<int>("trazos");
    QTest::newRow("bloque: cuadrados y hexagono") << "07 Bloque" << 4 * 3 + 9;
    // The alzado: two squares, the outline and the hole; the planta and the perfil: the outline
    // and the tunel's two walls, dashed; the perspective: the block, the hole in its front face
    // and the one edge seen inside it, where the right wall meets the floor.
    QTest::newRow("marco: un tunel oculto") << "13 Marco" << 4 * 2 + (4 + 2) * 2 + 9 + 4 + 1;
}

void TstGenerador::trazosCaben() {
    QFETCH(QString, pieza);
    QFETCH(int, trazos);
    const auto lista = GeneradorPiezas::Trazos(GeneradorPiezas::Estilos(Pieza(pieza)));
    QVERIFY(lista);
    QCOMPARE(lista->Usados(), trazos);
    // Solid and dashed by turns: every segment of the views is a stroke of its own, 72 in all.
    Segmentos::Estilos alternas{};
    for (int i = 0; i < Segmentos::Total; ++i)
        alternas[i] = i % 2 ? EstiloLinea::Continua : EstiloLinea::Discontinua;
    QVERIFY(!GeneradorPiezas::Trazos(alternas));
}

// A pupil who loads only the perspective of a shipped point-joining exercise and joins the
// marks of its views stroke by stroke gets "EJERCICIO CORRECTO".
void TstGenerador::dibujarLosTrazosEsCorrecto() {
    const QDir enviados(KALDOVIA_DATOS "/isometrico02");
    const QStringList nombres =
        TextoFichero::LeerLineas(enviados.filePath("Piezas.txt")).value_or(QStringList());
    QVERIFY(nombres.size() >= 6);
    for (const QString& nombre : nombres) {
        const QString ruta = enviados.filePath(nombre + ".txt");
        TableroVistas2 tablero;
        EjercicioVistas::OpcionesCarga soloPerspectiva;
        soloPerspectiva.vistas = soloPerspectiva.alzado = soloPerspectiva.planta =
            soloPerspectiva.perfil = false;
        QVERIFY(tablero.Cargar(TextoFichero::LeerLineas(ruta).value_or(QStringList()),
                               soloPerspectiva, ruta));
        QVERIFY(tablero.NumTrazos() < tablero.NumTrazosEjercicio());
        const EjercicioVistas::OpcionesCarga todas;
        for (int s = 1; s <= ListaTrazos::Capacidad; ++s) {
            const Trazo t = tablero.TrazosEjercicio()(s);
            if (!t.EnUso() || GrupoTrazo(t) == Grupo::Perspectiva)
                continue;
            tablero.AlternarDibujo();
            tablero.ClicPunto(t.Punto1, todas);
            QCOMPARE(tablero.ClicPunto(t.Punto2, todas), TableroVistas2::EfectoPunto::Trazado);
            tablero.AlternarDibujo();
        }
        QCOMPARE(tablero.Comprobar(TextoFichero::LeerLineas(ruta).value_or(QStringList())),
                 TableroVistas2::Comprobacion::Correcto);
    }
}

QTEST_GUILESS_MAIN(TstGenerador)
#include "tst_generador.moc"
