#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <span>

// The window services the program needs of Qt: windows made from design layouts,
// modal and modeless showing, closing, captions, message boxes and number texts.

// Measures of a design layout are twips: 15 twips make one logical pixel.
constexpr int Pixel(int Twips) { return Twips / 15; }

enum class Art { Knopf, Beschriftung };

struct Schrift {
    const char* Name = nullptr; // nullptr: the window's default font
    double Punkte = 0;
    int Gewicht = 400;
};

struct Steuerelement {
    const char* Name;
    Art Typ;
    const char* Caption;
    int Left, Top, Width, Height;
    int TabIndex;
    Schrift Font = {};
    // What a screen reader says for the control; %1 stands for its caption
    // ("leer" while the caption is blank). nullptr: the caption itself.
    const char* Sprechname = nullptr;
};

// A menu title (Ebene 0) or an item of the drop-down of the title before it (Ebene 1).
struct Menuepunkt {
    const char* Name;
    const char* Caption;
    int Ebene;
};

struct Entwurf {
    const char* Name;
    const char* Caption;
    int Width, Height; // client area
    std::span<const Steuerelement> Steuerelemente = {};
    std::span<const Menuepunkt> Menues = {};
    bool MdiRahmen = false; // a frame with a menu bar around an empty workspace
};

// One window of the program: the object lives for the whole run, its controls only
// from loading to closing, so every showing starts again from the design layout.
class Fenster {
public:
    explicit Fenster(const Entwurf& Layout);
    virtual ~Fenster() = default;
    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;

    void ZeigeNichtmodal();
    // Returns once the window has closed; meanwhile no other window takes input.
    void ZeigeModal();
    // Safe from the window's own click handler: the controls go once it has returned.
    void Schliessen();
    // Loads the window, hidden, if it is not loaded yet.
    void SetzeCaption(const char* Steuerelement, const QString& Text);
    void SetzeAktiv(const char* Steuerelement, bool Aktiv);

protected:
    // Click of a push button or menu item, by its design name.
    virtual void Klick(const QString& Name) = 0;

private:
    QWidget* Laden();
    QWidget* ErzeugeMdiRahmen();
    QWidget* ErzeugeFenster();

    const Entwurf& layout_;
    QPointer<QWidget> fenster_;
};

// Information icon, one OK button, modal to the whole program; returns when dismissed.
void MsgBox(const QString& Text, const QString& Titel);

// Decimal digits led by a space, or by "-" when negative: 0 gives " 0".
QString ZahlAlsText(std::int16_t Zahl);

// Closes every window and ends the event loop with status 0.
void EndeProgramm();
