#include "base/Idioma.h"
#include "base/TextoFichero.h"
#include "common/TraductorPrueba.h"
#include "generar_vistas/LaminaVistas.h"
#include "generar_vistas/Solidos.h"
#include "models/perspectives/Figuras.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(Solidos::Proyeccion)

namespace {

// Lines one pixel wide, black on white.
QImage Trazado(const std::vector<QLineF>& lineas, QPointF origen) {
    QImage imagen(640, 640, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setPen(QPen(Qt::black, 1));
    for (const QLineF& l : lineas)
        pintor.drawLine(l.translated(origen));
    return imagen;
}

// Dark pixels of `a` with no dark pixel of `b` within `radio` pixels.
int Sobrantes(const QImage& a, const QImage& b, int radio) {
    int sobrantes = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (qGray(a.pixel(x, y)) > 128)
                continue;
            bool cerca = false;
            for (int dy = -radio; dy <= radio && !cerca; ++dy)
                for (int dx = -radio; dx <= radio && !cerca; ++dx)
                    cerca = b.valid(x + dx, y + dy) && qGray(b.pixel(x + dx, y + dy)) <= 128;
            sobrantes += cerca ? 0 : 1;
        }
    return sobrantes;
}

} // namespace

class TstSolidos : public QObject {
    Q_OBJECT
private slots:
    void comoElGuion();
    void vistas_data();
    void vistas();
    void imagenesDelPrograma();
    void rotulosTraducidos();
};

// Each solid, drawn in the animation's oblique perspective with only its visible edges, gives
// the figure of the script, to the pixels that the script rounds.
void TstSolidos::comoElGuion() {
    for (int n = 1; n <= Figuras::Cantidad; ++n) {
        const Figuras::Figura& figura = Figuras::De(n);
        std::map<int, QPointF> puntos;
        for (const Figuras::Punto& p : figura.puntos)
            puntos[p.etiqueta] = QPointF(p.dx, p.dy);
        std::vector<QLineF> guion;
        for (const Figuras::Trazo& t : figura.trazos)
            guion.emplace_back(puntos.at(t.desde), puntos.at(t.hasta));

        const Solidos::Solido& solido = Solidos::DeFigura(n);
        const double k = std::sqrt(2.0) / 3;
        const Solidos::Proyeccion oblicua =
            n <= 2 ? Solidos::Oblicua(0.5, 0.3) : Solidos::Oblicua(k, k);
        // The script's P1 is the upper left corner of the front face.
        double alto = 0;
        for (const Solidos::Tramo& tramo : solido)
            for (const QPointF& v : tramo.seccion)
                alto = std::max(alto, v.y());
        std::vector<QLineF> visibles;
        for (const Solidos::Trazo& t : Solidos::Vista(solido, oblicua)) {
            if (!t.oculta)
                visibles.push_back(t.linea.translated(0, alto));
        }
        const QImage deGuion = Trazado(guion, {160, 320});
        const QImage deSolido = Trazado(visibles, {160, 320});
        const QByteArray figuraN = "figura " + QByteArray::number(n);
        QVERIFY2(Sobrantes(deGuion, deSolido, 3) == 0, figuraN + ": the script draws more");
        QVERIFY2(Sobrantes(deSolido, deGuion, 3) == 0, figuraN + ": the solid shows more");
    }
}

