// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fenster.h"

#include "ui/Barrierefrei.h"
#include "ui/Eingabefolge.h"
#include "ui/Knopf.h"
#include "ui/Plattform.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <private/qguiapplication_p.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// Keeps the promises of one loaded window. From its closing on, the window takes no
// input: whatever was queued for it before (clicks, close requests) is dropped, and the
// modal showing that waits on it ends at once, with the input behind the close waiting
// until it has returned. While one of its click handlers runs it takes no other click,
// so no Click starts inside another.
class Waechter : public QObject {
public:
    Waechter(Fenster& F, QWidget* W)
        : QObject(W)
        , fenster_(F)
    {
    }

    bool Gesperrt() const { return geschlossen_ || handler_ > 0; }
    static bool Blockiert(QWidget* W)
    {
        return W->windowHandle() && QGuiApplicationPrivate::instance()->isWindowBlocked(W->windowHandle());
    }
    void Bewache(QWidget* W) { W->installEventFilter(this); }

    void Warte()
    {
        if (geschlossen_)
            return;
        QEventLoop Schleife;
        bool Angehalten = false;
        schleife_ = &Schleife;
        angehalten_ = &Angehalten;
        Schleife.exec(QEventLoop::DialogExec);
        if (Angehalten)
            Eingabefolge::Fortsetzen();
    }

