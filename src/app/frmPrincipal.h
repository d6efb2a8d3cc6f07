#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

class QAbstractButton;
class QContextMenuEvent;

// The entries of the main menu, valued as their indexes in Command1.
enum class OpcionMenu {
    PerspectivasYVistas = 0,
    Pruebas = 1,
    Dibujar = 2,
    Salir = 3,
    DibujarPerspectivas = 4,
    Escalas = 5,
};

// An entry of the main menu: how to make its window, and whether the menu waits for it.
struct EntradaMenu {
    std::function<QWidget*()> crear;
    bool modal = false;
};

class frmPrincipal : public QWidget {
    Q_OBJECT
public:
    // Entries with no window open nothing; the student edition hides the teacher's.
    frmPrincipal(std::map<OpcionMenu, EntradaMenu> entradas, bool modoProfesor,
                 QWidget* padre = nullptr);

signals:
    // The user chose the language of the program's next start.
    void IdiomaElegido(const QString& codigo);

protected:
    // The choice of language, offered where it moves no entry of the menu: its context menu
    // (the right button, the menu key or Shift+F10), which marks the language chosen last.
    void contextMenuEvent(QContextMenuEvent* suceso) override;

private:
    void OfrecerIdiomas(QPoint sitio);
    void PrepararEdicion(bool modoProfesor);
    // A press of Command1: SALIR closes the menu; any other entry opens its window, or brings
    // forward the one it has open.
    void Elegir(OpcionMenu opcion);
    QWidget* Abierta(OpcionMenu opcion) const;

    std::array<QAbstractButton*, 6> Command1{};
    std::map<OpcionMenu, EntradaMenu> entradas_;
    std::map<OpcionMenu, QPointer<QWidget>> abiertas_;
    QString idioma_;
};
