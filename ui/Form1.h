// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Fenster.h"

#include <string_view>

// The board: nine push buttons named after their cells. One showing is one game.
class Form1 : public Fenster {
public:
    static Form1& Objekt();

    // The largest window: the browser on a phone draws everything as large as it fits.
    static const Entwurf Layout;

private:
    Form1();

    // The Click of each of the nine buttons, given the button's name.
    void Feld_Click(const char* Zellenname);
    // The key B: tells the whole board, row by row, and whose turn it is.
    void Brett_Vorlesen();

    // The rules of a move, in game/Regeln.cpp.
    // One move of the player on turn on the cell Flaeche ("A1" to "C3").
    void Umschalten(std::string_view Flaeche);
    // After each move: announces a win or a draw, counts it and closes the board.
    void Ueberpruefe();
    // Sets the cells of the winning line apart while the win is announced.
    void ZeigeGewinnlinie();

    static const Steuerelement Knoepfe[];
    static const Tastenbefehl Tasten[];
};