void TstSolidos::vistas_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<Solidos::Proyeccion>("vista");
    QTest::addColumn<QLineF>("linea");
    QTest::addColumn<QString>("como");
    using Solidos::Alzado, Solidos::Planta, Solidos::Perfil;
    // Alzado (x, -z); planta (x, -depth), front at the bottom; perfil (-depth, -z), front on
    // the right.
    QTest::newRow("1 alzado bevel") << 1 << Alzado << QLineF(40, -200, 200, -40) << "visible";
    QTest::newRow("1 planta bevel") << 1 << Planta << QLineF(40, -200, 40, 0) << "visible";
    QTest::newRow("1 perfil bevel behind") << 1 << Perfil << QLineF(-200, -40, 0, -40) << "oculta";
    QTest::newRow("3 perfil steps behind")
        << 3 << Perfil << QLineF(-200, -150, 0, -150) << "oculta";
    QTest::newRow("5 perfil rib behind")
        << 5 << Perfil << QLineF(-100, -150, -100, -40) << "oculta";
    QTest::newRow("5 alzado rib") << 5 << Alzado << QLineF(150, -150, 150, -40) << "visible";
    QTest::newRow("7 planta tops meet") << 7 << Planta << QLineF(1, -200, 119, -200) << "ninguna";
    QTest::newRow("7 planta wall") << 7 << Planta << QLineF(-40, -200, 0, -200) << "visible";
    QTest::newRow("7 perfil base") << 7 << Perfil << QLineF(-200, -40, 0, -40) << "visible";
    QTest::newRow("9 perfil plate behind")
        << 9 << Perfil << QLineF(-160, -200, -160, -40) << "oculta";
    QTest::newRow("10 planta slope foot") << 10 << Planta << QLineF(40, -80, 200, -80) << "visible";
    QTest::newRow("11 planta column") << 11 << Planta << QLineF(120, -200, 120, -120) << "visible";
    QTest::newRow("11 perfil column behind")
        << 11 << Perfil << QLineF(-120, -300, -120, -60) << "oculta";
    QTest::newRow("11 perfil base behind") << 11 << Perfil << QLineF(-200, -60, 0, -60) << "oculta";
}

// Known lines of the views: visible, hidden, or not there at all.
void TstSolidos::vistas() {
    QFETCH(int, n);
    QFETCH(Solidos::Proyeccion, vista);
    QFETCH(QLineF, linea);
    QFETCH(QString, como);
    const auto cubre = [&linea](const QLineF& t) {
        const auto sobre = [&t](QPointF p) {
            const QPointF d = t.p2() - t.p1();
            const double a = QPointF::dotProduct(p - t.p1(), d) / QPointF::dotProduct(d, d);
            return a > -1e-3 && a < 1 + 1e-3 && QLineF(p, t.pointAt(a)).length() < 1e-3;
        };
        return sobre(linea.p1()) && sobre(linea.p2());
    };
    QString hallada = QStringLiteral("ninguna");
    for (const Solidos::Trazo& t : Solidos::Vista(Solidos::DeFigura(n), vista))
        if (cubre(t.linea))
            hallada = t.oculta ? QStringLiteral("oculta") : QStringLiteral("visible");
    QCOMPARE(hallada, como);
}

// The build draws every picture the animations window shows, at the size of its picture box and
// within the size the window reads, in Spanish and in the subfolder of each translation.
void TstSolidos::imagenesDelPrograma() {
    for (const QString& idioma : Idioma::Codigos) {
        const QString carpeta = QStringLiteral(KALDOVIA_IMAGENES "/") +
                                (idioma == Idioma::Espanol ? QString() : idioma + u'/');
        for (int n = 1; n <= Figuras::Cantidad; ++n) {
            const QString ruta = carpeta + Figuras::FicheroVistas(n);
            const auto bytes = TextoFichero::LeerBytes(ruta, Figuras::LimiteVistas);
            QVERIFY2(bytes, qPrintable(ruta));
            const QImage imagen = QImage::fromData(*bytes);
            QCOMPARE(imagen.size(), Figuras::CajaVistas().size());
            QVERIFY(imagen.pixelColor(0, 0).lightness() > 240);
        }
    }
}

// The labels of the views are drawn in the language of the translation installed, and only
// they: the drawing above them is the same.
void TstSolidos::rotulosTraducidos() {
    const QSize tamano = Figuras::CajaVistas().size();
    const QImage espanol = LaminaVistas(Solidos::DeFigura(1), tamano);
    QImage traducida;
    {
        const TraductorPrueba traductor;
        traducida = LaminaVistas(Solidos::DeFigura(1), tamano);
    }
    QVERIFY(traducida != espanol);
    QCOMPARE(LaminaVistas(Solidos::DeFigura(1), tamano), espanol);
    // Nothing changes above the first label, the one under the alzado.
    int primeraDistinta = 0;
    while (primeraDistinta < tamano.height() &&
           espanol.copy(0, primeraDistinta, tamano.width(), 1) ==
               traducida.copy(0, primeraDistinta, tamano.width(), 1))
        ++primeraDistinta;
    QVERIFY(primeraDistinta > tamano.height() / 4);
}

QTEST_MAIN(TstSolidos)
#include "tst_solidos.moc"
