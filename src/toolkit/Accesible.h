#pragma once

#include <QAccessible>
#include <QString>

class QComboBox;
class QLabel;

// What assistive technology reads of the controls whose name Qt does not take from a caption.
// A button or box keeps its caption as its name; a window gives other controls their names
// with setAccessibleName, in its language, and says what a control does, where that helps,
// with setAccessibleDescription.
namespace Accesible {

// A list reads `nombre` on the box, on the text typed in it when it is editable and on its
// drop-down list, so that each part a screen reader reaches is named alike.
void NombrarLista(QComboBox& lista, const QString& nombre, const QString& descripcion);

// A label that shows a result reads "nombre: text", or `nombre` alone while it shows nothing;
// a change of its text is announced as a change of its name, as for any label.
void NombrarLectura(QLabel& rotulo, const QString& nombre);

// The interfaces of the toolkit's own widgets: a Lienzo is read as a picture and a result
// label as above. Installed once, by the first widget that needs them.
void Instalar();

// Gives every widget of class W the accessible interface I, made from a W*, for as long as the
// program runs; later calls do nothing.
template <typename W, typename I> void Registrar() {
    static const bool registrada = [] {
        QAccessible::installFactory(
            [](const QString& clase, QObject* objeto) -> QAccessibleInterface* {
                if (clase != QLatin1String(W::staticMetaObject.className()))
                    return nullptr;
                W* widget = qobject_cast<W*>(objeto);
                return widget ? new I(widget) : nullptr;
            });
        return true;
    }();
    static_cast<void>(registrada);
}

// Tells assistive technology that what it reads as the value of `objeto` is now `valor`.
void AvisarValor(QObject* objeto, const QString& valor);

} // namespace Accesible
