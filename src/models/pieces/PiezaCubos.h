#pragma once

#include "models/catalogue/Catalogo.h"
#include "models/pieces/Ficha.h"
#include "models/pieces/GeneradorPiezas.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The piece a teacher builds cube by cube inside the block, on the axes of Bloque: x from the
// back to the front, y from the left to the right, z up.
// Its views exercise and its point-joining exercise are worked out by the generator, so a
// piece built here gives the same files as the same cubes listed for the generator.
class PiezaCubos {
public:
    // False outside the block.
    bool Lleno(int x, int y, int z) const;
    // One above the column's highest cube; 0 for an empty column.
    int Altura(int x, int y) const;
    int Cubos() const;

    // Every call given a place outside the block throws std::out_of_range.

    // Puts a cube on top of the column; false when the column already reaches the top.
    bool Subir(int x, int y);
    // Takes the column's highest cube away; false when the column is empty.
    bool Bajar(int x, int y);
    // Puts a cube where there is none and takes it where there is one, so tunnels and
    // overhangs can be made.
    void Conmutar(int x, int y, int z);
    void Vaciar();

    // Every change above can be taken back and made again, in order; a new change forgets what
    // was taken back. Whether there was one to take back or make again.
    bool Deshacer();
    bool Rehacer();
    bool PuedeDeshacer() const { return !deshechos_.empty(); }
    bool PuedeRehacer() const { return !rehechos_.empty(); }

    Bloque Pieza() const;
    // The styles of the views exercise: the drawing the pupil has to reach.
    Segmentos::Estilos Estilos() const;
    // The strokes of the point-joining exercise; SinSitio when they do not fit in its slots.
    Resultado<ListaTrazos> Trazos() const;

    // Why the piece cannot be saved under any name: Vacio without cubes, SinSitio when the
    // point-joining exercise cannot hold its strokes.
    Resultado<> Impedimento() const;
    // Whether either folder already has an exercise of that name.
    static bool Existe(const QString& nombre, const Catalogo& vistas, const Catalogo& puntos);
    // Saves both exercises under one name, each written and listed by its catalogue with the
    // piece's companion (Ficha) beside it, holding the cubes and the settings given, or without
    // them those the teacher set for the exercise overwritten (the least where they do not
    // read), or a new exercise's; an existing exercise of the name is overwritten, its companion
    // with it. Both are saved or neither: when
    // the second fails, the first is put back as it stood with its companion, taken away when it
    // is new (Deshecho), or stands when it cannot be (AMedias). Besides Impedimento's reasons,
    // NombreNoValido, or the views exercise's own failure when nothing was changed.
    Resultado<> Guardar(const QString& nombre, const Catalogo& vistas, const Catalogo& puntos,
                        const std::optional<Ficha::Ajustes>& ajustes = std::nullopt) const;

private:
    static int Indice(int x, int y, int z);
    using Cubos_ = std::array<bool, Bloque::Lado * Bloque::Lado * Bloque::Lado>;
    // Keeps the cubes as they stand before a change.
    void Recordar();

    Cubos_ cubos_{};
    std::vector<Cubos_> deshechos_; // the states before each change, the last one last
    std::vector<Cubos_> rehechos_;  // the states taken back, the last one taken last
};
