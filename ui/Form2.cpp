// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Form2.h"

// LabelA and LabelB show "Label6" until Highscore_Click writes the current tallies into them, each
// time just before the list is shown.
const Steuerelement Form2::Controls[] = {
    {"Label1", Art::Beschriftung, "Highscoreliste", 720, 120, 3375, 735, 0, nullptr, {"Arial", 26.25, 400}},
    {"Label2", Art::Beschriftung, "Spieler", 240, 1080, 1095, 255, 1},
    {"Label3", Art::Beschriftung, "Siege", 2400, 1080, 1335, 255, 2},
    {"Label4", Art::Beschriftung, "Spieler 1:", 240, 1440, 1095, 255, 3},
    {"Label5", Art::Beschriftung, "Spieler 2:", 240, 1800, 1215, 375, 4},
    {"LabelA", Art::Beschriftung, "Label6", 2400, 1440, 1455, 375, 5, nullptr, {}, "Siege Spieler 1: %1"},
    {"LabelB", Art::Beschriftung, "Label6", 2400, 1920, 1455, 375, 6, nullptr, {}, "Siege Spieler 2: %1"},
    {"Command1", Art::Knopf, "&OK", 1800, 2520, 1215, 495, 7, Bei<&Form2::Command1_Click>},
};

const Entwurf Form2::Layout = {"Form2", "Form2", 4680, 3195, Controls, {}, false, nullptr, "Highscoreliste"};

Form2& Form2::Objekt()
{
    // A function-local static, made on the first call, so every caller writes into and shows the
    // same one list.
    static Form2 Objekt;
    return Objekt;
}

Form2::Form2()
    : Fenster(Layout)
{
}

void Form2::Command1_Click()
{
    // OK only closes the list; its captions keep the last tallies until Highscore_Click writes
    // them again.
    Schliessen();
}
