#pragma once

// Who the program is to the desktop, and Qt's own texts in German.
inline constexpr char AnwendungsId[] = "de.kringelkreuz.Kringelkreuz";

void RichteProgrammEin();
