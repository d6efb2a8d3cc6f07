#include "generar_isometrico/GeneradorPiezas.h"

#include <QDir>
#include <QFile>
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

} // namespace

class TstGenerador : public QObject {
    Q_OBJECT
private slots:
    void muestrasAlDia();
    void bloqueEntero();
    void ranuraTrasera();
};

// The files shipped in data/isometrico are what the generator writes now.
void TstGenerador::muestrasAlDia() {
    QTemporaryDir dir;
    QVERIFY(GeneradorPiezas::Generar(dir.path() + u'/'));
    const QDir hechos(dir.path()), enviados(QStringLiteral(KALDOVIA_DATOS "/isometrico"));
    const QStringList nombres = hechos.entryList(QDir::Files, QDir::Name);
    QCOMPARE(nombres.size(), GeneradorPiezas::Muestras().size() + 1);
    QCOMPARE(enviados.entryList(QDir::Files, QDir::Name), nombres);
    for (const QString& nombre : nombres)
        QCOMPARE(Bytes(hechos.filePath(nombre)), Bytes(enviados.filePath(nombre)));
}

// The whole block: each view is its square outline; the perspective its hexagon and the three
// edges meeting at the near corner. Nothing is hidden.
void TstGenerador::bloqueEntero() {
    const GeneradorPiezas::Bloque bloque([](int, int, int) { return true; });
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
    QCOMPARE(GeneradorPiezas::Estilos(bloque), Esperados(continuas, {}));
}

// The block without its back top middle cube: the planta shows the notch, the alzado and the
// perfil show it dashed. Only the views are compared here.
void TstGenerador::ranuraTrasera() {
    const GeneradorPiezas::Bloque bloque(
        [](int x, int y, int z) { return !(x == 0 && y == 1 && z == 2); });
    const Segmentos::Estilos estilos = GeneradorPiezas::Estilos(bloque);
    const Indices continuas = {
        {Matriz::AH, Contorno},
        {Matriz::AV, Contorno},
        {Matriz::PH, Contorno + QList<int>{5}},
        {Matriz::PV, Contorno + QList<int>{4, 7}},
        {Matriz::LH, Contorno},
        {Matriz::LV, Contorno},
    };
    const Indices discontinuas = {
        {Matriz::AH, {5}}, {Matriz::AV, {4, 7}}, {Matriz::LH, {4}}, {Matriz::LV, {4}}};
    const Segmentos::Estilos esperados = Esperados(continuas, discontinuas);
    for (int i = 0; i < Segmentos::Posicion(Matriz::IV, 1); ++i)
        QCOMPARE(estilos[i], esperados[i]);
}

QTEST_GUILESS_MAIN(TstGenerador)
#include "tst_generador.moc"
