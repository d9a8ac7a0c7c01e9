// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Plattform.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

void SichereStandardkanaele()
{
    for (int Kanal = 0; Kanal <= 2; ++Kanal)
        if (fcntl(Kanal, F_GETFD) == -1 && open("/dev/null", Kanal == 0 ? O_RDONLY : O_WRONLY) != Kanal)
            _exit(1);
}

// The system's Qt finds its plugins in the system's folders, which only root may change.
void SchliesseQtsLadepfade() {}

// The system's own faces, or their metric-compatible stand-ins, serve.
void LadeSchriften() {}

QString QtsUebersetzungen()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void MeldeStartfehler(const QString& Zeile)
{
    std::fputs(qPrintable(Zeile + QLatin1Char('\n')), stderr);
}

QBrush Arbeitsbereichfarbe(const QPalette& Palette)
{
    return Palette.brush(QPalette::Mid);
}

// The window closing is all the desktop needs to see.
// The system's own scale, if any, and its own placement.
void WaehleMassstab() {}

void Platziere(QWidget*) {}

void ZeigeProgrammende() {}

// Qt's Wayland connection can wait for ever for its reading thread when it is torn down
// on a busy machine. Nothing is kept at the end of a game, so it is not waited for long.
void EndeSpaetestens(int Status)
{
    std::thread([Status] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        std::_Exit(Status);
    }).detach();
}

// X11 and Wayland leave a blocked window's input to the program.
void SperreNurImProgramm() {}

bool TastaturBeimProgramm()
{
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11)
        return false;
    xcb_connection_t* Verbindung = X11->connection();
    xcb_get_input_focus_reply_t* Antwort =
        xcb_get_input_focus_reply(Verbindung, xcb_get_input_focus(Verbindung), nullptr);
    if (!Antwort)
        return false;
    const xcb_window_t Fokus = Antwort->focus;
    std::free(Antwort);
    const auto Fenster = QGuiApplication::topLevelWindows();
    return std::any_of(Fenster.begin(), Fenster.end(),
                       [Fokus](QWindow* W) { return W->handle() && W->isVisible() && W->winId() == Fokus; });
}
