/*
 * Checks an exercise on its way between text lines and the board: writing it out, loading it with
 * some groups left out, refusing bad content and checking the board against a file. Content comes
 * from fixture files, from LineasEjercicio or from what another board wrote, and passes to the
 * board as a list of lines. A file that fails to read becomes an empty list, so it meets the same
 * refusal as malformed content. The tests keep two things apart: the strokes on the board, closed
 * up into the first slots, and the exercise as loaded, which keeps the slots of the file.
 */
#include "LineasEjercicio.h"
#include "base/TextoFichero.h"
#include "models/views2/EjercicioVistas2.h"
#include "models/views2/TableroVistas2.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Tablero = TableroVistas2;
// Lets the options travel through QVariant, which a QTest data column and QFETCH rely on.
Q_DECLARE_METATYPE(EjercicioVistas::OpcionesCarga)

namespace {

// Default options load all four groups, as the "every option" row below shows.
const Tablero::OpcionesCarga Todas;

QString Fixture(const QString& nombre) {
    return qEnvironmentVariable("KALDOVIA_FIXTURES") + QStringLiteral("/views2/") + nombre;
}

// A file's lines as the window reads them: one that cannot be read, or is oversized, has none.
QStringList Leidas(const QString& ruta) {
    // The reason for a failed read is dropped here. The empty list is then refused for having too
    // few lines, so the caller sees Fallo::NoValido.
    return TextoFichero::LeerLineas(ruta).value_or(QStringList());
}

// Opened without QIODevice::Text, so the line ends stay as they are on disk and a comparison
// covers them too.
QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Styles of every group: AH(1) solid and AV(9) out of sight (alzado), PV(2) dashed (planta),
// LH(5) solid (perfil), IV(5) and IY(30) solid (perspective).
const QMap<int, int> EstilosDeCadaGrupo{{0, 1}, {20, 0}, {37, 2}, {52, 1}, {76, 1}, {161, 1}};

// Strokes of every group in scattered slots; the one of slot 20 has state 0, which is in use.
const QList<Registro> TrazosDeCadaGrupo{{1, 0, 1},    {3, 20, 21},        {7, 40, 41}, {9, 60, 61},
                                        {12, 15, 70}, {20, 30, 31, 3, 0}, {50, 84, 48}};

// Each QPoint is a pair of point numbers, not a position: x is where the stroke starts and y where
// it ends. Drawing is switched on and off around each pair, otherwise the next stroke would chain
// on from the last point. Call it with drawing off; it leaves it off.
void Dibujar(Tablero& t, const QList<QPoint>& trazos) {
    for (const QPoint& p : trazos) {
        t.AlternarDibujo();
        t.ClicPunto(p.x(), Todas);
        t.ClicPunto(p.y(), Todas);
        t.AlternarDibujo();
    }
}

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data supplies the rows for the one
// of the same name. Every test builds its own board, so none depends on another having run.
class TstEjercicioVistas2 : public QObject {
    Q_OBJECT
private slots:
    void escritoComoElFixture();
    void cargarFixture();
    void opcionesDeCarga_data();
    void opcionesDeCarga();
    void huecosSeCierran();
    void interpretar_data();
    void interpretar();
    void rechazadoDejaElTableroLimpio();
    void tamanoDelFichero_data();
    void tamanoDelFichero();
    void ficheroQueNoSePuedeLeer();
    void escritoCargadoYComprobado();
};

// Strokes 0-1 and 1-5 on a dotted board, byte for byte, CR LF included.
void TstEjercicioVistas2::escritoComoElFixture() {
    Tablero t;
    t.AlternarDibujo();
    for (const int k : {0, 1, 5})
        t.ClicPunto(k, Todas);
    const QStringList lineas = t.EscribirContenido();
    // 162 styles + 1 separator + 50 slots of 5 lines = 413.
    QCOMPARE(lineas.size(), 413);
    const auto fixture = TextoFichero::LeerLineas(Fixture("trazos_0-1_1-5.txt"));
    QVERIFY(fixture);
    QCOMPARE(lineas, *fixture);

    // Comparing lists of lines cannot show a wrong line end, so the file is written and compared
    // as bytes as well.
    QTemporaryDir dir;
    const QString ruta = dir.filePath("escrito.txt");
    QVERIFY(TextoFichero::EscribirLineas(ruta, lineas));
    QCOMPARE(Bytes(ruta), Bytes(Fixture("trazos_0-1_1-5.txt")));
}

void TstEjercicioVistas2::cargarFixture() {
    Tablero t;
    const QString ruta = Fixture("trazos_0-1_1-5.txt");
    QVERIFY(t.Cargar(Leidas(ruta), Todas, ruta));
    QCOMPARE(t.NumTrazos(), 2);
    QCOMPARE(t.NumTrazosEjercicio(), 2);
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:0-1 2:1-5"));
    // A drawn line holds the centres of its two points and the pen width, here the 2 read from the
    // file.
    QCOMPARE(t.Dibujo(),
             (QList<Tablero::Linea>{{Puntos::CentroPunto(0), Puntos::CentroPunto(1), 2},
                                    {Puntos::CentroPunto(1), Puntos::CentroPunto(5), 2}}));
    QCOMPARE(t.Fichero(), ruta);
}

// Of the five flags, the first stands for the views as a whole, the third for planta and the fifth
// for the perspective. A stroke goes with the group of its first point: 15-70 stays when the
// perspective is left out and goes when only the perspective is loaded. The strokes kept are
// renumbered from 1, so 15-70 moves from slot 12 to 4 without the perspective.
void TstEjercicioVistas2::opcionesDeCarga_data() {
    QTest::addColumn<EjercicioVistas::OpcionesCarga>("opciones");
    QTest::addColumn<QString>("grupos"); // segment groups loaded: A, P, L, I
    QTest::addColumn<QString>("tomados");
    const QString todos = QStringLiteral("1:0-1 2:20-21 3:40-41 4:60-61 5:15-70 6:30-31 7:84-48");
    QTest::newRow("every option") << EjercicioVistas::OpcionesCarga{} << "APLI" << todos;
    QTest::newRow("no perspective")
        << EjercicioVistas::OpcionesCarga{true, true, true, true, false} << "APL"
        << "1:0-1 2:20-21 3:40-41 4:15-70 5:30-31";
    QTest::newRow("no planta") << EjercicioVistas::OpcionesCarga{true, true, false, true, true}
                               << "ALI"
                               << "1:0-1 2:40-41 3:60-61 4:15-70 5:84-48";
    // "Cargar vistas" off, the three boxes checked again: no view styles, every stroke.
    QTest::newRow("views off, their boxes on")
        << EjercicioVistas::OpcionesCarga{false, true, true, true, true} << "I" << todos;
    // Unlike the row above, the view strokes go too, because here their own boxes are off.
    QTest::newRow("views off with their boxes")
        << EjercicioVistas::OpcionesCarga{false, false, false, false, true} << "I"
        << "1:60-61 2:84-48";
    QTest::newRow("nothing") << EjercicioVistas::OpcionesCarga{false, false, false, false, false}
                             << ""
                             << "";
}

// Every record in use is counted, also those of groups left out.
void TstEjercicioVistas2::opcionesDeCarga() {
    QFETCH(EjercicioVistas::OpcionesCarga, opciones);
    QFETCH(QString, grupos);
    QFETCH(QString, tomados);
    Tablero t;
    QVERIFY(t.Cargar(LineasEjercicio(EstilosDeCadaGrupo, TrazosDeCadaGrupo), opciones, "e.txt"));
    // Places run in file order: 24 segments for each view, then 90 for the perspective from 72 on.
    // A segment of a group left out must stay dotted, style 3: place 37 holds a 2 in the file but
    // reads 3 under "no planta".
    for (auto [p, estilo] : EstilosDeCadaGrupo.asKeyValueRange()) {
        const QChar grupo = p < 24 ? u'A' : p < 48 ? u'P' : p < 72 ? u'L' : u'I';
        QCOMPARE(int(t.segmentos().Todos()[p].estilo), grupos.contains(grupo) ? estilo : 3);
    }
    QCOMPARE(TrazosUsados(t.Trazos()), tomados);
    const int usados = t.Trazos().Usados();
    QCOMPARE(t.NumTrazos(), usados);
    QCOMPARE(t.NumTrazosEjercicio(), 7);
    QCOMPARE(t.Dibujo().size(), usados);
    // Taken over as read: the stroke of state 0 keeps its pen of 3 pixels.
    for (int s = 1; s <= usados; ++s)
        QCOMPARE(t.Dibujo()[s - 1].grosor, int(t.Trazos()(s).Grosor));
    // The exercise kept for the check is not closed up: 30-31 is still in slot 20, although on the
    // board it sits in slot 6 or lower.
    QCOMPARE(t.TrazosEjercicio()(20), (Trazo{30, 31, 3, 0}));
}

// Slots 1, 3 and 7 land in 1, 2 and 3, are saved there, and "Deshacer" removes none of them.
void TstEjercicioVistas2::huecosSeCierran() {
    Tablero t;
    QVERIFY(t.Cargar(LineasEjercicio({}, {{1, 0, 1}, {3, 2, 3}, {7, 4, 5}}), Todas, "e.txt"));
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:0-1 2:2-3 3:4-5"));
    QCOMPARE(t.EscribirContenido(), LineasEjercicio({}, {{1, 0, 1}, {2, 2, 3}, {3, 4, 5}}));
    // Opens and closes a drawing turn with no stroke in it, so the undo that follows has nothing
    // of its own to take back and must not reach the loaded strokes.
    t.AlternarDibujo();
    t.AlternarDibujo();
    t.Deshacer(Todas);
    QCOMPARE(TrazosUsados(t.Trazos()), QStringLiteral("1:0-1 2:2-3 3:4-5"));
}

void TstEjercicioVistas2::interpretar_data() {
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<bool>("valido");
    // Slot 1 holds 0-1, slot 2 is free. Lines counted from 0: slot s starts at 163 + 5 (s - 1)
    // with its number, then Grosor, Punto1, Punto2, Estado.
    const QStringList buenas = LineasEjercicio({}, {{1, 0, 1}});
    // Works on a copy, so each row differs from the good content in exactly one line.
    auto con = [&](int linea, const QString& texto) {
        QStringList l = buenas;
        l[linea] = texto;
        return l;
    };
    QTest::newRow("413 lines") << buenas << true;
    QTest::newRow("412 lines") << buenas.mid(0, 412) << false;
    QTest::newRow("no lines") << QStringList() << false;
    QTest::newRow("a word among the styles") << con(10, "uno") << false;
    // The styles in use run from 0 to 3, so 4 is the first one past the range.
    QTest::newRow("style 4") << con(100, "4") << false;
    QTest::newRow("an empty stroke field") << con(165, "") << false;
    QTest::newRow("a word in a stroke field") << con(164, "dos") << false;
    QTest::newRow("a fraction") << con(166, "1.0") << false;
    QTest::newRow("a blank before") << con(165, " 0") << false;
    QTest::newRow("a plus sign") << con(167, "+1") << false;
    QTest::newRow("a number after the digits") << con(166, "1 5") << false;
    // Fields must fit a signed 16-bit number, whose highest value is 32767.
    QTest::newRow("beyond 16 bits") << con(167, "40000") << false;
    QTest::newRow("a word in a free slot") << con(169, "x") << false;
    // Points are numbered 0 to 84, so 85 is the first one outside.
    QTest::newRow("a first point past the marks") << con(165, "85") << false;
    QTest::newRow("a used slot without a first point") << con(165, "-1") << false;
    QTest::newRow("a used slot without a second point") << con(166, "-1") << false;
    QTest::newRow("a pen of 0 pixels") << con(164, "0") << false;
    QTest::newRow("a pen past the widest") << con(164, "17") << false;
    QTest::newRow("the widest pen") << con(164, "16") << true;
    QTest::newRow("state 0") << con(167, "0") << true;
    QTest::newRow("the lowest 16-bit state") << con(167, "-32768") << true;
    QTest::newRow("the points of a free slot are not looked at") << con(170, "99") << true;
    QTest::newRow("slot numbers are not looked at") << con(163, "siete") << true;
    QTest::newRow("the separator is not looked at") << con(162, "*") << true;
    QTest::newRow("lines after the last slot") << (buenas + QStringList{"x", ""}) << true;
}

void TstEjercicioVistas2::interpretar() {
    QFETCH(QStringList, lineas);
    QFETCH(bool, valido);
    QCOMPARE(EjercicioVistas2::Interpretar(lineas).has_value(), valido);
}

// One message; the board is cleared and the exercise loaded before stays for the check.
void TstEjercicioVistas2::rechazadoDejaElTableroLimpio() {
    Tablero t;
    // Leaves three kinds of content on the board before the bad load: a loaded style and stroke, a
    // stroke drawn by hand and a clicked segment. All of them have to be gone afterwards.
    QVERIFY(t.Cargar(LineasEjercicio({{5, 1}}, {{4, 10, 11}}), Todas, "antes.txt"));
    const ListaTrazos antes = t.TrazosEjercicio();
    Dibujar(t, {{20, 21}});
    t.PulsarSuperficie({1140, 1200}, Qt::LeftButton);
    t.ClicSuperficie();

    QStringList mala = LineasEjercicio({{7, 1}}, {{1, 30, 31}});
    // The last line, the Estado of slot 50: 163 + 5 * 49 + 4 = 412. All that comes before it is
    // valid, so a loader that applied lines as it read them would leave style 1 at place 7 or
    // stroke 30-31 behind.
    mala[412] = QStringLiteral("uno");
    const Resultado<> cargado = t.Cargar(mala, Todas, "mala.txt");
    QVERIFY(!cargado);
    QCOMPARE(cargado.fallo(), Fallo::NoValido);
    QCOMPARE(t.Trazos(), ListaTrazos());
    QCOMPARE(t.NumTrazos(), 0);
    QVERIFY(t.Dibujo().isEmpty());
    QCOMPARE(t.segmentos().EstilosActuales(), Segmentos().EstilosActuales());
    QCOMPARE(t.Fichero(), QString());
    // The exercise is still that of antes.txt, with its one stroke, although the board no longer
    // names a file.
    QCOMPARE(t.TrazosEjercicio(), antes);
    QCOMPARE(t.NumTrazosEjercicio(), 1);
}

void TstEjercicioVistas2::tamanoDelFichero_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("valido");
    QTest::newRow("at the limit") << qint64(64 * 1024) << true;
    QTest::newRow("one byte over") << qint64(64 * 1024 + 1) << false;
}

