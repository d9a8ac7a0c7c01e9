// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Barrierefrei.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {

// A label beside another one, set a little lower or higher, is one row with it for a
// screen reader that reads a window line by line (Orca's flat review parts labels whose
// middles are more than 5 pixels apart: the list's second row came apart). It gives the
// height of the label to its left as its own.
class Beschriftung final : public QAccessibleWidget {
public:
    explicit Beschriftung(QLabel* L)
        : QAccessibleWidget(L, QAccessible::StaticText)
    {
    }

    // A picture stays one, as Qt has it (the outcome box's icon).
    QAccessible::Role role() const override
    {
        return static_cast<const QLabel*>(widget())->pixmap().isNull() ? QAccessible::StaticText
                                                                       : QAccessible::Graphic;
    }

    QString text(QAccessible::Text T) const override
    {
        if (T == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(T);
    }

    QRect rect() const override
    {
        QRect R = QAccessibleWidget::rect();
        const QWidget* L = widget();
        if (!L->parentWidget())
            return R;
        for (const QLabel* Links : L->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QRect G = Links->geometry();
            if (Links != L && !Links->text().isEmpty() && G.right() < L->x() && G.top() <= L->y()
                && L->y() <= G.bottom()) {
                R.setTop(R.top() - (L->y() - G.top()));
                R.setHeight(G.height());
                break;
            }
        }
        return R;
    }
};

// A screen reader meets the board and the list, the program's plain windows, as windows
// rather than as a blank area; a window's notice as a notification; the list's rows as
// rows.
QAccessibleInterface* AlsFenster(const QString& Klasse, QObject* O)
{
    if (auto* L = qobject_cast<QLabel*>(O); L && Klasse == QLatin1StringView("QLabel"))
        return new Beschriftung(L);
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
