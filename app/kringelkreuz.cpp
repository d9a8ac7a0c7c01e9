// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Einrichtung.h"
#include "ui/Plattform.h"
#include "game/Module1.h"

#include <QApplication>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Meldung {
    QtMsgType Typ;
    QByteArray Kategorie;
    QString Text;
};

QtMessageHandler QtsAusgabe = nullptr;
std::vector<Meldung> Zurueckgehalten;

void GibWeiter()
{
    for (const Meldung& M : Zurueckgehalten)
        QtsAusgabe(M.Typ, QMessageLogContext(nullptr, 0, nullptr, M.Kategorie.constData()), M.Text);
    Zurueckgehalten.clear();
}

// Why Qt could not open a window, as its own lines before the end tell it.
QString Grund()
{
    static const QRegularExpression Fehlt(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    for (const Meldung& M : Zurueckgehalten)
        if (const auto Treffer = Fehlt.match(M.Text); Treffer.hasMatch())
            return QStringLiteral("das verlangte Anzeigemodul \"%1\" fehlt").arg(Treffer.captured(1));
    return QStringLiteral("keine grafische Anzeige erreichbar");
}

// Qt gives up with a core dump when it can open no window, after a few lines of its
// own; a player gets those lines and one clear German line instead. Qt's other start-up
// lines are held back and passed on once the start has succeeded.
void WaehrendDesStarts(QtMsgType Typ, const QMessageLogContext& Kontext, const QString& Text)
{
    if (Typ == QtFatalMsg) {
        const QString Zeile = QStringLiteral("Kringelkreuz kann kein Fenster öffnen: %1.").arg(Grund());
        Zurueckgehalten.push_back({QtWarningMsg, Kontext.category, Text});
        GibWeiter();
        MeldeStartfehler(Zeile);
        std::_Exit(EXIT_FAILURE);
    }
    Zurueckgehalten.push_back({Typ, Kontext.category, Text});
}

// Qt takes a scale factor that is not a positive number at its word and makes windows
// too small to use, or none at all; such a value counts as not given.
void PruefeMassstab()
{
    const QString Wert = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (Wert.isEmpty())
        return;
    bool Zahl = false;
    const double Faktor = Wert.toDouble(&Zahl);
    if (Zahl && std::isfinite(Faktor) && Faktor > 0)
        return;
    qunsetenv("QT_SCALE_FACTOR");
    std::fprintf(stderr, "Kringelkreuz: QT_SCALE_FACTOR=\"%s\" ist keine positive Zahl und bleibt unbeachtet.\n",
                 qPrintable(Wert));
}

} // namespace

int main(int, char**)
{
    SichereStandardkanaele();
    SchliesseQtsLadepfade();
    PruefeMassstab();
    WaehleMassstab();

    // The program takes no command line, so Qt is not given one either.
    int Anzahl = 1;
    char Programm[] = "kringelkreuz";
    char* Argumente[] = {Programm, nullptr};

    QtsAusgabe = qInstallMessageHandler(WaehrendDesStarts);
    QApplication App(Anzahl, Argumente);
    qInstallMessageHandler(QtsAusgabe);
    GibWeiter();

    RichteProgrammEin();
    Module1::Main();
    const int Status = App.exec();
    EndeSpaetestens(Status);
    return Status;
}
