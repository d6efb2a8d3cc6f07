#pragma once

#include "models/drawing/Ordenes.h"

class SuperficieDibujo;

// Plays the orders on a picture, in their order, each line and circle cut down to what can show
// on it (Recorte).
void Reproducir(const Ordenes& ordenes, SuperficieDibujo& superficie);
