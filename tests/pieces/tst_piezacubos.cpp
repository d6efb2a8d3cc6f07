#include "base/TextoFichero.h"
#include "common/FallosReales.h"
#include "common/Ficheros.h"
#include "generar_isometrico/GeneradorIsometrico.h"
#include "models/pieces/GeneradorPiezas.h"
#include "models/pieces/PiezaCubos.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Resultado<>)

namespace {

// Cubes written as the list of pieces writes them: the layers from the bottom up, each three
// rows from the back to the front, each row from left to right, "#" a cube.
QString Celdas(const PiezaCubos& pieza) {
    QString celdas;
    for (int z = 0; z < 3; ++z)
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                celdas += pieza.Lleno(x, y, z) ? u'#' : u'.';
    return celdas;
}

// Builds the cubes of a block as a teacher would: each column raised to its highest cube, then
// the cubes under it that the block lacks taken out one by one.
PiezaCubos Construir(const Bloque& bloque) {
    PiezaCubos pieza;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            int altura = 3;
            while (altura > 0 && !bloque.Lleno(x, y, altura - 1))
                --altura;
            for (int z = 0; z < altura; ++z)
                pieza.Subir(x, y);
            for (int z = 0; z < altura; ++z)
                if (!bloque.Lleno(x, y, z))
                    pieza.Conmutar(x, y, z);
        }
    return pieza;
}

QList<GeneradorPiezas::Pieza> Enviadas() {
    return GeneradorPiezas::LeerPiezas(QStringLiteral(KALDOVIA_PIEZAS))
        .value_or(QList<GeneradorPiezas::Pieza>());
}

// Cubes where x + y + z is even: every cube meets its neighbours only at edges, so no edge of
// the views runs on into the next and the strokes overflow the board.
PiezaCubos Ajedrez() {
    PiezaCubos pieza;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 3; ++z)
                if ((x + y + z) % 2 == 0)
                    pieza.Conmutar(x, y, z);
    return pieza;
}

PiezaCubos UnCubo() {
    PiezaCubos pieza;
    pieza.Subir(2, 0);
    return pieza;
}

} // namespace

class TstPiezaCubos : public QObject {
    Q_OBJECT
private slots:
    void columnasYCubos_data();
    void columnasYCubos();
    void fueraDelBloque();
    void deshacerYRehacer();
    void mismosFicherosQueElGenerador_data();
    void mismosFicherosQueElGenerador();
    void sobrescribe();
    void noSeGuarda_data();
    void noSeGuarda();
    void segundoFalla_data();
    void segundoFalla();
};

// Operations on one column (0, 1) and its neighbour (0, 2): "s" raises, "b" lowers, "cZ" puts or
// takes the cube at height Z of (0, 1); "t" raises the neighbour.
void TstPiezaCubos::columnasYCubos_data() {
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<QString>("resultados"); // of each "s" and "b": 1 changed, 0 not
    QTest::addColumn<int>("altura");
    QTest::addColumn<QString>("columna"); // (0, 1) from the bottom up
    QTest::newRow("sube hasta arriba y no mas")
        << QStringList{"s", "s", "s", "s"} << "1110" << 3 << "###";
    QTest::newRow("baja hasta vaciar y no mas")
        << QStringList{"s", "s", "b", "b", "b"} << "11110" << 0 << "...";
    QTest::newRow("el vecino no cambia la columna")
        << QStringList{"t", "t", "s"} << "1" << 1 << "#..";
    // A tunnel under the top cube: lowering takes the top one, raising fills above the highest.
    QTest::newRow("hueco: baja el de arriba")
        << QStringList{"s", "s", "s", "c1", "b"} << "1111" << 1 << "#..";
    QTest::newRow("voladizo: sube sobre el mas alto")
        << QStringList{"c1", "s"} << "1" << 3 << ".##";
    QTest::newRow("voladizo lleno: no sube") << QStringList{"c2", "s"} << "0" << 3 << "..#";
    QTest::newRow("quitar y volver a poner")
        << QStringList{"s", "s", "c0", "c0"} << "11" << 2 << "##.";
}