    // Runs one Click unless the window takes no input.
    void Klick(Klickhandler Handler, const char* Name)
    {
        if (Gesperrt())
            return;
        const QPointer<Waechter> Selbst = this;
        ++handler_;
        fenster_.ansage_.clear();
        Handler(fenster_, Name);
        if (Selbst)
            --handler_;
    }

protected:
    bool eventFilter(QObject* O, QEvent* E) override
    {
        switch (E->type()) {
        case QEvent::Close:
            if (O != parent())
                return false;
            // Closed already, or blocked by a modal window: Qt lets through a close of a
            // blocked window that comes from the window itself (the browser's title bars
            // close a window so); it is input like any other.
            if (geschlossen_ || Blockiert(static_cast<QWidget*>(O))) {
                E->ignore();
                return true;
            }
            Schliesst();
            return false;
        case QEvent::KeyPress:
            if (Gesperrt())
                return true;
            // Return and Enter press the focused button as Space does.
            if (const auto* Taste = static_cast<QKeyEvent*>(E);
                (Taste->key() == Qt::Key_Return || Taste->key() == Qt::Key_Enter) && !Taste->isAutoRepeat())
                if (auto* Knopf = qobject_cast<QPushButton*>(O); Knopf && Knopf->isEnabled()) {
                    Knopf->click();
                    return true;
                }
            return false;
        case QEvent::Shortcut:
            if (Gesperrt())
                return true;
            // An access key presses its button now, not a moment later as Qt shows it,
            // so that the keys typed behind it find the state it leaves.
            if (auto* Knopf = qobject_cast<QPushButton*>(O);
                Knopf && Knopf->isEnabled() && !static_cast<QShortcutEvent*>(E)->isAmbiguous()) {
                Knopf->setFocus(Qt::ShortcutFocusReason);
                Knopf->click();
                return true;
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return Gesperrt();
        default:
            return false;
        }
    }

private:
    void Schliesst()
    {
        geschlossen_ = true;
        if (fenster_.waechter_ == this)
            fenster_.waechter_ = nullptr;
        if (schleife_) {
            *angehalten_ = true;
            Eingabefolge::Anhalten();
            schleife_->quit();
        }
    }

    Fenster& fenster_;
    bool geschlossen_ = false;
    int handler_ = 0;
    QPointer<QEventLoop> schleife_;
    bool* angehalten_ = nullptr; // lives with schleife_
};

namespace {

// The first window shown modeless is the main window: the modal ones belong to it.
QPointer<QWidget> Hauptfenster;

// The workspace in the system's colour, following changes of the desktop's theme.
class Arbeitsbereich : public QMdiArea {
public:
    Arbeitsbereich() { Einfaerben(); }

protected:
    void changeEvent(QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::PaletteChange)
            Einfaerben();
        QMdiArea::changeEvent(Ereignis);
    }

private:
    void Einfaerben() { setBackground(Arbeitsbereichfarbe(palette())); }
};

QFont Schriftart(const Schrift& S)
{
    QFont Font;
    // Metric-compatible or plain sans-serif faces stand in where the named one is missing.
    Font.setFamilies({QString::fromLatin1(S.Name), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    Font.setStyleHint(QFont::SansSerif);
    Font.setPointSizeF(S.Punkte);
    Font.setWeight(QFont::Weight(S.Gewicht));
    return Font;
}

// A menu bar whose title has just been chosen by its access key stays armed until a
// timer of its own fires, and its handler runs long before that (the window it opens
// is shown and closed in between): a Return typed behind the closing would choose that
// title again, a Tab would move to the next one. Before a command runs, the bar is put
// to rest as Escape puts it, so what comes next meets it the same at any speed.
void LeisteInRuhe(QMenuBar* Leiste)
{
    QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(Leiste, &Escape);
}

const Steuerelement& Zeile(std::span<const Steuerelement> Steuerelemente, const char* Name)
{
    const auto Gefunden = std::find_if(Steuerelemente.begin(), Steuerelemente.end(),
                                       [Name](const Steuerelement& S) { return qstrcmp(S.Name, Name) == 0; });
    Q_ASSERT_X(Gefunden != Steuerelemente.end(), "Fenster", Name);
    return *Gefunden;
}

} // namespace

Fenster::Fenster(const Entwurf& Layout)
    : layout_(Layout)
{
}

QWidget* Fenster::Geladen() const
{
    return waechter_ ? static_cast<QWidget*>(waechter_->parent()) : nullptr;
}

QWidget* Fenster::Laden()
{
    static const bool Eingerichtet = (Eingabefolge::Einrichten(), true);
    Q_UNUSED(Eingerichtet);
    if (!waechter_) {
        QWidget* W = layout_.MdiRahmen ? ErzeugeMdiRahmen() : ErzeugeFenster();
        W->setObjectName(QString::fromLatin1(layout_.Name));
        W->setWindowTitle(QString::fromUtf8(layout_.Caption));
        // Closing, also through the title bar, drops the controls.
        W->setAttribute(Qt::WA_DeleteOnClose);
        waechter_->Bewache(W);
        for (QWidget* Control : W->findChildren<QWidget*>())
            waechter_->Bewache(Control);
    }
    return Geladen();
}

QWidget* Fenster::ErzeugeMdiRahmen()
{
    auto* Rahmen = new QMainWindow;
    waechter_ = new Waechter(*this, Rahmen);
    Rahmen->setCentralWidget(new Arbeitsbereich);
    QMenu* Dropdown = nullptr;
    const auto Menues = layout_.Menues;
    for (std::size_t i = 0; i < Menues.size(); ++i) {
        const Menuepunkt& M = Menues[i];
        const QString Caption = QString::fromUtf8(M.Caption);
        if (M.Ebene == 0 && i + 1 < Menues.size() && Menues[i + 1].Ebene == 1) {
            Q_ASSERT_X(!M.Klick, "Fenster", "a title with a drop-down has no Click");
            Dropdown = Rahmen->menuBar()->addMenu(Caption);
            Dropdown->setObjectName(QString::fromLatin1(M.Name));
            continue;
        }
        Q_ASSERT_X(M.Ebene == 0 || Dropdown, "Fenster", "a drop-down item before any title");
        QAction* Aktion = M.Ebene == 0 ? Rahmen->menuBar()->addAction(Caption) : Dropdown->addAction(Caption);
        Aktion->setObjectName(QString::fromLatin1(M.Name));
        QObject::connect(Aktion, &QAction::triggered, waechter_,
                         [Guard = waechter_.data(), Leiste = Rahmen->menuBar(), &M] {
                             LeisteInRuhe(Leiste);
                             Guard->Klick(M.Klick, M.Name);
                         });
    }
    Rahmen->resize(Pixel(layout_.Width),
                   Pixel(layout_.Height) + Rahmen->menuBar()->sizeHint().height());
    return Rahmen;
}

QWidget* Fenster::ErzeugeFenster()
{
    static const bool Eingerichtet = (Barrierefrei::Einrichten(), true);
    Q_UNUSED(Eingerichtet);
    auto* W = new QWidget;
    if (layout_.Beschreibung)
        W->setAccessibleDescription(QString::fromUtf8(layout_.Beschreibung));
    if (layout_.Sprechname)
        W->setAccessibleName(QString::fromUtf8(layout_.Sprechname));
    waechter_ = new Waechter(*this, W);
    W->resize(Pixel(layout_.Width), Pixel(layout_.Height));
    std::vector<const Steuerelement*> InTabfolge;
    for (const Steuerelement& S : layout_.Steuerelemente)
        InTabfolge.push_back(&S);
    // Made in tab order, the controls' focus chain is the tab order.
    std::sort(InTabfolge.begin(), InTabfolge.end(),
              [](const Steuerelement* A, const Steuerelement* B) { return A->TabIndex < B->TabIndex; });
    for (const Steuerelement* S : InTabfolge) {
        const QString Caption = QString::fromUtf8(S->Caption);
        QWidget* Control = nullptr;
        if (S->Typ == Art::Knopf) {
            Q_ASSERT_X(S->Klick, "Fenster", S->Name);
            auto* K = new Knopf(Caption, W);
            QObject::connect(K, &QPushButton::clicked, waechter_,
                             [Guard = waechter_.data(), S] { Guard->Klick(S->Klick, S->Name); });
            Control = K;
        } else {
            auto* Label = new QLabel(Caption, W);
            Label->setTextFormat(Qt::PlainText);
            Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            Control = Label;
        }
        Control->setObjectName(QString::fromLatin1(S->Name));
        Control->setGeometry(Pixel(S->Left), Pixel(S->Top), Pixel(S->Width), Pixel(S->Height));
        if (S->Font.Name)
            Control->setFont(Schriftart(S->Font));
        Barrierefrei::SetzeSprechname(Control, *S, Caption);
    }
    for (const Tastenbefehl& T : layout_.Tasten) {
        auto* Kurz = new QShortcut(QKeySequence(QString::fromLatin1(T.Taste)), W);
        QObject::connect(Kurz, &QShortcut::activated, waechter_,
                         [Guard = waechter_.data(), &T] { Guard->Klick(T.Klick, T.Taste); });
    }
    return W;
}

void Fenster::ZeigeNichtmodal()
{
    QWidget* W = Laden();
    if (!Hauptfenster)
        Hauptfenster = W;
    W->show();
}

void Fenster::ZeigeModal()
{
    QWidget* W = Laden();
    const QPointer<Waechter> Showing = waechter_;
    W->setWindowModality(Qt::ApplicationModal);
    // It belongs to the main window: window managers and compositors keep it over that
    // window and out of the task list. X11 tells that only of a dialog; it keeps the
    // frame and title-bar buttons of an ordinary window all the same.
    if (Hauptfenster && Hauptfenster != W) {
        W->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        W->winId();
        W->windowHandle()->setTransientParent(Hauptfenster->windowHandle());
    }
    const QPointer<QWidget> Vorher = QApplication::activeWindow();
    const QPointer<QWidget> Gezeigt = W;
    Platziere(W);
    W->show();
    // It has the keyboard from its showing on: keys typed ahead reach it, in order.
    Eingabefolge::GibTastatur(W);
    if (Showing)
        Showing->Warte();
    // Nothing of the closed window is left on the stack now: it goes at once.
    delete Gezeigt;
    // The keyboard goes back to where it was, so play can go on without the mouse; to the
    // main window when that has gone: a drop-down menu whose item opened this window had
    // the keyboard then (in the browser), and closed on the way.
    if (QWidget* Zurueck = Vorher && Vorher->isVisible() ? Vorher.data() : Hauptfenster.data())
        Eingabefolge::GibTastatur(Zurueck);
}

void Fenster::Schliessen()
{
    if (QWidget* W = Geladen())
        W->close();
}

QWidget* Fenster::Control(const char* Name)
{
    auto* Gefunden = Laden()->findChild<QWidget*>(QString::fromLatin1(Name));
    Q_ASSERT_X(Gefunden, "Fenster", Name);
    return Gefunden;
}

void Fenster::SetzeCaption(const char* Name, const QString& Text)
{
    QWidget* C = Control(Name);
    if (auto* Knopf = qobject_cast<QPushButton*>(C))
        Knopf->setText(Text);
    else if (auto* Label = qobject_cast<QLabel*>(C))
        Label->setText(Text);
    Barrierefrei::SetzeSprechname(C, Zeile(layout_.Steuerelemente, Name), Text);
}

void Fenster::HebeHervor(const char* Name)
{
    if (auto* K = dynamic_cast<Knopf*>(Control(Name)))
        K->HebeHervor();
}

void Fenster::SetzeBeschreibung(const QString& Text)
{
    if (QWidget* W = Geladen())
        W->setAccessibleDescription(Text);
}

void Fenster::Ansage(const QString& Text)
{
    ansage_ = Text;
    Barrierefrei::Sage(Geladen(), Text);
}

void Fenster::Melde(const QString& Text)
{
    Barrierefrei::Melde(Geladen(), Text);
}

void Fenster::SetzeAktiv(const char* Name, bool Aktiv)
{
    Control(Name)->setEnabled(Aktiv);
}

void Fenster::MsgBox(const QString& Text, const QString& Titel)
{
    // Made on the heap: the box is a child of this window, which may go while it is open.
    const QPointer<QMessageBox> Box =
        new QMessageBox(QMessageBox::Information, Titel, Text, QMessageBox::Ok, Geladen());
    Box->setWindowModality(Qt::ApplicationModal);
    Box->setAccessibleDescription(ansage_);
    // The message is one line on any screen: Qt wraps one wider than half a small screen.
    // (A pixel to spare: the text's line rounds its width otherwise than the metrics.)
    if (auto* Zeile = Box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        Zeile->setMinimumWidth(int(std::ceil(QFontMetricsF(Zeile->font()).horizontalAdvance(Text))) + 1);
    // Once it is answered, the input behind the answer waits until the box has returned.
    bool Angehalten = false;
    QObject::connect(Box, &QDialog::finished, Box, [&Angehalten] {
        if (!std::exchange(Angehalten, true))
            Eingabefolge::Anhalten();
    });
    Box->show();
    Eingabefolge::GibTastatur(Box);
    Box->exec();
    if (Angehalten)
        Eingabefolge::Fortsetzen();
    delete Box;
}

QString ZahlAlsText(std::int16_t Zahl)
{
    const QString Ziffern = QString::number(Zahl);
    return Zahl < 0 ? Ziffern : QLatin1Char(' ') + Ziffern;
}

void EndeProgramm()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
    // A timer due at once wakes the loop: on Wayland, on a busy machine, the loop was
    // seen asleep for good with the exit already asked for.
    QTimer::singleShot(0, qApp, [] {});
}
