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

    // The height that shows the picture and every line of the caption at that width, and the
    // least width, at which the longest word has a line of its own.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    // A type set anew (a window shown smaller sets every control's) is fitted again.
    void changeEvent(QEvent* evento) override;

private:
    // Where the picture and the caption go inside the button's bevel when it stands at `lugar`.
    QRect Contenido(const QRect& lugar) const;
    QRect SitioIcono(const QRect& lugar) const;
    QRect SitioTexto(const QRect& lugar) const;
    QStringList Palabras() const;
    void AjustarLetra();

    // The type given to the button, which its caption is fitted from, and whether the type is
    // the button's own fitting of it.
    QFont letraDada_;
    bool ajustando_ = false;
};
