// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Eingabefolge.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <memory>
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

// Sees every event of the window system before Qt handles it.
class Pforte final : public QWindowSystemEventHandler {
public:
    ~Pforte() override { Fenstersystem::removeWindowSystemEventhandler(this); }

    bool sendEvent(Ereignis* E) override
    {
        if (angehalten > 0 && (E->type & Fenstersystem::UserInputEvent))
            if (auto K = Kopie(*E)) {
                wartend.push_back(std::move(K));
                return true;
            }
        // A key goes where the keyboard is now, which is not always where it was when
        // the key was typed: that window may have closed since.
        if (E->type == Fenstersystem::Key)
            if (QWindow* Fokus = QGuiApplication::focusWindow())
                static_cast<Fenstersystem::KeyEvent*>(E)->window = Fokus;
        return QWindowSystemEventHandler::sendEvent(E);
    }

    int angehalten = 0;
    std::vector<std::unique_ptr<Ereignis>> wartend;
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
}

void Eingabefolge::Anhalten()
{
    ++DiePforte().angehalten;
}

void Eingabefolge::Fortsetzen()
{
    Pforte& P = DiePforte();
    if (--P.angehalten > 0)
        return;
    // Ahead of anything that came in since: it is older.
    for (auto E = P.wartend.rbegin(); E != P.wartend.rend(); ++E)
        Fenstersystem::windowSystemEventQueue.prepend(E->release());
    P.wartend.clear();
    if (auto* Verteiler = QAbstractEventDispatcher::instance())
        Verteiler->wakeUp();
}

void Eingabefolge::GibTastatur(QWidget* Fenster)
{
    Fenster->activateWindow();
    if (QWindow* W = Fenster->windowHandle())
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            W, Qt::ActiveWindowFocusReason);
}
