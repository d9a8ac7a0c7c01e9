#include "app/Einrichtung.h"
#include "game/Module1.h"

#include <QApplication>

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

// Qt gives up with a core dump when it can open no display, after a few lines of its
// own; a player gets one clear line instead. Qt's other start-up lines are passed on.
void WaehrendDesStarts(QtMsgType Typ, const QMessageLogContext& Kontext, const QString& Text)
{
    if (Typ == QtFatalMsg) {
        std::fputs("Kringelkreuz kann kein Fenster öffnen: keine grafische Anzeige erreichbar.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    Zurueckgehalten.push_back({Typ, Kontext.category, Text});
}

} // namespace

int main(int, char**)
{
    // The program takes no command line, so Qt is not given one either.
    int Anzahl = 1;
    char Programm[] = "kringelkreuz";
    char* Argumente[] = {Programm, nullptr};

    QtsAusgabe = qInstallMessageHandler(WaehrendDesStarts);
    QApplication App(Anzahl, Argumente);
    qInstallMessageHandler(QtsAusgabe);
    for (const Meldung& M : Zurueckgehalten)
        QtsAusgabe(M.Typ, QMessageLogContext(nullptr, 0, nullptr, M.Kategorie.constData()), M.Text);
    Zurueckgehalten.clear();

    RichteProgrammEin();
    Module1::Main();
    return App.exec();
}
