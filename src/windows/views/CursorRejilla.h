#pragma once

#include "models/views/CursorVistas.h"

#include <QWidget>
#include <functional>
#include <vector>

// The keyboard's way into the views grids: a layer as large as the window over its segments or
// its point marks, which takes the focus by Tab and lets every press through. While it has the
// focus it marks the place under its cursor; the arrows move the cursor within a view, Tab and
// Shift+Tab from view to view and past the last one on to the window's other controls, and
// Space or Enter is a click at the place's middle, made by the owner's own click handler.
// Assistive technology reads the grid as a list named by the cursor's view, whose items are
// its places, each named by its view, its number and its state; the place under the cursor is
// the focused item, announced as the cursor reaches it and when its state changes. The grid's
// value is the place and what its view holds.
class CursorRejilla : public QWidget {
    Q_OBJECT
public:
    // A place from end to end in twips; a point mark starts and ends at its centre.
    struct Lugar {
        QPointF desde;
        QPointF hasta;
        Grupo vista;
    };
    struct Pasos {
        std::function<void(QPointF twips)> clic;     // what a click at that point does
        QString nombreLugar;                         // "Segmento", "Punto"
        std::function<QString(int lugar)> estado;    // what a place holds; may be empty
        std::function<QString(Grupo vista)> resumen; // what a view holds
    };

    // The mark stands `holgura` pixels clear of each place.
    CursorRejilla(std::vector<Lugar> lugares, int holgura, Pasos pasos, QWidget* padre);

    // The cursor over the 162 segments: a click switches the segment's style, which is its
    // state; a view tells how many of its segments are drawn.
    static CursorRejilla* SobreSegmentos(const Segmentos& segmentos,
                                         std::function<void(QPointF)> clic, QWidget* padre);
    // The name of a view as the pupil reads it.
    static QString NombreVista(Grupo vista);

    const CursorVistas& cursor() const { return cursor_; }
    // Where two grids lie over the same views, what tells this one apart ("puntos"), read
    // after the view's name.
    void Distinguir(const QString& queEs);
    // What assistive technology reads.
    QString Nombre() const;
    QString Valor() const;
    QString NombreLugar(int lugar) const;
    // Where a place stands, with the mark's margin, in the layer's pixels.
    QRect RectanguloLugar(int lugar) const;
    // After the places changed under the cursor: tells assistive technology when what it
    // reads has changed.
    void Actualizar();

protected:
    void paintEvent(QPaintEvent* suceso) override;
    void keyPressEvent(QKeyEvent* suceso) override;
    void focusInEvent(QFocusEvent* suceso) override;
    void focusOutEvent(QFocusEvent* suceso) override;
    bool focusNextPrevChild(bool siguiente) override;

private:
    std::vector<Lugar> lugares_;
    const int holgura_;
    const Pasos pasos_;
    CursorVistas cursor_;
    // A place as "Segmento 3 de 24: continua".
    QString DescribirLugar(int lugar) const;

    static QString NombreCompuesto(const QString& primero, const QString& segundo);

    QString queEs_;           // what tells this grid from another over the same views
    int anunciado_ = -1;      // the place it was last told has the focus, -1 for none
    QString nombreAnunciado_; // and that place's name then
};
