// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

// What the rules say without any window: where a cell lies in Felder, the eight lines,
// who holds a line, and how a tally grows.
namespace Spielregeln {

using Felder = std::array<std::int16_t, 9>;

// The cell names in the order of Felder: down the left, middle, then right column.
inline constexpr std::array<std::string_view, 9> Zellennamen = {
    "A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"};

// Place of a cell in Felder: 3 × column + row, both counted from 0. -1 for no cell name.
constexpr int Platz(std::string_view Zellenname)
{
    if (Zellenname.size() != 2 || Zellenname[0] < 'A' || Zellenname[0] > 'C' || Zellenname[1] < '1'
        || Zellenname[1] > '3')
        return -1;
    return 3 * (Zellenname[0] - 'A') + (Zellenname[1] - '1');
}

// The eight lines in the order they are tested.
inline constexpr std::array<std::array<std::string_view, 3>, 8> Linien = {{
    {"A1", "A2", "A3"}, // left column
    {"A1", "B1", "C1"}, // top row
    {"B1", "B2", "B3"}, // middle column
    {"C1", "C2", "C3"}, // right column
    {"A2", "B2", "C2"}, // middle row
    {"A3", "B3", "C3"}, // bottom row
    {"A1", "B2", "C3"}, // diagonal from top left
    {"A3", "B2", "C1"}, // diagonal from bottom left
}};

// +1 when player 1 holds a whole line, -1 when player 2 does, else 0. Every line is
// tested for both players; a later match overwrites an earlier one.
constexpr std::int16_t Sieger(const Felder& F)
{
    std::int16_t Sieger = 0;
    for (const auto& Linie : Linien) {
        int Summe = 0;
        for (std::string_view Zelle : Linie)
            Summe += F[Platz(Zelle)];
        if (Summe == 3)
            Sieger = 1;
        if (Summe == -3)
            Sieger = -1;
    }
    return Sieger;
}

// The cells of every line the winner holds (two lines where one move closed both);
// none after a draw.
constexpr std::array<bool, 9> Gewinnfelder(const Felder& F)
{
    std::array<bool, 9> Felder{};
    const int Ziel = 3 * Sieger(F);
    for (const auto& Linie : Linien) {
        int Summe = 0;
        for (std::string_view Zelle : Linie)
            Summe += F[Platz(Zelle)];
        if (Ziel != 0 && Summe == Ziel)
            for (std::string_view Zelle : Linie)
                Felder[Platz(Zelle)] = true;
    }
    return Felder;
}

// A tally stays at its largest value rather than wrap round to a negative count.
constexpr void Zaehle(std::int16_t& Siege)
{
    if (Siege < std::numeric_limits<std::int16_t>::max())
        ++Siege;
}

} // namespace Spielregeln
