// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark, run under an X server: starts a program, measures the time from
// exec to the first frame drawn in one of its windows (X DAMAGE) and its peak resident
// memory up to that frame; for the game it also clicks board cells with XTest and measures the time from
// the button's release to the repaint of that cell.
//
//   startmessung RUNS GAME FLOOR

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

Display* Dpy;
Window Wurzel;
int DamageBasis;

double Ms(Uhr::time_point Seit)
{
    return std::chrono::duration<double, std::milli>(Uhr::now() - Seit).count();
}

// The next X event, or false after Frist milliseconds without one.
bool NaechstesEreignis(XEvent& E, int Frist)
{
    const auto Bis = Uhr::now() + std::chrono::milliseconds(Frist);
    while (!XPending(Dpy)) {
        const int Rest = int(std::chrono::duration_cast<std::chrono::milliseconds>(Bis - Uhr::now()).count());
        if (Rest <= 0)
            return false;
        pollfd P{ConnectionNumber(Dpy), POLLIN, 0};
        poll(&P, 1, Rest);
    }
    XNextEvent(Dpy, &E);
    return true;
}

// Waits for an event that Passt accepts; every new top-level window gets a damage watch.
bool Warte(const std::function<bool(const XEvent&)>& Passt, int Frist = 10000)
{
    const auto Bis = Uhr::now() + std::chrono::milliseconds(Frist);
    XEvent E;
    while (Uhr::now() < Bis) {
        if (!NaechstesEreignis(E, 50))
            continue;
        if (E.type == CreateNotify && E.xcreatewindow.parent == Wurzel)
            XDamageCreate(Dpy, E.xcreatewindow.window, XDamageReportRawRectangles);
        if (Passt(E))
            return true;
    }
    return false;
}

// Drops events until none has come for Ruhe milliseconds.
void BisRuhe(int Ruhe)
{
    XEvent E;
    while (NaechstesEreignis(E, Ruhe))
        if (E.type == CreateNotify && E.xcreatewindow.parent == Wurzel)
            XDamageCreate(Dpy, E.xcreatewindow.window, XDamageReportRawRectangles);
}

std::string Titel(Window W)
{
    char* Name = nullptr;
    std::string T;
    if (XFetchName(Dpy, W, &Name) && Name) {
        T = Name;
        XFree(Name);
    }
    return T;
}

bool IstSchaden(const XEvent& E) { return E.type == DamageBasis + XDamageNotify; }

// A new top-level window may be input-only or gone before its damage watch is made;
// such a window draws nothing to measure, so the error is passed over.
int UebergehFehler(Display*, XErrorEvent* F)
{
    if (F->error_code == BadMatch || F->error_code == BadWindow || F->error_code == BadDrawable)
        return 0;
    std::fprintf(stderr, "X-Fehler %d bei Anfrage %d\n", F->error_code, F->request_code);
    std::exit(1);
}

void Taste(KeySym Sym, bool Alt = false)
{
    const KeyCode AltCode = XKeysymToKeycode(Dpy, XK_Alt_L);
    if (Alt)
        XTestFakeKeyEvent(Dpy, AltCode, True, CurrentTime);
    XTestFakeKeyEvent(Dpy, XKeysymToKeycode(Dpy, Sym), True, CurrentTime);
    XTestFakeKeyEvent(Dpy, XKeysymToKeycode(Dpy, Sym), False, CurrentTime);
    if (Alt)
        XTestFakeKeyEvent(Dpy, AltCode, False, CurrentTime);
    XFlush(Dpy);
}

// Peak resident memory of the process so far (VmHWM), in KiB.
long SpitzeBisher(pid_t Prozess)
{
    const std::string Pfad = "/proc/" + std::to_string(Prozess) + "/status";
    FILE* Datei = std::fopen(Pfad.c_str(), "r");
    long KiB = 0;
    char Zeile[256];
    while (Datei && std::fgets(Zeile, sizeof Zeile, Datei))
        if (std::sscanf(Zeile, "VmHWM: %ld kB", &KiB) == 1)
            break;
    if (Datei)
        std::fclose(Datei);
    return KiB;
}

struct Lauf {
    double ErsterFrame = -1;
    long SpitzeKiB = 0;
    std::vector<double> Klicks;
};

// Opens the board with Alt+S, N and clicks eight cells that make no line.
void Klicke(Window Haupt, Lauf& L)
{
    XSetInputFocus(Dpy, Haupt, RevertToParent, CurrentTime);
    BisRuhe(30);
    Taste(XK_s, true);
    Warte([](const XEvent& E) { return E.type == MapNotify; });
    BisRuhe(30);
    Taste(XK_n);
    Window Brett = 0;
    Warte([&](const XEvent& E) {
        if (E.type == MapNotify && E.xmap.window != Haupt && Titel(E.xmap.window) == "Kringelkreuz")
            Brett = E.xmap.window;
        return Brett != 0;
    });
    if (!Brett)
        return;
    BisRuhe(100);
    int Bx, By;
    Window Kind;
    XTranslateCoordinates(Dpy, Brett, Wurzel, 0, 0, &Bx, &By, &Kind);
    // A1, B1, C1, B2, A2, A3, B3, C2: no line for either player.
    const int Zellen[8][2] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 1}};
    for (const auto& Z : Zellen) {
        const int X = 16 + 104 * Z[0], Y = 8 + 96 * Z[1];
        XTestFakeMotionEvent(Dpy, -1, Bx + X + 48, By + Y + 44, CurrentTime);
        XFlush(Dpy);
        BisRuhe(40);
        XTestFakeButtonEvent(Dpy, 1, True, CurrentTime);
        XFlush(Dpy);
        BisRuhe(40);
        const auto Los = Uhr::now();
        XTestFakeButtonEvent(Dpy, 1, False, CurrentTime);
        XFlush(Dpy);
        const bool Gemalt = Warte([&](const XEvent& E) {
            if (!IstSchaden(E))
                return false;
            const auto& D = reinterpret_cast<const XDamageNotifyEvent&>(E);
            return D.drawable == Brett && D.area.x < X + 97 && D.area.x + D.area.width > X
                   && D.area.y < Y + 89 && D.area.y + D.area.height > Y;
        }, 2000);
        if (Gemalt)
            L.Klicks.push_back(Ms(Los));
    }
}

