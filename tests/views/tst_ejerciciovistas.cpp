/*
 * Tests how the styles of an exercise file go into a drawing and out again, and how the drawing is
 * judged against them. A file has one style number per line, in segment order: Interpretar turns
 * the lines into styles, Cargar puts the chosen groups into a Segmentos, and Escribir gives the
 * lines back. Comprobar and Diferencias then list the positions that differ, the first from raw
 * lines and the second from styles. Interpretar refuses a malformed line that Comprobar still
 * reads as a number. The count of checks kept by RegistroSesion is tested too.
 */
#include "base/TextoFichero.h"
#include "common/EstilosFichero.h"
#include "models/views/EjercicioVistas.h"
#include "models/views/RegistroSesion.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(EjercicioVistas::OpcionesCarga)
Q_DECLARE_METATYPE(EstiloLinea)
using EstilosDados = QList<std::pair<int, EstiloLinea>>;
// The alias is needed because the macro would take the comma inside std::pair<int, EstiloLinea>
// for the end of its argument.
Q_DECLARE_METATYPE(EstilosDados)
Q_DECLARE_METATYPE(EjercicioVistas::Veredicto)
using LineasCambiadas = QList<std::pair<int, QString>>;
Q_DECLARE_METATYPE(LineasCambiadas)

namespace {

// The folder comes from the environment; with the variable unset the path starts at "/views/", and
// the tests that read a fixture fail.
QString Fixture(const QString& nombre) {
    return qEnvironmentVariable("KALDOVIA_FIXTURES") + QStringLiteral("/views/") + nombre;
}

// A file that does not open gives the same empty array as an empty file, so a comparison of two
// results means something only once one of the files is known to have been read. It is opened
// without text mode, so line ends are compared as they stand on disk.
QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The styles of the drawn fixture, as they stand in it.
Segmentos::Estilos Dibujada() {
    Segmentos::Estilos estilos{};
    // Mixes all four styles, 0 to 3, with i / 5 shifting the pattern every five segments, so that
    // a line read out of place tends to show. Segment 1 gives 7 % 4 = 3, segment 5 gives 36 % 4 =
    // 0 and segment 161 gives 1159 % 4 = 3. The fixture file holds these same values, so the
    // formula and the file must change together.
    for (int i = 0; i < Segmentos::Total; ++i)
        estilos[i] = static_cast<EstiloLinea>((i * 7 + i / 5) % 4);
    return estilos;
}

// One line per segment in file order, without line ends: a solid segment is "1", a dotted one "3"
// and one out of sight "0".
QStringList Lineas(const Segmentos::Estilos& estilos) {
    QStringList lineas;
    for (const EstiloLinea e : estilos)
        lineas.append(QString::number(static_cast<int>(e)));
    return lineas;
}

} // namespace

// QTest pairs each test with the slot of the same name plus `_data` and runs it once per row, so
// both have to be renamed together. Each test builds its own Segmentos, so none depends on the
// order they run in.
class TstEjercicioVistas : public QObject {
    Q_OBJECT
private slots:
    void registroDeLaSesion();
    void leerFixture();
    void interpretar_data();
    void interpretar();
    void cargar_data();
    void cargar();
    void releerYGuardarEsIdentico();
    void guardarConAuxiliaresOcultas();
    void comprobar_data();
    void comprobar();
    void diferencias_data();
    void diferencias();
};

void TstEjercicioVistas::leerFixture() {
    const auto estilos = EstilosFichero(Fixture("dibujada.txt"));
    QVERIFY(estilos);
    QCOMPARE(*estilos, Dibujada());
}

