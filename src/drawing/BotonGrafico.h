#pragma once

#include <QIcon>
#include <QPushButton>

// A command button whose caption wraps onto as many lines as its designed width needs, below
// its picture when it has one, as graphical buttons show them. The caption's type is made
// smaller (LetraQueCabe) when a word of it would not fit the width, so no word is cut off.
class BotonGrafico : public QPushButton {
    Q_OBJECT
public:
    BotonGrafico(const QString& texto, const QIcon& icono, QWidget* padre, const QRect& lugar);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    // Where the picture and the caption go inside the button's bevel.
    QRect Contenido() const;
    QRect SitioIcono() const;
    QRect SitioTexto() const;
    void AjustarLetra();
};