void TstPiezaCubos::columnasYCubos() {
    QFETCH(QStringList, pasos);
    QFETCH(QString, resultados);
    QFETCH(int, altura);
    QFETCH(QString, columna);
    PiezaCubos pieza;
    QString hechos;
    for (const QString& paso : pasos) {
        if (paso == u"s")
            hechos += pieza.Subir(0, 1) ? u'1' : u'0';
        else if (paso == u"b")
            hechos += pieza.Bajar(0, 1) ? u'1' : u'0';
        else if (paso == u"t")
            pieza.Subir(0, 2);
        else
            pieza.Conmutar(0, 1, paso.mid(1).toInt());
    }
    QCOMPARE(hechos, resultados);
    QCOMPARE(pieza.Altura(0, 1), altura);
    QString vista;
    for (int z = 0; z < 3; ++z)
        vista += pieza.Lleno(0, 1, z) ? u'#' : u'.';
    QCOMPARE(vista, columna);
    const int vecino = int(pasos.count(QStringLiteral("t")));
    QCOMPARE(pieza.Altura(0, 2), vecino);
    QCOMPARE(pieza.Cubos(), int(columna.count(u'#')) + vecino);
    pieza.Vaciar();
    QCOMPARE(Celdas(pieza), QString(27, u'.'));
}

void TstPiezaCubos::fueraDelBloque() {
    PiezaCubos pieza;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pieza.Subir(3, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pieza.Bajar(0, -1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pieza.Conmutar(0, 0, 3));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pieza.Altura(-1, 0));
    QVERIFY(!pieza.Lleno(0, 0, -1));
    QCOMPARE(pieza.Cubos(), 0);
}

// Each change is taken back and made again in order; a change that changes nothing is not one,
// and a new change forgets what was taken back.
void TstPiezaCubos::deshacerYRehacer() {
    PiezaCubos pieza;
    QVERIFY(!pieza.Deshacer());
    pieza.Vaciar();
    QVERIFY(!pieza.Bajar(0, 0));
    QVERIFY(!pieza.PuedeDeshacer());
    pieza.Subir(0, 0);
    pieza.Subir(0, 0);
    pieza.Conmutar(2, 2, 1);
    const QString tres = Celdas(pieza);
    pieza.Vaciar();
    QVERIFY(pieza.Deshacer());
    QCOMPARE(Celdas(pieza), tres);
    QVERIFY(pieza.Deshacer());
    QVERIFY(pieza.Deshacer());
    QCOMPARE(pieza.Cubos(), 1);
    QVERIFY(pieza.Rehacer());
    QCOMPARE(pieza.Altura(0, 0), 2);
    QCOMPARE(pieza.Cubos(), 2);
    QVERIFY(pieza.PuedeRehacer());
    pieza.Subir(1, 1);
    QVERIFY(!pieza.PuedeRehacer());
    QVERIFY(!pieza.Rehacer());
    for (int i = 0; i < 3; ++i)
        QVERIFY(pieza.Deshacer());
    QCOMPARE(pieza.Cubos(), 0);
    QVERIFY(!pieza.Deshacer());
}

// Every shipped piece, from one cube to the hollow block (tunnels, overhangs and a hidden hole
// among them), built cube by cube and saved into two empty folders, gives byte for byte the
// files, companions and lists that the generator writes for the same cubes.
void TstPiezaCubos::mismosFicherosQueElGenerador_data() {
    QTest::addColumn<QString>("nombre");
    const QList<GeneradorPiezas::Pieza> piezas = Enviadas();
    QVERIFY(piezas.size() >= 13);
    for (const GeneradorPiezas::Pieza& p : piezas)
        QTest::newRow(qPrintable(p.nombre)) << p.nombre;
}