void TstEjercicioVistas::interpretar_data() {
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<bool>("valido");
    const QStringList buenas = Lineas(Dibujada());
    // Works on a copy of the good lines, so a row differs from a valid file in that single line
    // and a refusal can have no other cause.
    auto con = [&](int linea, const QString& texto) {
        QStringList l = buenas;
        l[linea] = texto;
        return l;
    };
    QTest::newRow("162 lines") << buenas << true;
    // Only the first 162 lines count; the "x" among the extra ones would be refused if it stood
    // within them.
    QTest::newRow("more lines after them") << (buenas + QStringList{"x", "7"}) << true;
    QTest::newRow("161 lines") << buenas.mid(0, 161) << false;
    QTest::newRow("no lines") << QStringList() << false;
    QTest::newRow("a word") << con(10, "uno") << false;
    QTest::newRow("an empty line") << con(161, "") << false;
    QTest::newRow("a fraction") << con(0, "1.0") << false;
    QTest::newRow("a sign") << con(5, "-1") << false;
    // Blanks and signs are refused here, though Comprobar reads past them: see "blanks and a sign
    // before a style" further down.
    QTest::newRow("a blank before") << con(5, " 1") << false;
    QTest::newRow("a blank after") << con(5, "1 ") << false;
    QTest::newRow("style 4") << con(100, "4") << false;
    // Refused for its whole value, 10, and not accepted for its first digit, 1, which would be a
    // style.
    QTest::newRow("style 10") << con(161, "10") << false;
    QTest::newRow("style 0") << con(161, "0") << true;
    // It is the value that counts and not its spelling: "03" reads as 3.
    QTest::newRow("leading zero") << con(3, "03") << true;
}

void TstEjercicioVistas::interpretar() {
    QFETCH(QStringList, lineas);
    QFETCH(bool, valido);
    const auto estilos = EjercicioVistas::Interpretar(lineas);
    QCOMPARE(estilos.has_value(), valido);
    // Bounded by the number of segments and not by the lines, since the row with more lines has an
    // "x" after them that stands for no style.
    if (valido)
        for (int i = 0; i < Segmentos::Total; ++i)
            QCOMPARE(static_cast<int>((*estilos)[i]), lineas[i].toInt());
}

void TstEjercicioVistas::cargar_data() {
    QTest::addColumn<EjercicioVistas::OpcionesCarga>("opciones");
    QTest::addColumn<QList<bool>>("grupos"); // alzado, planta, perfil, perspectiva
    using O = EjercicioVistas::OpcionesCarga;
    QTest::newRow("everything") << O{} << QList<bool>{true, true, true, true};
    QTest::newRow("perspective only")
        << O{false, false, false, false, true} << QList<bool>{false, false, false, true};
    QTest::newRow("views without planta")
        << O{true, true, false, true, true} << QList<bool>{true, false, true, true};
    // The first option governs the three views after it: with it off, the alzado's own option does
    // nothing. The last one, the perspective, does not depend on it.
    QTest::newRow("alzado checked again under unchecked views")
        << O{false, true, false, false, true} << QList<bool>{false, false, false, true};
    QTest::newRow("views only") << O{true, true, true, true, false}
                                << QList<bool>{true, true, true, false};
    QTest::newRow("nothing") << O{true, false, false, false, false}
                             << QList<bool>{false, false, false, false};
}

void TstEjercicioVistas::cargar() {
    QFETCH(EjercicioVistas::OpcionesCarga, opciones);
    QFETCH(QList<bool>, grupos);
    Segmentos segmentos;
    EjercicioVistas::Cargar(segmentos, Dibujada(), opciones);
    // `grupos` is in the order of Grupo: alzado, planta, perfil, perspective.
    for (int i = 0; i < Segmentos::Total; ++i) {
        const int grupo = static_cast<int>(Segmentos::Grupo(i));
        // A group that was not loaded ends dotted, whatever the file has for it, so the pupil gets
        // its auxiliary lines and none of the answer.
        QCOMPARE(segmentos.Todos()[i].estilo,
                 grupos[grupo] ? Dibujada()[i] : EstiloLinea::Punteada);
    }
}

void TstEjercicioVistas::releerYGuardarEsIdentico() {
    QTemporaryDir dir;
    const auto estilos = EstilosFichero(Fixture("dibujada.txt"));
    QVERIFY(estilos);
    Segmentos segmentos;
    // Empty options load every group; with one left out, its segments would be written back as
    // dotted and the copy would differ.
    EjercicioVistas::Cargar(segmentos, *estilos, {});
    const QString copia = dir.filePath(QStringLiteral("Copia.txt"));
    QVERIFY(TextoFichero::EscribirLineas(copia, EjercicioVistas::Escribir(segmentos)));
    // Cannot pass on two empty arrays, because the fixture was already read above and the copy
    // already written.
    QCOMPARE(Bytes(copia), Bytes(Fixture("dibujada.txt")));
}

