// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What start-up does differently on Linux and on Windows; one source file for each.

// Descriptors 0, 1 and 2 lead somewhere before anything else opens a file, so that no
// connection the program makes can land on one of them.
void SichereStandardkanaele();

// Tells the player in one line why the program could not start.
void MeldeStartfehler(const QString& Zeile);

