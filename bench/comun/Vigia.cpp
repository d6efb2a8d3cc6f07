/*
 * Two event filters on the whole application that observe paint events and let them through. Vigia
 * reports the first paint of each window once, while ContadorPintura adds up the paints of a
 * single window until Reiniciar sets its totals back to zero.
 */
#include "comun/Vigia.h"

#include "comun/Reloj.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>

Vigia::Vigia(std::function<void(QWidget*, qint64)> alPintar) : alPintar_(std::move(alPintar)) {}

bool Vigia::eventFilter(QObject* objeto, QEvent* suceso) {
    if (suceso->type() == QEvent::Paint && objeto->isWidgetType()) {
        QWidget* ventana = static_cast<QWidget*>(objeto)->window();
        // Noted at once, so that the paints of the window's other widgets queue no further report.
        if (!pintadas_.contains(ventana)) {
            pintadas_.insert(ventana);
            // The rest of the window's widgets and the flush to the screen come within the same
            // event; a queued call runs right after it.
            QMetaObject::invokeMethod(
                this,
                [this, ventana = QPointer<QWidget>(ventana)] {
                    // Read before the callback, whose own work thus stays out of the time. The
                    // QPointer is null if the window was deleted meanwhile.
                    const qint64 cuando = Reloj::Ahora();
                    if (ventana)
                        alPintar_(ventana, cuando);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(objeto, suceso);
}

ContadorPintura::ContadorPintura(QWidget& ventana) : ventana_(&ventana) {
    QCoreApplication::instance()->installEventFilter(this);
}

ContadorPintura::~ContadorPintura() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ContadorPintura::eventFilter(QObject* objeto, QEvent* suceso) {
    if (suceso->type() == QEvent::Paint && objeto->isWidgetType() && ventana_ &&
        static_cast<QWidget*>(objeto)->window() == ventana_) {
        // Counts each widget's paint event, so overlapping areas add up: two widgets painting the
        // same 10 by 10 give 200.
        ++pinturas_;
        for (const QRect& r : static_cast<QPaintEvent*>(suceso)->region())
            area_ += qint64(r.width()) * r.height();
    }
    return QObject::eventFilter(objeto, suceso);
}

void ContadorPintura::Reiniciar() {
    pinturas_ = 0;
    area_ = 0;
}