void TstEjercicioVistas::guardarConAuxiliaresOcultas() {
    Segmentos segmentos;
    segmentos.ConmutarTodos({1140, 840}); // AH(1) solid
    // Hiding the auxiliary lines turns the dotted segments transparent and leaves the solid one
    // alone.
    segmentos.AplicarLineasAuxiliares(false);
    const QStringList lineas = EjercicioVistas::Escribir(segmentos);
    QCOMPARE(lineas.size(), Segmentos::Total);
    QCOMPARE(lineas[0], QStringLiteral("1"));
    // The other 161 segments are saved as 0, out of sight, and not as the 3 of a dotted line.
    QCOMPARE(lineas.mid(1), QStringList(Segmentos::Total - 1, QStringLiteral("0")));
    // Loaded again, those segments stay out of sight.
    Segmentos cargados;
    EjercicioVistas::Cargar(cargados, *EjercicioVistas::Interpretar(lineas), {});
    QCOMPARE(cargados.Todos()[1].estilo, EstiloLinea::Transparente);
}

// The check reads each line for the number it begins with and judges every segment; it gives
// no verdict only on a file that ends, every line it has agreeing, before the 162nd.
using Posiciones = QList<int>;
using V = EjercicioVistas::Veredicto;

void TstEjercicioVistas::comprobar_data() {
    // The segment the pupil changes after loading, counted from 0; -1 leaves the drawing as
    // loaded.
    QTest::addColumn<int>("posicion");
    QTest::addColumn<EstiloLinea>("estilo");
    // Lines of the file replaced by other text, after it has been cut or lengthened to `largo`.
    QTest::addColumn<LineasCambiadas>("cambios");
    QTest::addColumn<int>("largo");
    // False when Comprobar gives no result; the verdict and the mistakes of that row are then not
    // looked at.
    QTest::addColumn<bool>("juzgado");
    QTest::addColumn<V>("veredicto");
    QTest::addColumn<Posiciones>("errores");
    const auto P = EstiloLinea::Punteada, T = EstiloLinea::Transparente;
    const int todas = Segmentos::Total;
    QTest::newRow("the same") << -1 << P << LineasCambiadas{} << todas << true << V::Correcto
                              << Posiciones{};
    QTest::newRow("first differs") << 0 << EstiloLinea::Continua << LineasCambiadas{} << todas
                                   << true << V::Incorrecto << Posiciones{0};
    QTest::newRow("last differs") << 161 << EstiloLinea::Discontinua << LineasCambiadas{} << todas
                                  << true << V::Incorrecto << Posiciones{161};
    QTest::newRow("out of sight against dotted")
        << 40 << T << LineasCambiadas{} << todas << true << V::Incorrecto << Posiciones{40};
    QTest::newRow("a blank after the last style")
        << -1 << P << LineasCambiadas{{161, "3 "}} << todas << true << V::Correcto << Posiciones{};
    QTest::newRow("blanks and a sign before a style")
        << -1 << P << LineasCambiadas{{100, " \t+1"}} << todas << true << V::Correcto
        << Posiciones{};
    // A number that is no style spoils only its own segment, where Interpretar would refuse the
    // whole file.
    QTest::newRow("style 4") << -1 << P << LineasCambiadas{{161, "4"}} << todas << true
                             << V::Incorrecto << Posiciones{161};
    // The mark stands as three characters before the 3, so the line does not begin with a number
    // and reads as 0, which differs from the dotted segment 0.
    QTest::newRow("a byte-order mark before line 1")
        << -1 << P << LineasCambiadas{{0, u"\u00EF\u00BB\u00BF3"_qs}} << todas << true
        << V::Incorrecto << Posiciones{0};
    // Both lines read as 0, out of sight, while segments 40 and 41 are dotted, so both are
    // mistakes. In the next row segment 40 is out of sight itself, and the same word agrees with
    // it.
    QTest::newRow("a word counts as 0") << -1 << P << LineasCambiadas{{40, "x"}, {41, ""}} << todas
                                        << true << V::Incorrecto << Posiciones{40, 41};
    QTest::newRow("a word against an out-of-sight segment")
        << 40 << T << LineasCambiadas{{40, "x"}} << todas << true << V::Correcto << Posiciones{};
    QTest::newRow("lines after the 162nd are not read")
        << -1 << P << LineasCambiadas{{162, "x"}} << todas + 1 << true << V::Correcto
        << Posiciones{};
    QTest::newRow("161 lines, all agreeing")
        << -1 << P << LineasCambiadas{} << todas - 1 << false << V::Ninguno << Posiciones{};
    QTest::newRow("no lines") << -1 << P << LineasCambiadas{} << 0 << false << V::Ninguno
                              << Posiciones{};
    // Segment 5 differs, which is enough to judge a file of 100 lines; the 62 segments it has no
    // line for add no mistakes.
    QTest::newRow("a difference before the file ends")
        << 5 << EstiloLinea::Continua << LineasCambiadas{} << 100 << true << V::Incorrecto
        << Posiciones{5};
}

