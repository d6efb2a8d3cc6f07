#pragma once

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;

// The designed widths were made for a narrower type than most systems use: the type, smaller by
// half points down to 6, until every text fits the width in pixels.
QFont LetraQueCabe(QFont letra, int ancho, const QStringList& textos);

// Controls made at their designed place.
QPushButton* Boton(const QString& texto, QWidget* padre, const QRect& lugar);
// A check box whose caption is set smaller until it fits the designed width (LetraQueCabe).
QCheckBox* Casilla(const QString& texto, QWidget* padre, const QRect& lugar, bool marcada);
// Sets the caption of a check box or an option smaller until it fits the room its box leaves.
void LetraQueCabeAlLado(QAbstractButton& casilla);
// A label of plain text in type of the given size.
QLabel* Rotulo(QWidget* padre, const QRect& lugar, double puntos,
               Qt::Alignment alineacion = Qt::AlignLeft);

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
