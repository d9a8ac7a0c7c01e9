// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Who the program is to the desktop (name, entry, icon), and Qt's own texts in German;
// the icon and the texts come once the first frame has been painted.
inline constexpr char AnwendungsId[] = "de.kringelkreuz.Kringelkreuz";

void RichteProgrammEin();
