#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

// A piece: the cubes it fills in the block of Lado x Lado x Lado unit cells, cube (x, y, z) with
// each coordinate 0..Lado - 1. x runs from the back to the front, y from the left to the right,
// z upwards. Every grid of the views exercises is as many cells wide as the block.
class Bloque {
public:
    static constexpr int Lado = 3;

    explicit Bloque(const std::function<bool(int x, int y, int z)>& lleno);

    // Whether a cell lies inside the block.
    static constexpr bool Dentro(int x, int y, int z) {
        const auto en = [](int c) { return c >= 0 && c < Lado; };
        return en(x) && en(y) && en(z);
    }
    // False outside the block.
    bool Lleno(int x, int y, int z) const;

    // The cells as a list of pieces writes them: "LAYER / LAYER / LAYER", the layers from the
    // bottom up, each three rows of three cells from the back row to the front one and from
    // left to right, "#" a cube and "." none, a space between rows
    // ("### ### ### / ... ... ... / ...").
    QString Celdas() const;
    // The piece of 27 cells of "#" and ".", in that order; spaces and "/" between them are not
    // looked at. Nothing when the text holds anything else or another number of cells.
    static std::optional<Bloque> DeCeldas(QString celdas);

    bool operator==(const Bloque&) const = default;

private:
    static constexpr int Indice(int x, int y, int z) { return (x * Lado + y) * Lado + z; }

    std::array<bool, Lado * Lado * Lado> cubos_{};
};
