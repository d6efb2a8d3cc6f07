/*
 * Checks that LetraQueCabe picks the same font size as a plain step-by-step search over many
 * widths, and that a checkbox made by Casilla keeps its given rectangle and shrinks its font to
 * suit it.
 */
#include "toolkit/Controles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QTest>

class TstControles : public QObject {
    Q_OBJECT
private slots:
    void letraQueCabe_data();
    void letraQueCabe();
    void casillaCabe();
};

namespace {

// Half a point at a time from the full size: what the quick search must end with.
qreal PasoAPaso(QFont letra, int ancho, const QStringList& textos) {
    // Captures the font by reference, so each call measures the size the loop has just set.
    const auto cabe = [&] {
        return std::ranges::all_of(textos, [&](const QString& t) {
            return QFontMetrics(letra).horizontalAdvance(t) <= ancho;
        });
    };
    // The limit is tested before the step, so the result can end below 6: from 9 it stops at 6,
    // but from 8.25 it passes 6.25 and stops at 5.75.
    while (!cabe() && letra.pointSizeF() > 6)
        letra.setPointSizeF(letra.pointSizeF() - 0.5);
    return letra.pointSizeF();
}

} // namespace

void TstControles::letraQueCabe_data() {
    QTest::addColumn<qreal>("puntos");
    QTest::addColumn<QStringList>("textos");
    const QStringList botones = {"Dibujar", "Anular Dibujar", "Borrar", "Anular Borrar"};
    const QStringList casilla = {u"Ocultar líneas auxiliares"_qs};
    for (const qreal puntos : {9.0, 8.25, 12.0, 18.0})
        for (const auto& [nombre, textos] : {std::pair{"botones", botones}, {"casilla", casilla}})
            QTest::addRow("%s a %.2f", nombre, puntos) << puntos << textos;
}

// Every width from nothing to more than enough gives the size of the half-point steps.
void TstControles::letraQueCabe() {
    QFETCH(qreal, puntos);
    QFETCH(QStringList, textos);
    QFont letra = QApplication::font();
    letra.setPointSizeF(puntos);
    for (int ancho = 0; ancho <= 260; ancho += 3)
        QCOMPARE(LetraQueCabe(letra, ancho, textos).pointSizeF(), PasoAPaso(letra, ancho, textos));
}

void TstControles::casillaCabe() {
    QWidget padre;
    const QRect lugar(0, 0, 90, 17);
    QCheckBox* casilla = Casilla(u"Ocultar líneas auxiliares"_qs, &padre, lugar, true);
    QVERIFY(casilla->isChecked());
    QCOMPARE(casilla->geometry(), lugar);
    // The text may still be too wide once the font is down at the smallest size, so either outcome
    // is accepted.
    QVERIFY(casilla->sizeHint().width() <= lugar.width() || casilla->font().pointSizeF() <= 6);
    QVERIFY(casilla->font().pointSizeF() < QApplication::font().pointSizeF());
}

// Fonts and widgets need a QApplication, which this macro creates.
QTEST_MAIN(TstControles)
#include "tst_controles.moc"
