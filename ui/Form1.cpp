// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Form1.h"

#include "game/Module1.h"

namespace {
constexpr Schrift Feldschrift = {"MS Sans Serif", 30, 400};
} // namespace

// The nine cells share one handler, which gets the design name. Measures are twips, so column B's
// Left of 1800 is 120 pixels and each 1455 width is 97. Tab order runs A1, B1, C1, then down
// columns A, B and C.
const Steuerelement Form1::Knoepfe[] = {
    {"A1", Art::Knopf, " ", 240, 120, 1455, 1335, 0, Bei<&Form1::Feld_Click>, Feldschrift, "Feld A1: %1"},
    {"B1", Art::Knopf, " ", 1800, 120, 1455, 1335, 1, Bei<&Form1::Feld_Click>, Feldschrift, "Feld B1: %1"},
    {"C1", Art::Knopf, " ", 3360, 120, 1455, 1335, 2, Bei<&Form1::Feld_Click>, Feldschrift, "Feld C1: %1"},
    {"A2", Art::Knopf, " ", 240, 1560, 1455, 1335, 3, Bei<&Form1::Feld_Click>, Feldschrift, "Feld A2: %1"},
    {"A3", Art::Knopf, " ", 240, 3000, 1455, 1335, 4, Bei<&Form1::Feld_Click>, Feldschrift, "Feld A3: %1"},
    {"B2", Art::Knopf, " ", 1800, 1560, 1455, 1335, 5, Bei<&Form1::Feld_Click>, Feldschrift, "Feld B2: %1"},
    {"B3", Art::Knopf, " ", 1800, 3000, 1455, 1335, 6, Bei<&Form1::Feld_Click>, Feldschrift, "Feld B3: %1"},
    {"C2", Art::Knopf, " ", 3360, 1560, 1455, 1335, 7, Bei<&Form1::Feld_Click>, Feldschrift, "Feld C2: %1"},
    {"C3", Art::Knopf, " ", 3360, 3000, 1455, 1335, 8, Bei<&Form1::Feld_Click>, Feldschrift, "Feld C3: %1"},
};

// Pressing B anywhere in the window reads the board; Brett_Vorlesen takes no name, so Bei drops
// the "B" passed as Name.
const Tastenbefehl Form1::Tasten[] = {
    {"B", Bei<&Form1::Brett_Vorlesen>},
};

// The description starts with player 1 to move, matching the constructor.
const Entwurf Form1::Layout = {"Form1", "Kringelkreuz", 5070, 4530, Knoepfe, {}, false,
                               "Spieler 1 (X) ist am Zug. B sagt das Brett.", "Spielbrett", Tasten};

Form1& Form1::Objekt()
{
    // Made on first call and kept for the run, so the board is set up only once.
    static Form1 Objekt;
    return Objekt;
}

// The initialisation of the board, once in the run.
Form1::Form1()
    : Fenster(Layout)
{
    Module1::Spielstand.AmZug = 1;
}

namespace {

QString AmZug()
{
    // Any value other than 1 reads as player 2.
    return Module1::Spielstand.AmZug == 1 ? QStringLiteral("Spieler 1 (X) ist am Zug")
                                          : QStringLiteral("Spieler 2 (O) ist am Zug");
}

} // namespace

// Seen as a line set apart, heard after the outcome: the three cells of the win.
void Form1::ZeigeGewinnlinie()
{
    // Linie flags the cells of the win by the same index as Zellennamen.
    const auto Linie = Spielregeln::Gewinnfelder(Module1::Spielstand.Felder);
    QStringList Zellen;
    for (std::size_t i = 0; i < Linie.size(); ++i)
        if (Linie[i]) {
            HebeHervor(Spielregeln::Zellennamen[i].data());
            Zellen << QString::fromLatin1(Spielregeln::Zellennamen[i]);
        }
    Ansage(QStringLiteral("Gewinnreihe: %1.").arg(Zellen.join(QStringLiteral(", "))));
}

void Form1::Feld_Click(const char* Zellenname)
{
    Umschalten(Zellenname);
    // Heard, not seen: the mark just set and whose turn it is now; and on asking where
    // the player is, whose turn it is. A board the move has closed takes nothing.
    const std::int16_t Marke = Module1::Spielstand.Felder[Spielregeln::Platz(Zellenname)];
    // Set before the announcement, so asking where the player is gives the new turn.
    SetzeBeschreibung(AmZug());
    Ansage(QStringLiteral("%1 auf %2. %3.").arg(Marke > 0 ? QLatin1Char('X') : QLatin1Char('O'))
               .arg(QLatin1StringView(Zellenname), AmZug()));
}

void Form1::Brett_Vorlesen()
{
    QStringList Reihen;
    for (const char Reihe : {'1', '2', '3'}) {
        QStringList Zellen;
        for (const char Spalte : {'A', 'B', 'C'}) {
            // Two characters with no terminator, passed with an explicit length of 2: 'B' and '3'
            // give "B3".
            const char Name[] = {Spalte, Reihe};
            const std::int16_t Wert = Module1::Spielstand.Felder[Spielregeln::Platz({Name, 2})];
            Zellen << (Wert > 0 ? QStringLiteral("X") : Wert < 0 ? QStringLiteral("O") : QStringLiteral("leer"));
        }
        Reihen << QStringLiteral("Reihe %1: %2.").arg(QLatin1Char(Reihe)).arg(Zellen.join(QStringLiteral(", ")));
    }
    // Heard at once whatever has the keyboard, e.g. "Reihe 1: X, leer, O." for each row, then
    // whose turn it is.
    Melde(Reihen.join(QLatin1Char(' ')) + QStringLiteral(" %1.").arg(AmZug()));
}
