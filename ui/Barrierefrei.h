// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Entwurf.h"

#include <QString>

class QWidget;

// What a screen reader learns of the program's windows and controls beyond what it
// sees of them.
namespace Barrierefrei {

// Once, before the first window without a frame of its own is made.
void Einrichten();

// The name a screen reader says for Control, from its layout row and its caption.
void SetzeSprechname(QWidget* Control, const Steuerelement& Zeile, const QString& Caption);

// Told once, with what has the keyboard in Fenster now; a screen reader says it with that
// control or at once, and not again when the keyboard comes back to the control.
void Sage(QWidget* Fenster, const QString& Text);

// Told at once as a notification of Fenster, for a screen reader to say whatever has
// the keyboard.
void Melde(QWidget* Fenster, const QString& Text);

} // namespace Barrierefrei
