// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Benutzer.h"
#include "game/Module1.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QWindow>

// The running program as a test sees it: started by Main, its windows found by name.

// Whole games as the moves of both players, player 1 first.
namespace Partie {
inline const QStringList Sieg1 = {"A1", "A2", "B1", "B2", "C1"};       // top row on move 5
inline const QStringList Sieg2 = {"A1", "A2", "B1", "B2", "C3", "C2"}; // middle row on move 6
inline const QStringList Remis = {"A1", "B1", "C1", "B2", "A2", "A3", "B3", "C2", "C3"};
} // namespace Partie

inline QWidget* Offen(const QString& Name)
{
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W->objectName() == Name && W->isVisible())
            return W;
    return nullptr;
}

inline QMainWindow* Hauptfenster()
{
    if (!Offen(QStringLiteral("MDIForm1"))) {
        Module1::Main();
        if (!QTest::qWaitForWindowExposed(Offen(QStringLiteral("MDIForm1"))))
            qFatal("The main window did not come up");
    }
    return qobject_cast<QMainWindow*>(Offen(QStringLiteral("MDIForm1")));
}

// Chooses a menu command the way the menu does; returns when the command has ended.
inline void Waehle(const char* Menuepunkt)
{
    QAction* A = Hauptfenster()->findChild<QAction*>(QLatin1StringView(Menuepunkt));
    if (!A)
        return QTest::qFail(qPrintable(QStringLiteral("kein Menüpunkt \"%1\"").arg(Menuepunkt)), __FILE__, __LINE__);
    A->trigger();
}

// A key as the window system delivers it to the window that has the keyboard, so that
// the program's modal windows can block it. False when no window has the keyboard.
[[nodiscard]] inline bool Taste(Qt::Key K, Qt::KeyboardModifiers Mod = Qt::NoModifier)
{
    if (!QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }))
        return false;
    QTest::keyClick(QGuiApplication::focusWindow(), K, Mod);
    return true;
}

// Alt and the access key of a menu title on the main window, then, once the drop-down
// is open, the access key of its item. False when the drop-down did not open.
[[nodiscard]] inline bool WaehleMitTasten(Qt::Key Titel, Qt::Key Punkt)
{
    QTest::keyClick(Hauptfenster()->windowHandle(), Titel, Qt::AltModifier);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        return false;
    QTest::keyClick(QApplication::activePopupWidget(), Punkt);
    return true;
}

// Plays a game from "Neu" by clicks on the cells; an outcome message is answered with
// Return, or the board is closed through its title bar after the moves. True when every
// window came and was answered.
[[nodiscard]] inline bool Spiele(const QStringList& Zuege, bool Abbrechen = false)
{
    Benutzer B;
    B.Dann("Form1", [&](QWidget* Brett) {
        Klicke(Brett, Zuege);
        if (Abbrechen)
            Brett->windowHandle()->close();
    });
    if (!Abbrechen)
        B.Dann("QMessageBox", [](QWidget* Box) { QTest::keyClick(Box, Qt::Key_Return); });
    Waehle("Neu");
    return B.AllesBeantwortet() && B.Unerwartet().isEmpty();
}
