// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MDIForm1.h"

#include "game/Module1.h"
#include "ui/Form1.h"
#include "ui/Form2.h"

using Module1::Spielstand;

const Menuepunkt MDIForm1::Menues[] = {
    {"Spiel", "&Spiel", 0},
    {"Neu", "&Neu", 1, Bei<&MDIForm1::Neu_Click>},
    {"Beenden", "&Beenden", 1, Bei<&MDIForm1::Beenden_Click>},
    {"Highscore", "&Highscore", 0, Bei<&MDIForm1::Highscore_Click>},
};

const Entwurf MDIForm1::Layout = {"MDIForm1", "Kringelkreuz", 4680, 3195, {}, Menues, true};

MDIForm1& MDIForm1::Objekt()
{
    // A function-local static: the one main window, made on the first call.
    static MDIForm1 Objekt;
    return Objekt;
}

MDIForm1::MDIForm1()
    : Fenster(Layout)
{
}

void MDIForm1::Neu_Click()
{
    // Module1 is reset before the board is shown, since one showing of the board is one game.
    Module1::Zuruecksetzen();
    Form1::Objekt().ZeigeModal();
}

void MDIForm1::Beenden_Click()
{
    EndeProgramm();
}

// The high-score display.
void MDIForm1::Highscore_Click()
{
    // The same list object every time: its labels and description are rewritten from Spielstand on
    // each call, so it always shows the tallies as they are when it opens.
    Form2& Liste = Form2::Objekt();
    Liste.SetzeCaption("LabelA", ZahlAlsText(Spielstand.Siege1));
    Liste.SetzeCaption("LabelB", ZahlAlsText(Spielstand.Siege2));
    // Heard as the list comes up, each tally with whom it belongs to.
    Liste.SetzeBeschreibung(QStringLiteral("Siege Spieler 1: %1. Siege Spieler 2: %2.")
                                .arg(Spielstand.Siege1)
                                .arg(Spielstand.Siege2));
    // Shown modally only after every text is set, so the description is already in place as the
    // list comes up.
    Liste.ZeigeModal();
}