void TstPiezaCubos::mismosFicherosQueElGenerador() {
    QFETCH(QString, nombre);
    const QList<GeneradorPiezas::Pieza> piezas = Enviadas();
    const auto pieza =
        std::find_if(piezas.begin(), piezas.end(),
                     [&](const GeneradorPiezas::Pieza& p) { return p.nombre == nombre; });
    QVERIFY(pieza != piezas.end());
    QTemporaryDir dir;
    const QDir raiz(dir.path());
    for (const char* carpeta : {"vistas", "puntos", "gen-vistas", "gen-puntos"})
        QVERIFY(raiz.mkdir(carpeta));

    const PiezaCubos construida = Construir(pieza->bloque);
    QCOMPARE(construida.Estilos(), GeneradorPiezas::Estilos(pieza->bloque));
    QCOMPARE(construida.Guardar(nombre, Catalogo(dir.filePath("vistas/")),
                                Catalogo(dir.filePath("puntos/"))),
             Resultado<>());
    QVERIFY(GeneradorIsometrico::Generar({*pieza}, dir.filePath("gen-vistas/"),
                                         dir.filePath("gen-puntos/")));

    for (const auto& [hecha, generada] :
         {std::pair{"vistas", "gen-vistas"}, std::pair{"puntos", "gen-puntos"}}) {
        const Ficheros ficheros = Contenido(dir.filePath(hecha));
        QCOMPARE(ficheros, Contenido(dir.filePath(generada)));
        QCOMPARE(ficheros.keys(), QStringList({nombre + ".pieza", nombre + ".txt", "Piezas.txt"}));
    }
}

// A second save under the same name replaces both exercises and their companions, with the
// settings it is given, and lists the name once.
void TstPiezaCubos::sobrescribe() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("vistas") && QDir(dir.path()).mkdir("puntos"));
    const Catalogo vistas(dir.filePath("vistas/")), puntos(dir.filePath("puntos/"));
    QVERIFY(!PiezaCubos::Existe("P", vistas, puntos));
    QCOMPARE(UnCubo().Guardar("P", vistas, puntos), Resultado<>());
    QVERIFY(PiezaCubos::Existe("P", vistas, puntos));
    for (const Catalogo* catalogo : {&vistas, &puntos})
        QCOMPARE(Ficha::Leer(*catalogo, "P"), (Ficha{UnCubo().Pieza(), {}}));
    PiezaCubos dos = UnCubo();
    dos.Subir(2, 1);
    Ficha::Ajustes ajustes;
    ajustes.cargar.vistas = false;
    ajustes.mostrarErrores = false;
    ajustes.vista3D = Ficha::Vista3D::Siempre;
    QCOMPARE(dos.Guardar("P", vistas, puntos, ajustes), Resultado<>());
    QCOMPARE(TextoFichero::LeerLineas(vistas.RutaEjercicio("P")),
             GeneradorPiezas::LineasVistas(dos.Pieza()));
    QCOMPARE(TextoFichero::LeerLineas(puntos.RutaEjercicio("P")),
             GeneradorPiezas::LineasPuntos(dos.Pieza()));
    for (const Catalogo* catalogo : {&vistas, &puntos})
        QCOMPARE(Ficha::Leer(*catalogo, "P"), (Ficha{dos.Pieza(), ajustes}));
    QCOMPARE(vistas.LeerLista(), QStringList{"P"});
    QCOMPARE(puntos.LeerLista(), QStringList{"P"});
    // Saved again without settings, the piece keeps those its teacher set, with its own cubes.
    QCOMPARE(UnCubo().Guardar("P", vistas, puntos), Resultado<>());
    for (const Catalogo* catalogo : {&vistas, &puntos})
        QCOMPARE(Ficha::Leer(*catalogo, "P"), (Ficha{UnCubo().Pieza(), ajustes}));
    // Only the point-joining folder has it: it exists all the same.
    QVERIFY(QFile::remove(vistas.RutaEjercicio("P")));
    QVERIFY(PiezaCubos::Existe("P", vistas, puntos));
}

