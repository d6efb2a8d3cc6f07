#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;

// The least type a caption is set in, in points of a window at its designed size, and that of
// the control's window, smaller in a window shown smaller (Escala).
inline constexpr qreal LetraMinima = 6;
qreal LetraMinimaEn(const QWidget& control);

// The designed widths were made for a narrower type than most systems use: the type, smaller by
// half points down to `minimo`, until every text fits the width in pixels and, where it is
// given, `tambien` holds for the type. `medido` is the widest text's advance in `letra`, to the
// fraction of a pixel (QFontMetricsF), when the caller has it.
QFont LetraQueCabe(QFont letra, int ancho, const QStringList& textos, qreal minimo = LetraMinima,
                   const std::function<bool(const QFont&)>& tambien = {}, qreal medido = -1);

// Controls made at their designed place.
QPushButton* Boton(const QString& texto, QWidget* padre, const QRect& lugar);
// A check box whose caption is set smaller until it fits the designed width (LetraQueCabe).
QCheckBox* Casilla(const QString& texto, QWidget* padre, const QRect& lugar, bool marcada);
// Sets the caption of a check box or an option smaller until it fits the room its box leaves,
// down to the least type at its window's factor.
void LetraQueCabeAlLado(QAbstractButton& casilla);
// Sets a push button's caption smaller until it fits the room the style leaves inside its bevel,
// down to the least type at its window's factor.
// Given `textos`, every one of them fits, for a button whose caption changes.
void LetraQueCabeEnBoton(QPushButton& boton, const QStringList& textos = {});
// A note of 8 points that wraps within its place.
QLabel* Nota(const QString& texto, QWidget* padre, const QRect& lugar,
             Qt::Alignment alineacion = Qt::AlignLeft);
// A label of plain text in type of the given size; Rotular sets up one made elsewhere alike.
QLabel* Rotulo(QWidget* padre, const QRect& lugar, double puntos,
               Qt::Alignment alineacion = Qt::AlignLeft);
void Rotular(QLabel& rotulo, const QRect& lugar, double puntos, Qt::Alignment alineacion);

// Small stand-ins for the drawn controls of the designed windows: a separator line and a
// rectangle outline. Neither takes the mouse: presses and clicks reach whatever lies beneath.

class LineaControl : public QWidget {
    Q_OBJECT
public:
    // End points in twips, in the parent's client coordinates.
    LineaControl(QWidget* padre, QPointF desde, QPointF hasta);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Whether it rises from its left end to its right end.
    bool subiendo_ = false;
};

class RectanguloControl : public QWidget {
    Q_OBJECT
public:
    RectanguloControl(QWidget* padre, const QRect& lugar);

protected:
    void paintEvent(QPaintEvent*) override;
};
