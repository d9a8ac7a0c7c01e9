// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Spielregeln.h"

#include <cstdint>

// Shared state of the whole run. The windows read and assign its fields directly.
namespace Module1 {

// +1 stands for player 1 ("X"), -1 for player 2 ("O"), 0 for an empty cell or nobody.
struct Spielstandsatz {
    std::int16_t AmZug = 0;
    std::int16_t Zaehler = 0;
    std::int16_t Siege1 = 0;
    std::int16_t Siege2 = 0;
    Spielregeln::Felder Felder{};
};

inline Spielstandsatz Spielstand;

// Prepares a new game; the tallies run on.
void Zuruecksetzen();

// Entry point of the program: shows the main window and returns. It needs the windows,
// so it is defined with the start-up in app/Main.cpp.
void Main();

} // namespace Module1
