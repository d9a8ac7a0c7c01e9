// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Eingabefolge.h"

#include "ui/Plattform.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <private/qguiapplication_p.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Fenstersystem = QWindowSystemInterfacePrivate;
using Ereignis = Fenstersystem::WindowSystemEvent;

template <class Art>
std::unique_ptr<Ereignis> Kopiere(const Ereignis& E)
{
    return std::make_unique<Art>(static_cast<const Art&>(E));
}

// The input kinds that can wait. Any other kind of input is rare enough (tablets,
// gestures, files opened from the desktop) to go through as it comes.
std::unique_ptr<Ereignis> Kopie(const Ereignis& E)
{
    switch (E.type) {
    case Fenstersystem::Mouse:
        return Kopiere<Fenstersystem::MouseEvent>(E);
    case Fenstersystem::Wheel:
        return Kopiere<Fenstersystem::WheelEvent>(E);
    case Fenstersystem::Key:
        return Kopiere<Fenstersystem::KeyEvent>(E);
    case Fenstersystem::Touch:
        return Kopiere<Fenstersystem::TouchEvent>(E);
    case Fenstersystem::Close:
        return Kopiere<Fenstersystem::CloseEvent>(E);
    case Fenstersystem::Enter:
        return Kopiere<Fenstersystem::EnterEvent>(E);
    case Fenstersystem::Leave:
        return Kopiere<Fenstersystem::LeaveEvent>(E);
    default:
        return nullptr;
    }
}

// Qt's bridge to a Linux screen reader takes each key as Qt sends it, asks the screen
// reader about it once more and hands it back later, behind whatever input came in the
// meantime, to a window that may have closed by then. A key the program has asked about
// itself goes past it: sent again on the spot as the program's own event, which the
// bridge leaves alone. (Qt sends a key to its window first, so that is where it is
// caught; from the window on it goes its usual way to the widget with the focus.)
class AmVorleserVorbei final : public QObject {
public:
    bool aktiv = false;

protected:
    bool eventFilter(QObject* Ziel, QEvent* E) override
    {
        if (!aktiv || !Ziel->isWindowType() || !E->spontaneous()
            || (E->type() != QEvent::KeyPress && E->type() != QEvent::KeyRelease))
            return false;
        QCoreApplication::sendEvent(Ziel, E);
        return true;
    }
};

// Sees every event of the window system before Qt handles it.
class Pforte final : public QWindowSystemEventHandler {
public:
    ~Pforte() override { Fenstersystem::removeWindowSystemEventhandler(this); }

    bool sendEvent(Ereignis* E) override
    {
        // Qt's X11 connection deactivates the whole program, and so closes an open
        // drop-down, a tenth of a second after a window it took to have the keyboard has
        // gone, unless the X server reports the keyboard given to another window. No such
        // report comes when the window manager had already given it to another window of
        // the program's while the program was busy (GNOME's does so for a click on the
        // main window behind a modal one). The X server is asked instead.
        if (E->type == Fenstersystem::ActivatedWindow
            && !static_cast<Fenstersystem::ActivatedWindowEvent*>(E)->activated && TastaturBeimProgramm())
            return true;
        if (E->type & Fenstersystem::UserInputEvent && (angehalten > 0 || gefragt_wird))
            if (auto K = Kopie(*E)) {
                wartend.push_back(std::move(K));
                return true;
            }
        if (E->type != Fenstersystem::Key)
            return QWindowSystemEventHandler::sendEvent(E);
        auto* Taste = static_cast<Fenstersystem::KeyEvent*>(E);
        // A key goes where the keyboard is now, which is not always where it was when
        // the key was typed: that window may have closed since.
        if (QWindow* Fokus = QGuiApplication::focusWindow())
            Taste->window = Fokus;
        // With no window of its own having the keyboard, Qt would drop access keys; but
        // the window system sends keys to the window that has it. (After windows have
        // come and gone in a burst, Qt was seen to have missed the window system's
        // giving it back.)
        else if (QWindow* Ziel = Taste->window; Ziel && Ziel->isVisible()
                 && !QGuiApplicationPrivate::instance()->isWindowBlocked(Ziel))
            QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
                Ziel, Qt::ActiveWindowFocusReason);
        const bool Gefragt = std::erase(gefragt, E) > 0;
        if (!Gefragt && Frage(*Taste))
            return true;
        // Moved to the front of the application's filters each time: Qt's bridge puts
        // its own there when a screen reader starts listening.
        qApp->installEventFilter(&vorbei);
        const bool Vorher = std::exchange(vorbei.aktiv, Gefragt);
        const bool Genommen = QWindowSystemEventHandler::sendEvent(E);
        vorbei.aktiv = Vorher;
        return Genommen;
    }

    // Behind the key the screen reader is asked about, everything waits: the key acts,
    // or is dropped when the screen reader takes it, and then the rest in order.
    bool Frage(const Fenstersystem::KeyEvent& Taste)
    {
        const QKeyEvent Abbild(Taste.keyType, Taste.key, Taste.modifiers, Taste.nativeScanCode,
                                 Taste.nativeVirtualKey, Taste.nativeModifiers, Taste.unicode, Taste.repeat,
                                 Taste.repeatCount);
        auto K = Kopie(Taste);
        Ereignis* Gemerkt = K.get();
        if (!FrageVorleser(Abbild, [this, Gemerkt](bool Genommen) { Beantwortet(Gemerkt, Genommen); }))
            return false;
        wartend.push_back(std::move(K));
        gefragt_wird = true;
        return true;
    }

    void Beantwortet(Ereignis* Taste, bool Genommen)
    {
        gefragt_wird = false;
        if (Genommen)
            std::erase_if(wartend, [Taste](const auto& E) { return E.get() == Taste; });
        else
            gefragt.push_back(Taste);
        Gibfrei();
    }

    // What waited goes back ahead of anything that came in since: it is older.
    void Gibfrei()
    {
        if (angehalten > 0 || gefragt_wird)
            return;
        for (auto E = wartend.rbegin(); E != wartend.rend(); ++E)
            Fenstersystem::windowSystemEventQueue.prepend(E->release());
        wartend.clear();
        if (auto* Verteiler = QAbstractEventDispatcher::instance())
            Verteiler->wakeUp();
    }

    int angehalten = 0;
    bool gefragt_wird = false;
    std::vector<std::unique_ptr<Ereignis>> wartend;
    // Keys on their way back that the screen reader has been asked about.
    std::vector<const Ereignis*> gefragt;
    AmVorleserVorbei vorbei;
};

Pforte& DiePforte()
{
    static Pforte P;
    return P;
}

} // namespace

void Eingabefolge::Einrichten()
{
    Fenstersystem::installWindowSystemEventHandler(&DiePforte());
    SperreNurImProgramm();
    BereiteVorleserVor();
}

void Eingabefolge::Anhalten()
{
    ++DiePforte().angehalten;
}

void Eingabefolge::Fortsetzen()
{
    --DiePforte().angehalten;
    DiePforte().Gibfrei();
}

void Eingabefolge::GibTastatur(QWidget* Fenster)
{
    Fenster->activateWindow();
    if (QWindow* W = Fenster->windowHandle())
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            W, Qt::ActiveWindowFocusReason);
}
