#pragma once

#include "drawing/Ordenes.h"

class SuperficieDibujo;

// Plays the orders on a picture, in their order.
void Reproducir(const Ordenes& ordenes, SuperficieDibujo& superficie);
