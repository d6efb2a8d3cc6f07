/*
 * Outlines the point marks and builds the keyboard cursor that moves over them, taking both from
 * the same indices, 0 to Puntos::Cantidad - 1, and from the geometry in Puntos. The cursor's texts
 * read the board through a captured reference, so the board must outlive the cursor.
 */
#include "windows/views2/SuperficiePuntos.h"

#include "models/views2/Puntos.h"
#include "models/views2/TableroVistas2.h"
#include "toolkit/Escala.h"
#include "windows/views/CursorRejilla.h"

#include <QPaintEvent>
#include <QPainter>

SuperficiePuntos::SuperficiePuntos(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

CursorRejilla* SuperficiePuntos::Cursor(const TableroVistas2& tablero,
                                        std::function<void(QPointF)> clic, QWidget* padre) {
    std::vector<CursorRejilla::Lugar> lugares;
    for (int k = 0; k < Puntos::Cantidad; ++k) {
        const QPointF centro = Puntos::CentroPunto(k);
        lugares.push_back({centro, centro, *Puntos::GrupoPunto(k)});
    }
    const auto estado = [&tablero](int k) {
        return tablero.PuntoInicial() == k ? tr("empieza aquí el trazo") : QString();
    };
    const auto resumen = [&tablero](Grupo) { return tr("trazos: %1").arg(tablero.NumTrazos()); };
    return new CursorRejilla(std::move(lugares), 14,
                             {std::move(clic), tr("Punto"), estado, resumen}, padre);
}

void SuperficiePuntos::paintEvent(QPaintEvent* suceso) {
    QPainter pintor(this);
    pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
    pintor.setBrush(Qt::NoBrush);
    const QPoint origen = pos();
    for (int k = 0; k < Puntos::Cantidad; ++k) {
        // The squares are computed in window coordinates while the painter starts at this widget's
        // corner: with the widget at (10, 20), a mark at (110, 220) is painted at (100, 200).
        const QRect lugar = Escala::Rect(*this, Puntos::RectanguloPunto(k)).translated(-origen);
        if (suceso->region().intersects(lugar))
            pintor.drawRect(lugar.adjusted(0, 0, -1, -1));
    }
}
