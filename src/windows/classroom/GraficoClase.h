#pragma once

#include "models/classroom/TablaClase.h"

#include <QColor>
#include <QWidget>

class QPainter;

// The picture of the class beside its table: for each exercise a bar of the pupils shown, in
// three parts, those right at the first check, those right at a later one and those not yet.
class GraficoClase : public QWidget {
    Q_OBJECT
public:
    GraficoClase(const TablaClase& tabla, QWidget* padre);

    // The colour of each standing but SinHacer, in the picture and the table alike.
    static QColor Color(TablaClase::Estado estado);
    // Paints the picture in the rectangle, on the screen or on a sheet.
    static void Pintar(QPainter& pintor, const QRectF& donde, const TablaClase& tabla);

protected:
    void paintEvent(QPaintEvent* suceso) override;

private:
    const TablaClase& tabla_;
};