void TstEjercicioVistas::comprobar() {
    QFETCH(int, posicion);
    QFETCH(EstiloLinea, estilo);
    QFETCH(LineasCambiadas, cambios);
    QFETCH(int, largo);
    QFETCH(bool, juzgado);
    QFETCH(V, veredicto);
    QFETCH(Posiciones, errores);
    Segmentos::Estilos guardados{};
    guardados.fill(EstiloLinea::Punteada);
    guardados[100] = EstiloLinea::Continua;
    Segmentos segmentos;
    EjercicioVistas::Cargar(segmentos, guardados, {});
    if (posicion >= 0)
        segmentos.FijarEstilo(posicion, estilo);
    QStringList lineas = Lineas(guardados);
    // Has to come before the changes: it cuts the file short or, for 163 lines, adds an empty one
    // at the end that the change then fills.
    lineas.resize(largo);
    for (const auto& [linea, texto] : cambios)
        lineas[linea] = texto;

    const auto hallado = EjercicioVistas::Comprobar(segmentos, lineas);
    QCOMPARE(hallado.has_value(), juzgado);
    // The result is dereferenced only here, where the comparison above has made sure there is one.
    if (juzgado)
        QCOMPARE(*hallado, (EjercicioVistas::Comprobacion{
                               veredicto, std::vector<int>(errores.begin(), errores.end())}));
}

// A drawing is the exercise loaded under the options, then the segments given set by the pupil
// (place and style); its mistakes are the segments of every group that differ from the file,
// the ones the options left unloaded included, since those are the ones the pupil draws.

void TstEjercicioVistas::diferencias_data() {
    QTest::addColumn<EjercicioVistas::OpcionesCarga>("opciones");
    QTest::addColumn<EstilosDados>("dibujo");
    QTest::addColumn<Posiciones>("errores");
    using O = EjercicioVistas::OpcionesCarga;
    // The options are, in order, the views as a whole, alzado, planta, perfil and perspective.
    const O sinPlanta{true, true, false, true, true};
    const int ah1 = Segmentos::Posicion(Matriz::AH, 1);
    const int ph2 = Segmentos::Posicion(Matriz::PH, 2);
    const int pv1 = Segmentos::Posicion(Matriz::PV, 1);
    const int lv4 = Segmentos::Posicion(Matriz::LV, 4);
    const int iv5 = Segmentos::Posicion(Matriz::IV, 5);
    const int iy30 = Segmentos::Posicion(Matriz::IY, 30);
    const auto C = EstiloLinea::Continua, D = EstiloLinea::Discontinua, P = EstiloLinea::Punteada,
               T = EstiloLinea::Transparente;
    QTest::newRow("everything loaded, nothing touched") << O{} << EstilosDados{} << Posiciones{};
    QTest::newRow("one solid alzado segment made dashed")
        << O{} << EstilosDados{{ah1, D}} << Posiciones{ah1};
    // The changes are made in the order given, so the last one stands: solid and then dotted again
    // leaves LV(4) as the file has it.
    QTest::newRow("a segment switched and back again")
        << O{} << EstilosDados{{lv4, C}, {lv4, P}} << Posiciones{};
    // Only PH(2) is a mistake: it is solid in the file and dotted in the drawing. The rest of the
    // planta is dotted in both.
    QTest::newRow("planta unloaded, not drawn") << sinPlanta << EstilosDados{} << Posiciones{ph2};
    QTest::newRow("planta unloaded, drawn right")
        << sinPlanta << EstilosDados{{ph2, C}} << Posiciones{};
    QTest::newRow("planta unloaded, drawn with one mistake")
        << sinPlanta << EstilosDados{{ph2, C}, {pv1, C}} << Posiciones{pv1};
    // AH(1) and PH(2) were not loaded and are missing; IV(5), the third solid segment, came with
    // the perspective and agrees.
    QTest::newRow("perspective only, nothing drawn")
        << O{false, false, false, false, true} << EstilosDados{} << Posiciones{ah1, ph2};
    // Drawn in a jumbled order, from IY(30) to LV(4), to show that the mistakes come by position
    // and not in the order they were made.
    QTest::newRow("a mistake in every group, all of them in file order")
        << O{} << EstilosDados{{iy30, C}, {ah1, P}, {iv5, P}, {pv1, D}, {lv4, C}}
        << Posiciones{ah1, pv1, lv4, iv5, iy30};
    // Hidden is not the same as dotted: a transparent segment where the file has a dotted one
    // counts as a mistake.
    QTest::newRow("an auxiliary line out of sight")
        << O{} << EstilosDados{{lv4, T}} << Posiciones{lv4};
}

