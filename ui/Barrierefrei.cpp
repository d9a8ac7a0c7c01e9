// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Barrierefrei.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

namespace {

// A screen reader meets the board and the list, the program's plain windows, as windows
// rather than as a blank area; and a window's notice as a notification.
QAccessibleInterface* AlsFenster(const QString& Klasse, QObject* O)
{
    auto* W = qobject_cast<QWidget*>(O);
    if (Klasse != QLatin1StringView("QWidget") || !W)
        return nullptr;
    if (W->isWindow())
        return new QAccessibleWidget(W, QAccessible::Window);
    if (W->objectName() == QLatin1StringView("Hinweis"))
        return new QAccessibleWidget(W, QAccessible::Notification);
    return nullptr;
}

// Takes a told text back from its control whenever the keyboard leaves it.
class Verklingen final : public QObject {
public:
    explicit Verklingen(QWidget* Control)
        : QObject(Control)
    {
        Control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* O, QEvent* E) override
    {
        if (E->type() == QEvent::FocusOut)
            static_cast<QWidget*>(O)->setAccessibleDescription({});
        return false;
    }
};

} // namespace

void Barrierefrei::Einrichten()
{
    QAccessible::installFactory(AlsFenster);
}

void Barrierefrei::SetzeSprechname(QWidget* Control, const Steuerelement& Zeile, const QString& Caption)
{
    if (!Zeile.Sprechname)
        return;
    const QString Inhalt = Caption.trimmed();
    Control->setAccessibleName(QString::fromUtf8(Zeile.Sprechname)
                                   .arg(Inhalt.isEmpty() ? QStringLiteral("leer") : Inhalt));
}

void Barrierefrei::Sage(QWidget* Fenster, const QString& Text)
{
    QWidget* Control = Fenster ? Fenster->focusWidget() : nullptr;
    if (!Control)
        return;
    Control->setAccessibleDescription(Text);
    if (!Control->findChild<Verklingen*>(QString(), Qt::FindDirectChildrenOnly))
        new Verklingen(Control);
}

void Barrierefrei::Melde(QWidget* Fenster, const QString& Text)
{
    if (!Fenster)
        return;
    auto* Hinweis = Fenster->findChild<QWidget*>(QStringLiteral("Hinweis"), Qt::FindDirectChildrenOnly);
    if (!Hinweis) {
        // No size: nothing to see.
        Hinweis = new QWidget(Fenster);
        Hinweis->setObjectName(QStringLiteral("Hinweis"));
        Hinweis->setGeometry(0, 0, 0, 0);
    }
    Hinweis->hide();
    Hinweis->setAccessibleName(Text);
    Hinweis->show();
}
