// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Module1.h"

namespace Module1 {

void Zuruecksetzen()
{
    // Player 1, marked X, opens every game.
    Spielstand.AmZug = 1;
    for (auto& Feld : Spielstand.Felder)
        Feld = 0;
    // Ueberpruefe calls a draw when this reaches nine without a winner.
    Spielstand.Zaehler = 0;
}

} // namespace Module1
