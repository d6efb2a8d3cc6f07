#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The goal a figure is held to.
struct Objetivo {
    enum class Tipo {
        Ninguno,
        Razon,   // KALDOVIA's median against the bare program's median
        Absoluto // KALDOVIA's figure itself, in the row's unit
    };
    Tipo tipo = Tipo::Ninguno;
    double limite = 0;
    bool estricto = false; // below the limit, not up to it
    bool peorCaso = false; // the largest run is held to it, not the median
};

// One measured figure: a value of each program for every run, the runs interleaved.
struct Fila {
    QString medida;
    QString unidad;
    std::vector<double> kaldovia;
    std::vector<double> desnudo;
    Objetivo objetivo;
    // Set when the figure could not be measured, saying why.
    QString falta;
};

struct Resumen {
    double mediana = 0;
    double minimo = 0;
    double maximo = 0;
};
Resumen Resumir(std::vector<double> valores);

// Whether the row meets its goal; rows without a goal or without figures count as met.
bool Cumple(const Fila& fila);

// The table, one row a line, with the notes beneath it.
QString Tabla(const std::vector<Fila>& filas, const QStringList& notas);
