#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

// Notes the region of every paint event of the widget it watches (installEventFilter).
class Pintadas : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(evento)->region();
        return QObject::eventFilter(objeto, evento);
    }
};
