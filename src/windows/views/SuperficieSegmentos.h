#pragma once

#include "models/views/Segmentos.h"

#include <QWidget>
#include <array>
#include <vector>

// Paints a set of segments in the window-text colour: solid 2 pixels wide, dashed and dotted
// 1 pixel, transparent not at all. It takes no mouse input, so presses reach the window
// beneath. The owner places it over its client area from the top-left corner; the segments'
// twips are the owner's client coordinates. After changing a few segments the owner calls
// ActualizarSegmento for each, after changing many update().
class SuperficieSegmentos : public QWidget {
    Q_OBJECT
public:
    SuperficieSegmentos(const Segmentos& segmentos, QWidget* padre);

    // Repaints only the pixels the segment covers, whatever its style was or is.
    void ActualizarSegmento(const Segmento& segmento);

    // The mistakes of a check: the segments at these places in file order are painted red,
    // in their own style and 2 pixels wider, while mistakes are shown; one out of sight is painted
    // red dotted, so that no mistake stays unseen. An empty list takes the marks away. Only the
    // segments whose colour changes are repainted.
    void MarcarErrores(const std::vector<int>& posiciones);
    // Off, the default, paints every segment in the window-text colour whatever is marked.
    void MostrarErrores(bool mostrar);
    // Whether the segment at a place is painted red now.
    bool EnRojo(int posicion) const { return mostrar_ && errores_.at(posicion); }

protected:
    void paintEvent(QPaintEvent* suceso) override;

private:
    // The pixels the segment may cover in this widget: its end points' box, widened on every
    // side by the reach of the widest pen, so that a solid line leaves nothing behind when it turns
    // thin.
    QRect Zona(const Segmento& segmento) const;
    void Actualizar(int posicion);

    const Segmentos& segmentos_;
    std::array<bool, Segmentos::Total> errores_{};
    bool mostrar_ = false;
};
