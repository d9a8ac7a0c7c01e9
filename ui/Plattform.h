// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QPalette>
#include <QString>

// What the program does differently on Linux and on Windows; one source file for each.

// Descriptors 0, 1 and 2 lead somewhere before anything else opens a file, so that no
// connection the program makes can land on one of them.
void SichereStandardkanaele();

// Tells the player why the program could not start.
void MeldeStartfehler(const QString& Zeile);

// The system's colour for an application's workspace. Where the system has none of its
// own, the palette's stands in, so it follows the desktop's theme.
QBrush Arbeitsbereichfarbe(const QPalette& Palette);