void TstEjercicioVistas::diferencias() {
    QFETCH(EjercicioVistas::OpcionesCarga, opciones);
    QFETCH(EstilosDados, dibujo);
    QFETCH(Posiciones, errores);
    // AH(1), PH(2) and IV(5) solid, every other segment dotted.
    Segmentos::Estilos guardados{};
    guardados.fill(EstiloLinea::Punteada);
    for (const auto& [matriz, indice] :
         {std::pair(Matriz::AH, 1), std::pair(Matriz::PH, 2), std::pair(Matriz::IV, 5)})
        guardados[Segmentos::Posicion(matriz, indice)] = EstiloLinea::Continua;
    Segmentos segmentos;
    EjercicioVistas::Cargar(segmentos, guardados, opciones);
    for (const auto& [posicion, estilo] : dibujo)
        segmentos.FijarEstilo(posicion, estilo);

    const std::vector<int> halladas = EjercicioVistas::Diferencias(segmentos, guardados);
    // Compares the order as well as the positions, so Diferencias has to give them ascending, as
    // the rows list them.
    QCOMPARE(Posiciones(halladas.begin(), halladas.end()), errores);
    // The check of the written file finds the same mistakes, and is correct exactly without.
    const auto comprobacion = EjercicioVistas::Comprobar(segmentos, Lineas(guardados));
    QVERIFY(comprobacion);
    // The two ways of judging must agree: one compares styles with styles, the other reads them
    // from text lines.
    QCOMPARE(comprobacion->errores, halladas);
    QCOMPARE(comprobacion->veredicto, errores.isEmpty() ? V::Correcto : V::Incorrecto);
}

// Checks of two exercises in turn: each keeps its own count, in the order first checked, and
// the first correct check stays the one that counts however many come after it.
void TstEjercicioVistas::registroDeLaSesion() {
    RegistroSesion registro;
    QVERIFY(registro.Entradas().isEmpty());
    for (const auto& [ejercicio, correcto] :
         {std::pair{"02 Dos cubos", false}, std::pair{"01 Cubo", true},
          std::pair{"02 Dos cubos", false}, std::pair{"02 Dos cubos", true},
          std::pair{"01 Cubo", false}})
        registro.Anotar(QString::fromLatin1(ejercicio), correcto);
    using E = RegistroSesion::Entrada;
    // Each entry has the name, the number of checks and which of them was the first correct one.
    // "02 Dos cubos" fails twice and is right at its third check, giving 3 and 3. "01 Cubo" is
    // right at once, and its later failure raises the count to 2 but leaves the 1.
    QCOMPARE(registro.Entradas(), (QList<E>{{"02 Dos cubos", 3, 3}, {"01 Cubo", 2, 1}}));
    registro.Anotar("03 Columna", false);
    // A 0 in the last place means no correct check yet, which cannot be confused with a check, as
    // those count from 1.
    QCOMPARE(registro.Entradas().last(), (E{"03 Columna", 1, 0}));
}

// Runs the tests under a QCoreApplication, without a display. The .moc has to be included below
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TstEjercicioVistas)
#include "tst_ejerciciovistas.moc"
