#pragma once

#include "models/views/Segmentos.h"

#include <QPoint>
#include <QPointF>
#include <vector>

// A keyboard cursor over the places of the views grids, segments or point marks, each standing
// at a point of one view. An arrow moves it within its view, Tab from view to view in the order
// alzado, planta, perfil, perspectiva.
class CursorVistas {
public:
    struct Lugar {
        QPointF medio; // twips
        Grupo vista;
    };

    // At the first place. Every view has at least one place.
    explicit CursorVistas(std::vector<Lugar> lugares);

    int Actual() const { return actual_; }
    Grupo Vista() const { return VistaDe(actual_); }
    int Cantidad() const { return static_cast<int>(lugares_.size()); }
    Grupo VistaDe(int lugar) const { return lugares_.at(static_cast<std::size_t>(lugar)).vista; }
    // A place among those of its view in their order, from 0, and how many a view has.
    int OrdenEnVista(int lugar) const;
    int CantidadEnVista(Grupo vista) const;

    // To the place of its view nearest that way (x right, y down): of those whose middle lies
    // within 45 degrees of the direction, the one nearest along it plus twice as far across, so
    // that the cursor keeps to a line while the line goes on and turns onto the next at its
    // end. False when there is none.
    bool Mover(QPoint direccion);
    // To the first place of the next view, or of the one before; false when there is none.
    bool CambiarVista(bool adelante);
    // To the first place of the first view, or of the last one when coming backwards.
    void Entrar(bool adelante);

private:
    int Primero(Grupo vista) const;

    std::vector<Lugar> lugares_;
    int actual_ = 0;
};
