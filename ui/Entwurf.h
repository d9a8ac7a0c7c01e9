// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <type_traits>

// The design layout of a window as data: caption, size, controls and menus, each
// control's and menu item's Click bound in its own row.

class Fenster;

// Measures of a design layout are twips: 15 twips make one logical pixel.
constexpr int Pixel(int Twips) { return Twips / 15; }

enum class Art { Knopf, Beschriftung };

struct Schrift {
    const char* Name = nullptr; // nullptr: the window's default font
    double Punkte = 0;
    int Gewicht = 400;
};

// The Click of a control or menu item, given the window and the control's design name.
using Klickhandler = void (*)(Fenster&, const char* Name);

template <class>
struct KlasseVon;
template <class Klasse, class Typ>
struct KlasseVon<Typ Klasse::*> {
    using Fensterklasse = Klasse;
};

// Binds a member function of a window class as a Click: Bei<&Form2::Command1_Click>.
// The member may take the control's name, so that like controls can share one handler.
template <auto Handler>
void Bei(Fenster& F, const char* Name)
{
    auto& Objekt = static_cast<typename KlasseVon<decltype(Handler)>::Fensterklasse&>(F);
    if constexpr (std::is_invocable_v<decltype(Handler), decltype(Objekt), const char*>)
        (Objekt.*Handler)(Name);
    else
        (Objekt.*Handler)();
}

struct Steuerelement {
    const char* Name;
    Art Typ;
    const char* Caption;
    int Left, Top, Width, Height;
    int TabIndex;
    Klickhandler Klick = nullptr;
    Schrift Font = {};
    // What a screen reader says for the control; %1 stands for its caption
    // ("leer" while the caption is blank). nullptr: the caption itself.
    const char* Sprechname = nullptr;
};

// A menu title (Ebene 0) or an item of the drop-down of the title before it (Ebene 1).
// A title with items opens its drop-down and has no Click of its own.
struct Menuepunkt {
    const char* Name;
    const char* Caption;
    int Ebene;
    Klickhandler Klick = nullptr;
};

// A key that acts anywhere in its window, and its Click.
struct Tastenbefehl {
    const char* Taste; // as a key sequence reads it: "B"
    Klickhandler Klick;
};

struct Entwurf {
    const char* Name;
    const char* Caption;
    int Width, Height; // client area
    std::span<const Steuerelement> Steuerelemente = {};
    std::span<const Menuepunkt> Menues = {};
    bool MdiRahmen = false; // a frame with a menu bar around an empty workspace
    // What a screen reader tells of the window beyond its title, when it is shown.
    const char* Beschreibung = nullptr;
    // What a screen reader calls the window where its title does not tell it apart;
    // nullptr: the title.
    const char* Sprechname = nullptr;
    std::span<const Tastenbefehl> Tasten = {};
};
