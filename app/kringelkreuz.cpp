#include "game/Module1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler QtsMeldungen = nullptr;

// Qt gives up with a core dump when it finds no display; a player gets one clear line.
void OhneAnzeige(QtMsgType Typ, const QMessageLogContext& Kontext, const QString& Text)
{
    if (Typ != QtFatalMsg) {
        QtsMeldungen(Typ, Kontext, Text);
        return;
    }
    std::fputs("Kringelkreuz kann kein Fenster öffnen: keine grafische Anzeige gefunden.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int, char**)
{
    // The program takes no command line, so Qt is not given one either.
    int Anzahl = 1;
    char Programm[] = "kringelkreuz";
    char* Argumente[] = {Programm, nullptr};

    QtsMeldungen = qInstallMessageHandler(OhneAnzeige);
    QApplication App(Anzahl, Argumente);
    qInstallMessageHandler(QtsMeldungen);

    Module1::Main();
    return App.exec();
}
