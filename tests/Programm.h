#pragma once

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
