#pragma once

#include "ui/Fenster.h"

// The board: nine push buttons named after their cells. One showing is one game.
class Form1 : public Fenster {
public:
    static Form1& Objekt();

    // One move of the player on turn on the cell Flaeche ("A1" to "C3").
    void Umschalten(const QString& Flaeche);
    // After each move: announces a win or a draw, counts it and closes the board.
    void Ueberpruefe();

private:
    Form1();
    void Klick(const QString& Name) override { Umschalten(Name); }
};
