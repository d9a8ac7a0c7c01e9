#include "ui/MDIForm1.h"

#include "game/Module1.h"
#include "ui/Form1.h"
#include "ui/Form2.h"

namespace {

constexpr Menuepunkt Menues[] = {
    {"Spiel", "&Spiel", 0},
    {"Neu", "&Neu", 1},
    {"Beenden", "&Beenden", 1},
    {"Highscore", "&Highscore", 0},
};

constexpr Entwurf Layout = {"MDIForm1", "Kringelkreuz", 4680, 3195, {}, Menues, true};

} // namespace

MDIForm1& MDIForm1::Objekt()
{
    static MDIForm1 Objekt;
    return Objekt;
}

MDIForm1::MDIForm1()
    : Fenster(Layout)
{
}

void MDIForm1::Klick(const QString& Name)
{
    using Module1::Spielstand;
    if (Name == QLatin1StringView("Neu")) {
        Module1::Zuruecksetzen();
        Form1::Objekt().ZeigeModal();
    } else if (Name == QLatin1StringView("Beenden")) {
        EndeProgramm();
    } else if (Name == QLatin1StringView("Highscore")) {
        Form2& Liste = Form2::Objekt();
        Liste.SetzeCaption("LabelA", ZahlAlsText(Spielstand.Siege1));
        Liste.SetzeCaption("LabelB", ZahlAlsText(Spielstand.Siege2));
        Liste.ZeigeModal();
    }
}
