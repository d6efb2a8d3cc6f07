#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class QWidget;

// Watches every paint of the application. The first time a top-level window is painted, it
// calls back once that paint has been drawn and handed to the screen, that is, when the event
// that painted it has returned to the event loop, with the clock read at that moment.
class Vigia : public QObject {
    Q_OBJECT
public:
    explicit Vigia(std::function<void(QWidget* ventana, qint64 cuando)> alPintar);

    bool eventFilter(QObject* objeto, QEvent* suceso) override;

private:
    std::function<void(QWidget*, qint64)> alPintar_;
    QSet<const QWidget*> pintadas_;
};

// Counts the paints of one window and the area they cover, as Qt delivers them.
class ContadorPintura : public QObject {
    Q_OBJECT
public:
    explicit ContadorPintura(QWidget& ventana);
    ~ContadorPintura() override;

    bool eventFilter(QObject* objeto, QEvent* suceso) override;

    void Reiniciar();
    int Pinturas() const { return pinturas_; }
    // Pixels painted, each widget's region counted on its own.
    qint64 Area() const { return area_; }

private:
    QPointer<QWidget> ventana_;
    int pinturas_ = 0;
    qint64 area_ = 0;
};