// An exercise followed by one long line that makes the file the given size.
void TstEjercicioVistas2::tamanoDelFichero() {
    QFETCH(qint64, bytes);
    QFETCH(bool, valido);
    const QStringList ejercicio = LineasEjercicio({}, {{1, 0, 1}});
    // The 2 is the CR LF that ends the added line. The filler is plain ASCII, one byte per
    // character, so the file comes out at exactly the size asked for.
    const qint64 relleno = bytes - TextoFichero::Componer(ejercicio).size() - 2;
    QTemporaryDir dir;
    const QString ruta = dir.filePath("grande.txt");
    QVERIFY(TextoFichero::EscribirLineas(ruta, ejercicio + QStringList{QString(relleno, u'x')}));
    QCOMPARE(QFileInfo(ruta).size(), bytes);

    Tablero t;
    QCOMPARE(bool(t.Cargar(Leidas(ruta), Todas, ruta)), valido);
    QCOMPARE(t.NumTrazosEjercicio(), valido ? 1 : 0);
    // The check reads the file again and meets the same limit. Within it, the board has just been
    // loaded from that file, so the verdict is correct; the long line after the last slot plays no
    // part.
    const Resultado<Tablero::Comprobacion> comprobacion = t.Comprobar(Leidas(ruta));
    QCOMPARE(bool(comprobacion), valido);
    if (valido)
        QCOMPARE(*comprobacion, Tablero::Comprobacion::Correcto);
}

