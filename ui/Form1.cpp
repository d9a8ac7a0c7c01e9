#include "ui/Form1.h"

#include "game/Module1.h"

namespace {

constexpr Schrift Feldschrift = {"MS Sans Serif", 30, 400};

constexpr Steuerelement Knoepfe[] = {
    {"A1", Art::Knopf, " ", 240, 120, 1455, 1335, 0, Feldschrift, "Feld A1: %1"},
    {"B1", Art::Knopf, " ", 1800, 120, 1455, 1335, 1, Feldschrift, "Feld B1: %1"},
    {"C1", Art::Knopf, " ", 3360, 120, 1455, 1335, 2, Feldschrift, "Feld C1: %1"},
    {"A2", Art::Knopf, " ", 240, 1560, 1455, 1335, 3, Feldschrift, "Feld A2: %1"},
    {"A3", Art::Knopf, " ", 240, 3000, 1455, 1335, 4, Feldschrift, "Feld A3: %1"},
    {"B2", Art::Knopf, " ", 1800, 1560, 1455, 1335, 5, Feldschrift, "Feld B2: %1"},
    {"B3", Art::Knopf, " ", 1800, 3000, 1455, 1335, 6, Feldschrift, "Feld B3: %1"},
    {"C2", Art::Knopf, " ", 3360, 1560, 1455, 1335, 7, Feldschrift, "Feld C2: %1"},
    {"C3", Art::Knopf, " ", 3360, 3000, 1455, 1335, 8, Feldschrift, "Feld C3: %1"},
};

constexpr Entwurf Layout = {"Form1", "Kringelkreuz", 5070, 4530, Knoepfe};

} // namespace

Form1& Form1::Objekt()
{
    static Form1 Objekt;
    return Objekt;
}

Form1::Form1()
    : Fenster(Layout)
{
    Module1::Spielstand.AmZug = 1;
}
