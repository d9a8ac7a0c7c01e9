// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Plattform.h"

#include "ui/Form1.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <emscripten.h>

// The browser gives the program no descriptors that could be missing.
void SichereStandardkanaele() {}

// Qt and its plugins are linked into the program; there is nothing to load.
void SchliesseQtsLadepfade() {}

// Built into the program, from Debian's Qt translations.
QString QtsUebersetzungen()
{
    return QStringLiteral(":/uebersetzungen");
}

namespace {

// How much larger than the layouts the windows are drawn (WaehleMassstab).
double Massstab = 1;

// A phone or a tablet: a finger is the main pointer.
bool MitDemFinger()
{
    return EM_ASM_INT({ return matchMedia("(pointer: coarse)").matches; });
}

} // namespace

// The browser lends a program no faces, and this Qt brings none (Qt's own DejaVu Sans ran
// wider than the faces the layouts were drawn for): their metric-compatible stand-in,
// Liberation Sans, comes built in, also as the default face, at the classic dialog size;
// on a phone, where the board leaves the windows little room to grow, large enough for
// 14 pixels on the page. Qt draws a face in whole pixels of its own (12 at 9 points).
void LadeSchriften()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/schriften/LiberationSans-Regular.ttf"));
    QFont Schrift(QStringLiteral("Liberation Sans"));
    Schrift.setPointSizeF(MitDemFinger() ? std::max(9.0, std::ceil(14 / Massstab) * 0.75) : 9);
    QGuiApplication::setFont(Schrift);
}

// The page shows the line in place of the game.
void MeldeStartfehler(const QString& Zeile)
{
    std::fputs(qPrintable(Zeile + QLatin1Char('\n')), stderr);
    const QByteArray Text = Zeile.toUtf8();
    EM_ASM({ if (typeof kringelkreuzStartfehler === "function") kringelkreuzStartfehler(UTF8ToString($0)); },
           Text.constData());
}

// The browser has no system colours: the palette's stands in, as on Linux.
QBrush Arbeitsbereichfarbe(const QPalette& Palette)
{
    return Palette.brush(QPalette::Mid);
}

// The page's width is that of the phone held upright: the windows' pixels stay few and
// their texts small. The board is drawn as large as the page takes it whole with its
// frame, which stays in the page's pixels (4 on each side, a 30-pixel title bar).
void WaehleMassstab()
{
    if (!MitDemFinger() || qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const double Faktor = std::min((EM_ASM_DOUBLE({ return innerWidth; }) - 2 * 4) / Pixel(Form1::Layout.Width),
                                   (EM_ASM_DOUBLE({ return innerHeight; }) - 3 * 4 - 30) / Pixel(Form1::Layout.Height));
    // Rounded down, so that the board fits.
    if (Faktor > 1) {
        Massstab = std::floor(Faktor * 100) / 100;
        qputenv("QT_SCALE_FACTOR", QByteArray::number(Massstab, 'f', 2));
    }
}

void Platziere(QWidget* Fenster)
{
    if (!MitDemFinger())
        return;
    Fenster->winId();
    const QMargins Rahmen = Fenster->windowHandle()->frameMargins();
    const QRect Seite = Fenster->screen()->availableGeometry();
    Fenster->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Fenster->size().grownBy(Rahmen), Seite)
                      .topLeft());
}

void ZeigeProgrammende()
{
    EM_ASM({ if (typeof kringelkreuzBeendet === "function") kringelkreuzBeendet(); });
}

// The window system lets the program go at once.
void EndeSpaetestens(int) {}

// Qt's own word on the keyboard is the window system's here.
bool TastaturBeimProgramm()
{
    return false;
}

// Qt's browser windows block nothing of their own: its modality is the only one. But no
// window manager keeps the keyboard with a modal window either: a click beside it (on
// the page, the menu bar, the blocked board) gave the keyboard to what it hit, or to
// nothing, and the keys typed next went nowhere. It goes back to the modal window at
// once, before the next key.
void SperreNurImProgramm()
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* Fenster) {
        QWindow* Modal = QGuiApplication::modalWindow();
        if (Modal && Fenster != Modal && (!Fenster || qt_window_private(Fenster)->blockedByModalWindow))
            QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
                Modal, Qt::ActiveWindowFocusReason);
    });
}
