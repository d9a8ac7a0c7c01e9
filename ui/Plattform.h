// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QPalette>
#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

// What the program does differently on Linux, on Windows and in the browser; one source
// file for each.

// Descriptors 0, 1 and 2 lead somewhere before anything else opens a file, so that no
// connection the program makes can land on one of them.
void SichereStandardkanaele();

// Qt loads no code at run time from folders outside the program: on Windows all it needs
// is linked into the one .exe, and a folder it searched could be anyone's.
void SchliesseQtsLadepfade();

// The folder of Qt's own translations (standard buttons, context menus).
QString QtsUebersetzungen();

// Faces the program brings itself where the system has none that fits its layouts; called
// once the application exists, before any window is made.
void LadeSchriften();

// Tells the player why the program could not start.
void MeldeStartfehler(const QString& Zeile);

// The system's colour for an application's workspace. Where the system has none of its
// own, the palette's stands in, so it follows the desktop's theme.
QBrush Arbeitsbereichfarbe(const QPalette& Palette);

// Before the application exists: how large the program is drawn where the system
// does not say. In the browser on a phone or a tablet, as large as the board, its
// largest window, fits the page.
void WaehleMassstab();

// Where a window shown over the main window goes, before it is shown: where the window
// system puts it; in the browser on a phone or a tablet, in the middle of the page.
void Platziere(QWidget* Fenster);

// Called when the program's last window has closed and the program ends. In the browser,
// where no program can close its tab, the page says that the game has ended.
void ZeigeProgrammende();

// A window that a modal window blocks keeps taking the window system's input; whether
// that input counts is decided when its turn comes (Qt drops input to a blocked window),
// and a click on it leaves the keyboard with the modal window. Once, before the first
// window is shown.
void SperreNurImProgramm();

// Whether the window system says that a window of the program's own has the keyboard at
// this moment (the X server is asked); false where it cannot be asked.
bool TastaturBeimProgramm();

// Makes ready for the screen reader: to ask it about keys (FrageVorleser) and, where
// Qt has no bridge to it (the browser), to show it the program's accessible objects;
// once the application exists, before the first window is shown.
void BereiteVorleserVor();

// Asks the screen reader that listens for keys, where one does (AT-SPI on Linux), whether
// it takes Taste for a command of its own. True: Antwort follows once, from the event
// loop, within a tenth of a second; a screen reader that has not answered by then takes
// nothing. False: nobody is asked, and the key goes on at once.
bool FrageVorleser(const QKeyEvent& Taste, std::function<void(bool Genommen)> Antwort);

// Called once the event loop has returned: the program ends with Status within two
// seconds, however long the window system's teardown would take.
void EndeSpaetestens(int Status);
