#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

class QAbstractButton;
class QLabel;

// An entry of the main menu: how to make its window, and whether the menu waits for it.
struct EntradaMenu {
    std::function<QWidget*()> crear;
    bool modal = false;
};

class frmPrincipal : public QWidget {
    Q_OBJECT
public:
    // Indexes of Command1 with no entry open nothing; the student edition hides the teacher's.
    frmPrincipal(std::map<int, EntradaMenu> entradas, bool modoProfesor, QWidget* padre = nullptr);

    std::array<QAbstractButton*, 6> Command1{};
    QLabel* Image2 = nullptr;
    std::array<QLabel*, 7> Label1{};

    void Command1_Click(int indice);
    // The open window of an entry, if any.
    QWidget* Abierta(int indice) const;

private:
    void Form_Load(bool modoProfesor);

    std::map<int, EntradaMenu> entradas_;
    std::map<int, QPointer<QWidget>> abiertas_;
};
