// SPDX-License-Identifier: GPL-3.0-or-later
// Asks an X window to close, as a window manager does when its close box is clicked:
// a WM_DELETE_WINDOW message from the WM_PROTOCOLS of the window, stamped with the X
// server's time of now, as the click on the close box would stamp it.
//
//   fenster_schliessen WINDOW-ID

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The server's time: an empty change to a property of a window of our own comes back
// with it.
Time Serverzeit(Display* Dpy)
{
    const Window Eigenes = XCreateSimpleWindow(Dpy, DefaultRootWindow(Dpy), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(Dpy, Eigenes, PropertyChangeMask);
    const Atom Name = XInternAtom(Dpy, "WM_NAME", False);
    XChangeProperty(Dpy, Eigenes, Name, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent E;
    XWindowEvent(Dpy, Eigenes, PropertyChangeMask, &E);
    XDestroyWindow(Dpy, Eigenes);
    return E.xproperty.time;
}

} // namespace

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
    E.xclient.data.l[1] = static_cast<long>(Serverzeit(Dpy));
    XSendEvent(Dpy, E.xclient.window, False, NoEventMask, &E);
    XCloseDisplay(Dpy);
    return 0;
}