// Pieces and names that are refused before anything is written.
void TstPiezaCubos::noSeGuarda_data() {
    QTest::addColumn<int>("pieza"); // 0 empty, 1 one cube, 2 chequerboard
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("impedida");
    QTest::addColumn<Resultado<>>("guardado");
    QTest::newRow("sin cubos") << 0 << "P" << true << Resultado<>(Fallo::Vacio);
    QTest::newRow("demasiados trazos") << 2 << "P" << true << Resultado<>(Fallo::SinSitio);
    QTest::newRow("nombre con barra") << 1 << "a/b" << false << Resultado<>(Fallo::NombreNoValido);
    QTest::newRow("nombre de la lista")
        << 1 << "Piezas" << false << Resultado<>(Fallo::NombreNoValido);
}

void TstPiezaCubos::noSeGuarda() {
    QFETCH(int, pieza);
    QFETCH(QString, nombre);
    QFETCH(bool, impedida);
    QFETCH(Resultado<>, guardado);
    const PiezaCubos piezas[] = {PiezaCubos(), UnCubo(), Ajedrez()};
    QCOMPARE(piezas[pieza].Impedimento(), impedida ? guardado : Resultado<>());
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("vistas") && QDir(dir.path()).mkdir("puntos"));
    QCOMPARE(piezas[pieza].Guardar(nombre, Catalogo(dir.filePath("vistas/")),
                                   Catalogo(dir.filePath("puntos/"))),
             guardado);
    QVERIFY(Contenido(dir.filePath("vistas")).isEmpty());
    QVERIFY(Contenido(dir.filePath("puntos")).isEmpty());
}

// The point-joining exercise cannot be saved: the views folder is left byte for byte as it
// was, companions too, whether the name was new there or an old exercise of that name stood in
// it with its companion.
void TstPiezaCubos::segundoFalla_data() {
    QTest::addColumn<QString>("fallo");
    QTest::addColumn<bool>("existia");
    for (const char* fallo : {"carpeta ausente", "lista que no se puede escribir", "disco lleno"})
        for (const bool existia : {false, true})
            QTest::addRow("%s, %s", fallo, existia ? "sobrescribiendo" : "nueva")
                << QString::fromLatin1(fallo) << existia;
}

void TstPiezaCubos::segundoFalla() {
    QFETCH(QString, fallo);
    QFETCH(bool, existia);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("vistas"));
    const Catalogo vistas(dir.filePath("vistas/"));
    QVERIFY(TextoFichero::EscribirLineas(vistas.RutaEjercicio("Otra"), {"3"}));
    QStringList lista = {"Otra"};
    if (existia) {
        QVERIFY(TextoFichero::EscribirLineas(vistas.RutaEjercicio("P"), QStringList(162, "1")));
        QVERIFY(TextoFichero::EscribirLineas(vistas.RutaFicha("P"), {"su ficha"}));
        lista.prepend("P");
    }
    QVERIFY(TextoFichero::EscribirLineas(vistas.RutaLista(), lista));
    const Ficheros antes = Contenido(vistas.CarpetaEjercicios());

    QString carpetaPuntos = dir.filePath("puntos/");
    const FallosReales::DiscoPequeno disco;
    if (fallo == u"lista que no se puede escribir") {
        QVERIFY(QDir(dir.path()).mkpath("puntos/Piezas.txt"));
    } else if (fallo == u"disco lleno") {
        if (!disco.Montado())
            QSKIP("mounting a small tmpfs needs root");
        QVERIFY(disco.Llenar());
        carpetaPuntos = disco.Ruta();
    }
    const Catalogo puntos(carpetaPuntos);
    const Ficheros puntosAntes = Contenido(carpetaPuntos);

    QCOMPARE(UnCubo().Guardar("P", vistas, puntos), Resultado<>(Fallo::Deshecho));
    QCOMPARE(Contenido(vistas.CarpetaEjercicios()), antes);
    QCOMPARE(Contenido(carpetaPuntos), puntosAntes);
}

QTEST_GUILESS_MAIN(TstPiezaCubos)
#include "tst_piezacubos.moc"
