#include "toolkit/Accesible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

namespace {

// The dynamic property that holds a result label's name.
constexpr char NombreLectura[] = "nombreLectura";

class InterfazLectura : public QAccessibleWidget {
public:
    explicit InterfazLectura(QLabel* rotulo) : QAccessibleWidget(rotulo, QAccessible::StaticText) {}

    QString text(QAccessible::Text tipo) const override {
        if (tipo != QAccessible::Name)
            return QAccessibleWidget::text(tipo);
        const QString nombre = object()->property(NombreLectura).toString();
        const QString texto = static_cast<const QLabel*>(object())->text();
        return texto.isEmpty() ? nombre : nombre + QStringLiteral(": ") + texto;
    }
};

// The dynamic properties that hold the name and the description of a list named by NombrarLista.
constexpr char ListaNombrada[] = "listaNombrada";
constexpr char DescripcionLista[] = "descripcionLista";

// A named list keeps its name when an item is chosen: on this system Qt's own interface of a
// combo box reads its current text as its name, so a pupil hears "01 Cubo" and not what the
// list is for. The text is its value, and its action opens the drop-down list.
class InterfazLista : public QAccessibleWidget {
public:
    explicit InterfazLista(QComboBox* lista) : QAccessibleWidget(lista, QAccessible::ComboBox) {}

    QString text(QAccessible::Text tipo) const override {
        return tipo == QAccessible::Value ? Lista().currentText() : QAccessibleWidget::text(tipo);
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& accion) override {
        if (accion == showMenuAction())
            Lista().showPopup();
    }

private:
    QComboBox& Lista() const { return *static_cast<QComboBox*>(object()); }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
    if (clase == u"QComboBox" && objeto->property(ListaNombrada).isValid())
        return new InterfazLista(static_cast<QComboBox*>(objeto));
    if (clase == u"Lienzo")
        return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Graphic);
    if (clase == u"QLabel" && objeto->property(NombreLectura).isValid())
        return new InterfazLectura(static_cast<QLabel*>(objeto));
    return nullptr;
}

// The text typed in a named list and its drop-down list read the list's name.
void NombrarPartes(QComboBox& lista) {
    for (QWidget* parte : std::initializer_list<QWidget*>{&lista, lista.lineEdit(),
                                                          lista.findChild<QAbstractItemView*>()})
        if (parte) {
            // Each change tells assistive technology, so only a change is made.
            const QString nombre = lista.property(ListaNombrada).toString();
            const QString descripcion = lista.property(DescripcionLista).toString();
            if (parte->accessibleName() != nombre)
                parte->setAccessibleName(nombre);
            if (parte->accessibleDescription() != descripcion)
                parte->setAccessibleDescription(descripcion);
        }
}

// Qt makes a list's drop-down list the first time it is opened or read, and puts it in a popup
// of the list; asking for it sooner would build, in every window with a list, a popup that may
// never show. So each part is named as it comes: the popup is added to the list while it is
// built, and the drop-down list to the popup once it stands whole.
class PartesDeLista : public QObject {
public:
    explicit PartesDeLista(QComboBox& lista) : QObject(&lista) {}

    bool eventFilter(QObject* objeto, QEvent* suceso) override {
        if (suceso->type() == QEvent::ChildAdded) {
            if (objeto == parent())
                static_cast<QChildEvent*>(suceso)->child()->installEventFilter(this);
            NombrarPartes(*static_cast<QComboBox*>(parent()));
        }
        return false;
    }
};

} // namespace

namespace Accesible {

void NombrarLista(QComboBox& lista, const QString& nombre, const QString& descripcion) {
    Instalar();
    lista.setProperty(ListaNombrada, nombre);
    lista.setProperty(DescripcionLista, descripcion);
    NombrarPartes(lista);
    lista.installEventFilter(new PartesDeLista(lista));
}

void NombrarLectura(QLabel& rotulo, const QString& nombre) {
    Instalar();
    // Set this before the label's interface is first requested: Qt caches the one it builds then.
    rotulo.setProperty(NombreLectura, nombre);
}

void Instalar() {
    // A static initialiser runs once, so repeated calls add no second factory.
    [[maybe_unused]] static const bool instalada = (QAccessible::installFactory(Fabrica), true);
}

void AvisarValor(QObject* objeto, const QString& valor) {
    QAccessibleValueChangeEvent suceso(objeto, valor);
    QAccessible::updateAccessibility(&suceso);
}

} // namespace Accesible
