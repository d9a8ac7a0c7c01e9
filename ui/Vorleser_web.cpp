// SPDX-License-Identifier: GPL-3.0-or-later
// The screen reader in the browser. Qt has no bridge to it there, so the program shows
// the page its accessible objects itself: each window that is shown, with its controls,
// becomes hidden elements under the game's canvas, the control with the keyboard their
// active element; what a screen reader on the desktop says on its own (a window that
// comes up, a text told with a control, a notification) goes to the page's live region.
// The page draws both (kringelkreuzVorleser in index.html). Keys go to the game
// unasked: in the page the browser hands them to a screen reader first.

#include "ui/Plattform.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>
#include <utility>

namespace {

QString Rolle(QAccessible::Role R)
{
    switch (R) {
    case QAccessible::Window:
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::AlertMessage:
        return QStringLiteral("alertdialog");
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::MenuBar:
        return QStringLiteral("menubar");
    case QAccessible::PopupMenu:
        return QStringLiteral("menu");
    case QAccessible::MenuItem:
        return QStringLiteral("menuitem");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    default:
        return QStringLiteral("group");
    }
}

QString Kennung(QAccessibleInterface* I)
{
    return QString::number(QAccessible::uniqueId(I));
}

QJsonObject Knoten(QAccessibleInterface* I)
{
    QJsonObject K{{QStringLiteral("i"), Kennung(I)}, {QStringLiteral("r"), Rolle(I->role())},
                  {QStringLiteral("n"), I->text(QAccessible::Name)}};
    if (const QString B = I->text(QAccessible::Description); !B.isEmpty())
        K[QStringLiteral("b")] = B;
    if (I->state().disabled)
        K[QStringLiteral("a")] = true;
    QJsonArray Kinder;
    for (int n = 0; n < I->childCount(); ++n) {
        QAccessibleInterface* C = I->child(n);
        // A notification is only said, not kept.
        if (C && !C->state().invisible && C->role() != QAccessible::Notification)
            Kinder.append(Knoten(C));
    }
    if (!Kinder.isEmpty())
        K[QStringLiteral("k")] = Kinder;
    return K;
}

// What the desktop's screen reader says when a window takes the keyboard: its name,
// an alert's text, its description.
QString Fensteransage(QAccessibleInterface* Fenster)
{
    QStringList Teile{Fenster->text(QAccessible::Name)};
    if (Fenster->role() == QAccessible::AlertMessage)
        for (int n = 0; n < Fenster->childCount(); ++n)
            if (QAccessibleInterface* C = Fenster->child(n); C && C->role() == QAccessible::StaticText)
                Teile << C->text(QAccessible::Name);
    Teile << Fenster->text(QAccessible::Description);
    Teile.removeAll(QString());
    for (QString& T : Teile)
        if (!T.endsWith(QLatin1Char('.')) && !T.endsWith(QLatin1Char('!')))
            T += QLatin1Char('.');
    return Teile.join(QLatin1Char(' '));
}

// The window a control is in; a drop-down menu belongs to the window of its menu bar.
QAccessibleInterface* FensterVon(QAccessibleInterface* I)
{
    for (; I; I = I->parent())
        if (auto* W = qobject_cast<QWidget*>(I->object()); W && W->isWindow() && W->windowType() != Qt::Popup)
            return I;
    return nullptr;
}

// Gathers what changed in one turn of the event loop and hands it to the page at its end.
struct Spiegel {
    QStringList Ansagen;
    QString Fokus;
    QString FokusFenster;
    bool Faellig = false;

    // The keyboard on I: a window that takes it is said.
    void Fokussiere(QAccessibleInterface* I)
    {
        Fokus = Kennung(I);
        if (QAccessibleInterface* F = FensterVon(I); F && Kennung(F) != FokusFenster) {
            FokusFenster = Kennung(F);
            Ansagen << Fensteransage(F);
        }
        Bald();
    }

    void Merke(QAccessibleEvent* E)
    {
        QAccessibleInterface* I = E->accessibleInterface();
        switch (E->type()) {
        case QAccessible::Focus:
            Fokussiere(I);
            break;
        case QAccessible::DescriptionChanged:
            if (Kennung(I) == Fokus && !I->text(QAccessible::Description).isEmpty())
                Ansagen << I->text(QAccessible::Description);
            break;
        // A drop-down that closes gives the keyboard back without a word of its own.
        case QAccessible::PopupMenuEnd:
            if (QAccessibleInterface* F = QAccessible::queryAccessibleInterface(QGuiApplication::focusObject()))
                Fokussiere(F);
            break;
        case QAccessible::ObjectShow:
            if (I->role() == QAccessible::Notification)
                Ansagen << I->text(QAccessible::Name);
            break;
        default:
            break;
        }
        Bald();
    }

    // A timer rather than a queued call: a call queued while a dialog closes waits in
    // Qt's browser port for the next input, a timer does not.
    void Bald()
    {
        if (!std::exchange(Faellig, true))
            QTimer::singleShot(1, qApp, [this] { Zeige(); });
    }

    void Zeige()
    {
        Faellig = false;
        QJsonArray Fenster;
        if (QAccessibleInterface* A = QAccessible::queryAccessibleInterface(qApp))
            for (int n = 0; n < A->childCount(); ++n)
                if (QAccessibleInterface* F = A->child(n); F && !F->state().invisible)
                    Fenster.append(Knoten(F));
        const QByteArray Text = QJsonDocument(QJsonObject{{QStringLiteral("fenster"), Fenster},
                                                          {QStringLiteral("fokus"), Fokus},
                                                          {QStringLiteral("ansagen"), QJsonArray::fromStringList(Ansagen)}})
                                    .toJson(QJsonDocument::Compact);
        Ansagen.clear();
        EM_ASM({ if (typeof kringelkreuzVorleser === "function") kringelkreuzVorleser(JSON.parse(UTF8ToString($0))); },
               Text.constData());
    }
};

Spiegel& DerSpiegel()
{
    static Spiegel S;
    return S;
}

} // namespace

void BereiteVorleserVor()
{
    QAccessible::installUpdateHandler([](QAccessibleEvent* E) { DerSpiegel().Merke(E); });
    // A window without a control that takes the keyboard (the main window) has it itself.
    QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, [](QObject* O) {
        if (QAccessibleInterface* I = QAccessible::queryAccessibleInterface(O))
            DerSpiegel().Fokussiere(I);
    });
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

bool FrageVorleser(const QKeyEvent&, std::function<void(bool)>)
{
    return false;
}
