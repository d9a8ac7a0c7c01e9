// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Fenster.h"

// The main window: a frame with the program's menu bar around an empty workspace.
class MDIForm1 : public Fenster {
public:
    static MDIForm1& Objekt();

private:
    MDIForm1();
    void Neu_Click();
    void Beenden_Click();
    void Highscore_Click();

    static const Menuepunkt Menues[];
    static const Entwurf Layout;
};
