// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Knopf.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double Leuchtdichte(const QColor& Farbe)
{
    const auto Kanal = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * Kanal(Farbe.redF()) + 0.7152 * Kanal(Farbe.greenF()) + 0.0722 * Kanal(Farbe.blueF());
}

double Kontrast(const QColor& A, const QColor& B)
{
    const double a = Leuchtdichte(A), b = Leuchtdichte(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The face of a button set apart: the palette's selection colour, made as little lighter
// or darker as it takes to stand 3:1 from every shade an ordinary face is painted in
// (the palette's, enabled or not, and Gemalt, what the style painted).
QColor AbgehobeneFlaeche(const QPalette& P, const QColor& Gemalt)
{
    std::vector<QColor> Flaechen{Gemalt};
    for (const auto Gruppe : {QPalette::Active, QPalette::Disabled})
        for (const auto Rolle : {QPalette::Button, QPalette::Midlight, QPalette::Light})
            Flaechen.push_back(P.color(Gruppe, Rolle));
    const auto Abstand = [&](const QColor& Farbe) {
        double Kleinster = 21;
        for (const QColor& F : Flaechen)
            Kleinster = std::min(Kleinster, Kontrast(Farbe, F));
        return Kleinster;
    };
    const QColor Auswahl = P.color(QPalette::Active, QPalette::Highlight).toHsl();
    QColor Beste = Auswahl;
    for (int Stufe = 0; Stufe <= 100; ++Stufe) {
        QColor Farbe;
        Farbe.setHslF(Auswahl.hslHueF(), Auswahl.hslSaturationF(), Stufe / 100.0);
        const bool Reicht = Abstand(Farbe) >= 3, BesteReicht = Abstand(Beste) >= 3;
        if ((Reicht && (!BesteReicht || std::abs(Farbe.lightnessF() - Auswahl.lightnessF())
                                            < std::abs(Beste.lightnessF() - Auswahl.lightnessF())))
            || (!Reicht && !BesteReicht && Abstand(Farbe) > Abstand(Beste)))
            Beste = Farbe;
    }
    return Beste.toRgb();
}

} // namespace

void Knopf::HebeHervor()
{
    abgehoben_ = true;
    update();
}

void Knopf::paintEvent(QPaintEvent*)
{
    QStylePainter Maler(this);
    QStyleOptionButton Option;
    initStyleOption(&Option);
    Maler.drawControl(QStyle::CE_PushButtonBevel, Option);
    QColor Flaeche = GemalteFlaeche(Option);
    if (abgehoben_) {
        // Painted over the style's face, so that it shows in every style, native ones too.
        Flaeche = AbgehobeneFlaeche(palette(), Flaeche);
        Maler.fillRect(style()->subElementRect(QStyle::SE_PushButtonContents, &Option, this), Flaeche);
    }
    // The palette's text colour where it reads well on the face, else black or white.
    QColor Schrift = palette().color(QPalette::Active, QPalette::ButtonText);
    if (Kontrast(Schrift, Flaeche) < 4.5)
        Schrift = Kontrast(Qt::black, Flaeche) > Kontrast(Qt::white, Flaeche) ? Qt::black : Qt::white;
    for (const auto Gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        Option.palette.setColor(Gruppe, QPalette::ButtonText, Schrift);
    Maler.drawControl(QStyle::CE_PushButtonLabel, Option);
}

// The middle of the face as the style paints it: a native style may paint it in
// its own colours, whatever the palette says.
QColor Knopf::GemalteFlaeche(const QStyleOptionButton& Option) const
{
    QImage Bild(Option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    Bild.fill(palette().color(QPalette::Window));
    QPainter Maler(&Bild);
    style()->drawControl(QStyle::CE_PushButtonBevel, &Option, &Maler, this);
    Maler.end();
    return Bild.pixelColor(Bild.rect().center());
}
