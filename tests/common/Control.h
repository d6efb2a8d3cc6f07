#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A control of a window, found as a user finds it: by its name, which is the designed name of the
// control ("btnCargar", "Command1(4)" for an element of a control array). A name the window does
// not have stops the test program at once with the name, as no assertion could go on without it.
template <typename T> T& Control(const QObject& ventana, const QString& nombre) {
    T* control = ventana.findChild<T*>(nombre);
    if (!control)
        qFatal("%s has no control %s of that kind", qPrintable(ventana.objectName()),
               qPrintable(nombre));
    return *control;
}
