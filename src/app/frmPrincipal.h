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
    ResultadosClase = 6,
};

// An entry of the main menu: its caption and what its window is for (in frmPrincipal's context
// of translation), where its button stands (the column of entries unless told), whether the student
// edition offers it, how to make its window (an entry without one opens nothing) and whether the
// menu waits for it.
struct EntradaMenu {
    const char* texto = nullptr;
    const char* descripcion = nullptr;
    int arriba = 0; // twips from the top of the menu
    int izquierda = 7200;
    int ancho = 4095;
    int alto = 735;
    bool soloProfesor = false;
    std::function<QWidget*()> crear;
    bool modal = false;
};

class frmPrincipal : public QWidget {
    Q_OBJECT
public:
    // A button for each entry, and SALIR; the student edition hides the teacher's.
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
    // A press of Command1: SALIR closes the menu; any other entry opens its window, or brings
    // forward the one it has open.
    void Elegir(OpcionMenu opcion);
    QWidget* Abierta(OpcionMenu opcion) const;

    std::array<QAbstractButton*, 7> btnEntradas{};
    std::map<OpcionMenu, EntradaMenu> entradas_;
    std::map<OpcionMenu, QPointer<QWidget>> abiertas_;
    QString idioma_;
};