Lauf Starte(const char* Programm, bool MitKlicks)
{
    XSync(Dpy, True);
    Lauf L;
    const auto Los = Uhr::now();
    const pid_t Kind = fork();
    if (Kind == 0) {
        execl(Programm, Programm, static_cast<char*>(nullptr));
        _exit(127);
    }
    Window Haupt = 0;
    std::set<Window> Gezeigt;
    Warte([&](const XEvent& E) {
        if (E.type == MapNotify)
            Gezeigt.insert(E.xmap.window);
        if (IstSchaden(E) && Gezeigt.count(reinterpret_cast<const XDamageNotifyEvent&>(E).drawable)) {
            L.ErsterFrame = Ms(Los);
            Haupt = reinterpret_cast<const XDamageNotifyEvent&>(E).drawable;
            return true;
        }
        return false;
    });
    L.SpitzeKiB = SpitzeBisher(Kind);
    if (MitKlicks && Haupt)
        Klicke(Haupt, L);
    kill(Kind, SIGTERM);
    waitpid(Kind, nullptr, 0);
    BisRuhe(50);
    return L;
}

double Median(std::vector<double> V)
{
    if (V.empty())
        return 0;
    std::sort(V.begin(), V.end());
    const size_t M = V.size() / 2;
    return V.size() % 2 ? V[M] : (V[M - 1] + V[M]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: %s LAEUFE SPIEL BODEN\n", argv[0]);
        return 2;
    }
    const int Laeufe = std::atoi(argv[1]);
    Dpy = XOpenDisplay(nullptr);
    int Fehler, Haupt, Neben;
    if (!Dpy || !XDamageQueryExtension(Dpy, &DamageBasis, &Fehler) || !XTestQueryExtension(Dpy, &Fehler, &Fehler, &Haupt, &Neben)) {
        std::fprintf(stderr, "Braucht ein X mit DAMAGE und XTEST\n");
        return 1;
    }
    XSetErrorHandler(UebergehFehler);
    Wurzel = DefaultRootWindow(Dpy);
    XSelectInput(Dpy, Wurzel, SubstructureNotifyMask);

    std::vector<double> SpielMs, BodenMs, SpielKiB, BodenKiB, ZeitVerh, SpeicherVerh, Klicks;
    Starte(argv[2], false); // warms the caches of both
    Starte(argv[3], false);
    for (int i = 0; i < Laeufe; ++i) {
        // Interleaved, and the order within a pair alternates.
        const bool SpielZuerst = i % 2 == 0;
        Lauf A = Starte(SpielZuerst ? argv[2] : argv[3], SpielZuerst);
        Lauf B = Starte(SpielZuerst ? argv[3] : argv[2], !SpielZuerst);
        Lauf& Spiel = SpielZuerst ? A : B;
        Lauf& Boden = SpielZuerst ? B : A;
        std::printf("Lauf %2d: Spiel %6.1f ms %6ld KiB | Boden %6.1f ms %6ld KiB | %zu Klicks\n", i + 1,
                    Spiel.ErsterFrame, Spiel.SpitzeKiB, Boden.ErsterFrame, Boden.SpitzeKiB, Spiel.Klicks.size());
        SpielMs.push_back(Spiel.ErsterFrame);
        BodenMs.push_back(Boden.ErsterFrame);
        SpielKiB.push_back(double(Spiel.SpitzeKiB));
        BodenKiB.push_back(double(Boden.SpitzeKiB));
        ZeitVerh.push_back(Spiel.ErsterFrame / Boden.ErsterFrame);
        SpeicherVerh.push_back(double(Spiel.SpitzeKiB) / double(Boden.SpitzeKiB));
        Klicks.insert(Klicks.end(), Spiel.Klicks.begin(), Spiel.Klicks.end());
    }
    std::printf("\nErster Frame (Median): Spiel %.1f ms, Boden %.1f ms; Median der Verhältnisse %.3f\n",
                Median(SpielMs), Median(BodenMs), Median(ZeitVerh));
    std::printf("Spitze RSS (Median):   Spiel %.0f KiB, Boden %.0f KiB; Median der Verhältnisse %.3f\n",
                Median(SpielKiB), Median(BodenKiB), Median(SpeicherVerh));
    std::sort(Klicks.begin(), Klicks.end());
    if (!Klicks.empty())
        std::printf("Klick bis Neuzeichnen: Median %.2f ms, 90. Perzentil %.2f ms, %zu Klicks\n", Median(Klicks),
                    Klicks[Klicks.size() * 9 / 10], Klicks.size());
    XCloseDisplay(Dpy);
    return 0;
}
