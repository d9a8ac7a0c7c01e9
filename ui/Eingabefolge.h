// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The order of the player's input. The window system's input is handled one event after
// the other, each against the state the ones before it left. When a modal window closes,
// the showing that waits on it still has to return through the handler that opened it;
// until it has, the input behind the close waits, in order, and then acts where it is
// meant to: clicks and close requests on the window they were aimed at, keys on the
// window that has the keyboard by then. Where a screen reader listens for keys, it is
// asked about each key in turn, and the input behind the key waits for its answer.
namespace Eingabefolge {

// Once, before the first window is shown.
void Einrichten();

// From the closing of a modal window until its showing has returned.
void Anhalten();
void Fortsetzen();

// Gives the keyboard to Fenster at once, as a desktop gives it back when a window
// closes, so that keys typed ahead of the close reach it.
void GibTastatur(QWidget* Fenster);

} // namespace Eingabefolge
