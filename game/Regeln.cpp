#include "game/Module1.h"
#include "ui/Form1.h"

#include <limits>

using Module1::Spielstand;

namespace {

// Cells of the eight lines as places in Felder, in the order they are tested.
constexpr int Linien[8][3] = {
    {0, 1, 2}, // A1 A2 A3
    {0, 3, 6}, // A1 B1 C1
    {3, 4, 5}, // B1 B2 B3
    {6, 7, 8}, // C1 C2 C3
    {1, 4, 7}, // A2 B2 C2
    {2, 5, 8}, // A3 B3 C3
    {0, 4, 8}, // A1 B2 C3
    {2, 4, 6}, // A3 B2 C1
};

// A tally stays at its largest value rather than wrap round to a negative count.
void Zaehle(std::int16_t& Siege)
{
    if (Siege < std::numeric_limits<std::int16_t>::max())
        ++Siege;
}

} // namespace

void Form1::Umschalten(const QString& Flaeche)
{
    ++Spielstand.Zaehler;
    if (Spielstand.AmZug == 1 || Spielstand.AmZug == -1) {
        for (std::size_t i = 0; i < Module1::Zellennamen.size(); ++i) {
            const char* Name = Module1::Zellennamen[i];
            if (Flaeche == QLatin1StringView(Name)) {
                SetzeCaption(Name, Spielstand.AmZug == 1 ? QStringLiteral("X") : QStringLiteral("O"));
                SetzeAktiv(Name, false);
                Spielstand.Felder[i] = Spielstand.AmZug;
                break;
            }
        }
    }
    Spielstand.AmZug = static_cast<std::int16_t>(-Spielstand.AmZug);
    Ueberpruefe();
}

void Form1::Ueberpruefe()
{
    std::int16_t Sieger = 0;
    for (const auto& Linie : Linien) {
        const int Summe = Spielstand.Felder[Linie[0]] + Spielstand.Felder[Linie[1]]
                          + Spielstand.Felder[Linie[2]];
        if (Summe == 3)
            Sieger = 1;
        if (Summe == -3)
            Sieger = -1;
    }
    if (Sieger > 0) {
        MsgBox(QStringLiteral("Spieler 1 hat gewonnen"), QStringLiteral("Spielende"));
        Zaehle(Spielstand.Siege1);
        Schliessen();
    }
    if (Sieger < 0) {
        MsgBox(QStringLiteral("Spieler 2 hat gewonnen"), QStringLiteral("Spielende"));
        Zaehle(Spielstand.Siege2);
        Schliessen();
    }
    if (Spielstand.Zaehler == 9 && Sieger == 0) {
        MsgBox(QStringLiteral("Unentschieden!"), QStringLiteral("Spielende"));
        Schliessen();
    }
}
