#pragma once

#include "models/views/EjercicioVistas.h"

#include <QLabel>

// lblResultado of the views windows, at its place in the window: the verdict of the last check,
// empty on the window's colour, correct on green, incorrect on red.
class RotuloVeredicto : public QLabel {
    Q_OBJECT
public:
    RotuloVeredicto(QWidget* ventana, const QRect& lugar);

    void Mostrar(EjercicioVistas::Veredicto veredicto);
};
