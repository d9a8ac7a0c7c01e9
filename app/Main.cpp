// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Module1.h"
#include "ui/MDIForm1.h"

// Returns as soon as the window is shown; the event loop that main starts afterwards keeps it
// running.
void Module1::Main()
{
    MDIForm1::Objekt().ZeigeNichtmodal();
}
