// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Entwurf.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class Waechter;

// One window of the program: the object lives for the whole run, its controls only
// from loading to closing, so every showing starts again from the design layout.
// A closed window takes no further input, also input that was already on its way.
class Fenster {
public:
    explicit Fenster(const Entwurf& Layout);
    // The layout is held, not copied: it must outlive the window.
    explicit Fenster(const Entwurf&& Layout) = delete;
    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;

    void ZeigeNichtmodal();
    // Returns once the window has closed; meanwhile no other window takes input.
    void ZeigeModal();
    // Takes effect at once, also from the window's own click handler, which then runs
    // on to its end; the controls go once it has returned.
    void Schliessen();
    // Loads the window, hidden, if it is not loaded yet.
    void SetzeCaption(const char* Steuerelement, const QString& Text);
    void SetzeAktiv(const char* Steuerelement, bool Aktiv);
    // Sets a button apart from the others until the window closes, in colours that keep
    // at least 3:1 to the other buttons' face and 4.5:1 to its caption.
    void HebeHervor(const char* Steuerelement);
    // What a screen reader tells of the window beyond its title; nothing once it is closed.
    void SetzeBeschreibung(const QString& Text);
    // Heard once, right after the input that caused it, with the control that has the
    // keyboard; a message box that this input opens tells it after its own text.
    void Ansage(const QString& Text);
    // Heard at once, whatever has the keyboard; nothing once the window is closed.
    void Melde(const QString& Text);

protected:
    // Information icon, one OK button, over this window and modal to the whole
    // program; returns when dismissed.
    void MsgBox(const QString& Text, const QString& Titel);

private:
    friend class Waechter;

    // The window while it is loaded (its guard lives as long as it is open), else nullptr.
    QWidget* Geladen() const;
    QWidget* Laden();
    QWidget* ErzeugeMdiRahmen();
    QWidget* ErzeugeFenster();
    QWidget* Control(const char* Name);

    const Entwurf& layout_;
    QPointer<Waechter> waechter_;
    // What the running click has told so far.
    QString ansage_;
};

// Decimal digits led by a space, or by "-" when negative: 0 gives " 0".
QString ZahlAlsText(std::int16_t Zahl);

// Closes every window and ends the event loop with status 0.
void EndeProgramm();
