// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Fenster.h"

// The high-score list: what it shows is written into it before it is shown.
class Form2 : public Fenster {
public:
    static Form2& Objekt();

private:
    Form2();
    void Command1_Click();

    static const Steuerelement Controls[];
    static const Entwurf Layout;
};
