#pragma once

#include "windows/catalogue/OperacionesCatalogo.h"

#include <QStringList>

// A window's answers to its file column for tests: the lines it saves, and the changes of the
// folder it has been told of.
struct VentanaCatalogoPrueba : VentanaCatalogo {
    explicit VentanaCatalogoPrueba(QStringList lineas = {}) : contenido(std::move(lineas)) {}
    QStringList EscribirContenido() const override { return contenido; }
    void TrasCambio() override { ++cambios; }

    QStringList contenido;
    int cambios = 0;
};
