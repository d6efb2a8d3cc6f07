#pragma once

#include "base/Twips.h"
#include "common/Control.h"
#include "common/DialogosGuion.h"
#include "models/views/Segmentos.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// What the tests of the two views windows do alike: a fresh base folder holding the window's
// exercise folder, the window opened over it with scripted dialogs, and the user's actions on
// it (clicks at twips, a name typed into the list, a button pressed) and what the verdict
// label shows. A test class derives from QObject and this, and fills the folder in its init().
template <typename Ventana> class PruebaVistas {
protected:
    // `carpeta` is the window's exercise folder under the base folder, "isometrico" say.
    explicit PruebaVistas(QString carpeta) : carpeta_(std::move(carpeta)) {}

    // A fresh base folder with the empty exercise folder, and dialogs that have seen nothing.
    void PrepararCarpeta() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(dir_->path()).mkdir(carpeta_));
        dialogos_ = DialogosGuion();
    }
    void Cerrar() {
        w_.reset();
        dir_.reset();
    }
    QString Carpeta() const { return dir_->path() + u'/' + carpeta_ + u'/'; }

    // The window over the fresh base folder, or over another one, shown on the screen.
    void Abrir(bool profesor, const QString& base = {}) {
        w_ = std::make_unique<Ventana>(dialogos_, profesor,
                                       base.isEmpty() ? dir_->path() + u'/' : base);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }

    // A press and release at a twips point of the client area, routed as the system would.
    void Clic(QPointF twips, Qt::MouseButton boton = Qt::LeftButton) {
        QTest::mouseClick(w_->windowHandle(), boton, {}, Twips::Punto(twips.x(), twips.y()));
    }
    // A click in the middle of a segment.
    void ClicEn(Matriz matriz, int indice, Qt::MouseButton boton = Qt::LeftButton) {
        Clic(Medio(matriz, indice), boton);
    }
    QPointF Medio(Matriz matriz, int indice) const {
        const Segmento& s = w_->segmentos().Elemento(matriz, indice);
        return (s.desde + s.hasta) / 2;
    }
    EstiloLinea Estilo(Matriz matriz, int indice) const {
        return w_->segmentos().Elemento(matriz, indice).estilo;
    }

    // The name typed into the list's text, as before "Cargar" or "Comprobar".
    void Elegir(const QString& nombre) { Control<QComboBox>(*w_, "cboPieza").setEditText(nombre); }
    // A click on a button the user can see.
    void Pulsar(const QString& nombre) {
        QPushButton& boton = Control<QPushButton>(*w_, nombre);
        QVERIFY2(boton.isVisible(), qPrintable(nombre));
        QTest::mouseClick(&boton, Qt::LeftButton);
    }

    // A control at its designed place, with its designed caption when it is a button or a box.
    struct Lugar {
        QWidget* control;
        QRect lugar;
        QString texto;
    };
    static void ComprobarLugares(const QList<Lugar>& lugares) {
        for (const Lugar& l : lugares) {
            QCOMPARE(l.control->geometry(), l.lugar);
            if (auto* boton = qobject_cast<QAbstractButton*>(l.control))
                QCOMPARE(boton->text(), l.texto);
        }
    }

    // The frame both windows share, as a window opens: its caption, size and boxes, the
    // outline, the box of the mistakes and the command column at their places, the verdict and
    // the file label empty in their designed type, the list holding the catalogue's `entradas`
    // names.
    void ComprobarMarcoAlAbrir(const QString& titulo, int entradas) {
        QCOMPARE(w_->windowTitle(), titulo);
        QCOMPARE(w_->size(), Twips::Tamano(12870, 8805));
        QVERIFY(!(w_->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w_->windowFlags() & Qt::WindowMaximizeButtonHint));
        ComprobarLugares({
            {&Control<QWidget>(*w_, "Shape1"), Twips::Rect(120, 240, 9975, 8295), {}},
            {&Control<QCheckBox>(*w_, "chkMostrarErrores"), Twips::Rect(240, 7800, 2175, 255),
             "Mostrar errores"},
            {&Control<QWidget>(*w_, "Frame1"), Twips::Rect(10320, 120, 2415, 8415), {}},
            {&Control<QPushButton>(*w_, "btnImprimir"), Twips::Rect(120, 6480, 2175, 615),
             "Imprimir"},
        });
        QCOMPARE(Control<QLabel>(*w_, "lblResultado").font().pointSizeF(), 18.0);
        QCOMPARE(Control<QLabel>(*w_, "lblResultado").alignment(), Qt::AlignCenter);
        QCOMPARE(Control<QLabel>(*w_, "lblFichero").font().pointSizeF(), 9.75);
        QVERIFY(Control<QLabel>(*w_, "lblFichero").text().isEmpty());
        QVERIFY(Resultado().isEmpty());
        QCOMPARE(Control<QComboBox>(*w_, "cboPieza").count(), entradas);
    }

    // The verdict label's text and colour.
    QString Resultado() const { return Control<QLabel>(*w_, "lblResultado").text(); }
    QColor FondoResultado() const {
        return Control<QLabel>(*w_, "lblResultado").palette().color(QPalette::Window);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    DialogosGuion dialogos_;
    std::unique_ptr<Ventana> w_;

private:
    const QString carpeta_;
};
