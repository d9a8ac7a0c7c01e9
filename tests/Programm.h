#pragma once

#include "Benutzer.h"
#include "game/Module1.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTest>

// The running program as a test sees it: started by Main, its windows found by name.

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
    Hauptfenster()->findChild<QAction*>(QLatin1StringView(Menuepunkt))->trigger();
}

// Plays a game from "Neu" by clicks on the cells; an outcome message is answered with
// Return, or the board is closed through its title bar after the moves. True when every
// window came and was answered.
inline bool Spiele(const QStringList& Zuege, bool Abbrechen = false)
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
