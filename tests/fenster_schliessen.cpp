// SPDX-License-Identifier: GPL-3.0-or-later
// Asks an X window to close, as a window manager does when its close box is clicked:
// a WM_DELETE_WINDOW message from the WM_PROTOCOLS of the window.
//
//   fenster_schliessen WINDOW-ID

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s FENSTER-ID\n", argv[0]);
        return 2;
    }
    Display* Dpy = XOpenDisplay(nullptr);
    if (!Dpy)
        return 1;
    XEvent E{};
    E.xclient.type = ClientMessage;
    E.xclient.window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    E.xclient.message_type = XInternAtom(Dpy, "WM_PROTOCOLS", False);
    E.xclient.format = 32;
    E.xclient.data.l[0] = static_cast<long>(XInternAtom(Dpy, "WM_DELETE_WINDOW", False));
    E.xclient.data.l[1] = CurrentTime;
    XSendEvent(Dpy, E.xclient.window, False, NoEventMask, &E);
    XCloseDisplay(Dpy);
    return 0;
}
