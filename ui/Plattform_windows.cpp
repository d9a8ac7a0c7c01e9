// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Plattform.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdio>
#include <windows.h>

// A program of the Windows subsystem has no standard channels to protect.
void SichereStandardkanaele() {}

// Qt's plugins are linked into the one .exe: no folder is searched for more. (The DLL
// build of the start-up benchmark finds its plugins beside the program, as Qt does.)
void SchliesseQtsLadepfade()
{
#ifdef QT_STATIC
    QCoreApplication::setLibraryPaths({});
#endif
}

// Built into the program, from Debian's Qt translations.
// The system's own faces, or their metric-compatible stand-ins, serve.
void LadeSchriften() {}

QString QtsUebersetzungen()
{
    return QStringLiteral(":/uebersetzungen");
}

// Started from the desktop there is no console to read a line on: the player gets a box.
void MeldeStartfehler(const QString& Zeile)
{
    std::fputs(qPrintable(Zeile + QLatin1Char('\n')), stderr);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(Zeile.utf16()), L"Kringelkreuz",
                MB_OK | MB_ICONERROR);
}

QBrush Arbeitsbereichfarbe(const QPalette&)
{
    const COLORREF Farbe = GetSysColor(COLOR_APPWORKSPACE);
    return QColor(GetRValue(Farbe), GetGValue(Farbe), GetBValue(Farbe));
}

// The window closing is all the desktop needs to see.
// The system's own scale, if any, and its own placement.
void WaehleMassstab() {}

void Platziere(QWidget*) {}

void ZeigeProgrammende() {}

// The window system lets the program go at once.
void EndeSpaetestens(int) {}

// Qt's own word on the keyboard is the window system's here.
bool TastaturBeimProgramm()
{
    return false;
}

namespace {

// Qt disables a window while a modal window blocks it, and Windows drops a click on a
// disabled window when it takes the click from its queue: before the program has handled
// the input ahead of it. A click on the main window's menu behind the key that closes the
// list was lost that way when both came at once. So a blocked window stays enabled and
// Qt's modality drops what reaches it while it is blocked, in its turn; it is only kept
// from being activated, so that the keyboard stays with the modal window.
class Sperre final : public QObject {
protected:
    bool eventFilter(QObject* Ziel, QEvent* E) override
    {
        const bool Blockiert = E->type() == QEvent::WindowBlocked;
        if ((Blockiert || E->type() == QEvent::WindowUnblocked) && Ziel->isWindowType())
            if (auto* W = static_cast<QWindow*>(Ziel); W->handle()) {
                const auto Hwnd = reinterpret_cast<HWND>(W->winId());
                EnableWindow(Hwnd, TRUE);
                const LONG_PTR Stil = GetWindowLongPtrW(Hwnd, GWL_EXSTYLE);
                SetWindowLongPtrW(Hwnd, GWL_EXSTYLE,
                                  Blockiert ? Stil | WS_EX_NOACTIVATE : Stil & ~LONG_PTR(WS_EX_NOACTIVATE));
            }
        return false;
    }
};

} // namespace

void SperreNurImProgramm()
{
    // Only Windows' own windows are disabled; the offscreen test platform's window ids
    // are numbers of its own, which could name some other window.
    static Sperre S;
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        qApp->installEventFilter(&S);
}

// A Windows screen reader sees the keys before the program does: nobody is asked here.
void BereiteVorleserVor() {}

bool FrageVorleser(const QKeyEvent&, std::function<void(bool)>)
{
    return false;
}

// The one .exe leaves out the common style's built-in images (packaging/windows.cmake);
// Qt's start-up still registers them by name, which now registers nothing.
int qInitResources_qstyle()
{
    return 1;
}
int qCleanupResources_qstyle()
{
    return 1;
}
