// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a move. Umschalten and Ueberpruefe are members of the board window
// class Form1 (declared in ui/Form1.h), since they mark its buttons and close it; what
// the rules decide without a window is in game/Spielregeln.h.

#include "game/Module1.h"
#include "ui/Form1.h"

using Module1::Spielstand;

void Form1::Umschalten(std::string_view Flaeche)
{
    // The first cell of that name gets the mark of the player on turn, is locked and
    // takes the player's value. (The names are literals, so each view ends in a zero.)
    const auto Markiere = [&](const QString& Zeichen, std::int16_t Wert) {
        for (const std::string_view Name : Spielregeln::Zellennamen) {
            if (Flaeche == Name) {
                SetzeCaption(Name.data(), Zeichen);
                SetzeAktiv(Name.data(), false);
                Spielstand.Felder[Spielregeln::Platz(Name)] = Wert;
                return;
            }
        }
    };

    ++Spielstand.Zaehler;
    if (Spielstand.AmZug == 1)
        Markiere(QStringLiteral("X"), 1);
    if (Spielstand.AmZug == -1)
        Markiere(QStringLiteral("O"), -1);
    Spielstand.AmZug = static_cast<std::int16_t>(-Spielstand.AmZug);
    Ueberpruefe();
}

void Form1::Ueberpruefe()
{
    const std::int16_t Sieger = Spielregeln::Sieger(Spielstand.Felder);
    if (Sieger > 0) {
        ZeigeGewinnlinie();
        MsgBox(QStringLiteral("Spieler 1 hat gewonnen"), QStringLiteral("Spielende"));
        Spielregeln::Zaehle(Spielstand.Siege1);
        Schliessen();
    }
    if (Sieger < 0) {
        ZeigeGewinnlinie();
        MsgBox(QStringLiteral("Spieler 2 hat gewonnen"), QStringLiteral("Spielende"));
        Spielregeln::Zaehle(Spielstand.Siege2);
        Schliessen();
    }
    if (Spielstand.Zaehler == 9 && Sieger == 0) {
        MsgBox(QStringLiteral("Unentschieden!"), QStringLiteral("Spielende"));
        Schliessen();
    }
}