void TstEjercicioVistas2::ficheroQueNoSePuedeLeer() {
    QTemporaryDir dir;
    Tablero t;
    const Resultado<> cargado =
        t.Cargar(Leidas(dir.filePath("no-existe.txt")), Todas, dir.filePath("no-existe.txt"));
    QVERIFY(!cargado);
    QCOMPARE(cargado.fallo(), Fallo::NoValido);
    // The path of a directory exists but cannot be read as a file. The check must then report a
    // failure, not a verdict on the drawing.
    const Resultado<Tablero::Comprobacion> comprobacion = t.Comprobar(Leidas(dir.path()));
    QVERIFY(!comprobacion);
    QCOMPARE(comprobacion.fallo(), Fallo::NoValido);
}

// What the window writes loads back whole and checks correct at once.
void TstEjercicioVistas2::escritoCargadoYComprobado() {
    Tablero dibujo;
    Dibujar(dibujo, {{0, 1}, {1, 5}, {20, 33}, {60, 60}, {84, 48}});
    // AH(1) solid, then dashed with AV(1) solid at their shared corner; IX(1) solid.
    for (const QPointF p : {QPointF(1140, 1200), QPointF(940, 1300), QPointF(8040, 3060)}) {
        // The press carries the position and the button, while the click takes neither, so the
        // press has to come first.
        dibujo.PulsarSuperficie(p, Qt::LeftButton);
        dibujo.ClicSuperficie();
    }
    QTemporaryDir dir;
    const QString ruta = dir.filePath("pieza.txt");
    QVERIFY(TextoFichero::EscribirLineas(ruta, dibujo.EscribirContenido()));

    Tablero t;
    QVERIFY(t.Cargar(Leidas(ruta), Todas, ruta));
    QCOMPARE(t.segmentos().EstilosActuales(), dibujo.segmentos().EstilosActuales());
    // Makes sure a clicked style really reached the file; two boards left dotted would pass the
    // comparison above as well.
    QCOMPARE(t.segmentos().Elemento(Matriz::AH, 1).estilo, EstiloLinea::Discontinua);
    QCOMPARE(t.Trazos(), dibujo.Trazos());
    QCOMPARE(t.EscribirContenido(), dibujo.EscribirContenido());
    QCOMPARE(t.Comprobar(Leidas(ruta)), Tablero::Comprobacion::Correcto);
    // The board keeps the verdict of its last check, so this has to follow the call to Comprobar.
    QCOMPARE(t.veredicto(), EjercicioVistas::Veredicto::Correcto);
}

// Runs on a QCoreApplication, so no display is needed. The .moc file is included because the
// Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TstEjercicioVistas2)
#include "tst_ejerciciovistas2.moc"
