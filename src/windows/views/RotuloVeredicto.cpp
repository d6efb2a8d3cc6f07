/*
 * Shows the verdict of a check as a label, replacing both its text and its background at each
 * call, so that nothing of the verdict before remains.
 */
#include "windows/views/RotuloVeredicto.h"

#include "toolkit/Controles.h"

RotuloVeredicto::RotuloVeredicto(QWidget* ventana, const QRect& lugar) : QLabel(ventana) {
    Rotular(*this, lugar, 18, Qt::AlignCenter);
    setObjectName(QStringLiteral("lblResultado"));
    // A plain label does not fill its background by itself; without this the colour set in Mostrar
    // would not be seen.
    setAutoFillBackground(true);
}

void RotuloVeredicto::Mostrar(EjercicioVistas::Veredicto veredicto) {
    using V = EjercicioVistas::Veredicto;
    QString texto;
    // Taken from the parent because the label's own colour may still be that of the last verdict.
    QColor fondo = parentWidget()->palette().color(QPalette::Window);
    switch (veredicto) {
    case V::Ninguno:
        break;
    case V::Correcto:
        texto = tr("EJERCICIO CORRECTO");
        fondo = QColor(0, 255, 0);
        break;
    case V::Incorrecto:
        texto = tr("EJERCICIO INCORRECTO");
        fondo = QColor(255, 0, 0);
        break;
    case V::Incorrecto2:
        texto = tr("EJERCICIO INCORRECTO 2");
        fondo = QColor(255, 0, 0);
        break;
    }
    setText(texto);
    QPalette colores = palette();
    colores.setColor(QPalette::Window, fondo);
    setPalette(colores);
}
