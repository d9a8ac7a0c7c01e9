// SPDX-License-Identifier: GPL-3.0-or-later
// Input that arrives in a burst, as it does on a busy machine or over a slow remote
// display: clicks, keys and close requests queued by the window system together and
// handled in one go. Each acts in order against the state the ones before it left:
// never on a window that has closed, never inside a handler that is still running, and
// never lost when the window it is meant for is there to take it.

#include "Benutzer.h"
#include "Programm.h"
#include "ui/Eingabefolge.h"

#include <QLabel>
#include <QMenuBar>
#include <QThread>
#include <qpa/qwindowsysteminterface.h>

using Module1::Spielstand;

namespace {

// Input queued as a platform queues it, to be handled with whatever else is queued.
namespace Stau {

using Fenstersystem = QWindowSystemInterface;
using Spaeter = Fenstersystem::AsynchronousDelivery;

// A click at a point of the screen, aimed at the window that is there now.
void KlickAuf(QWindow* Fenster, QPoint Global)
{
    if (!Fenster)
        return QTest::qFail("kein Fenster für den Klick", __FILE__, __LINE__);
    const QPointF Lokal = Fenster->mapFromGlobal(Global);
    Fenstersystem::handleMouseEvent<Spaeter>(Fenster, Lokal, QPointF(Global), Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    Fenstersystem::handleMouseEvent<Spaeter>(Fenster, Lokal, QPointF(Global), Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
}

void Klick(QWidget* W)
{
    if (!W)
        return QTest::qFail("kein Ziel für den Klick", __FILE__, __LINE__);
    KlickAuf(W->window()->windowHandle(), W->mapToGlobal(W->rect().center()));
}

// A key, for the window that has the keyboard when it is typed. The offscreen platform
// gives no window the keyboard back when a drop-down closes; a desktop gives it to the
// main window.
void Taste(Qt::Key K, Qt::KeyboardModifiers Mod = Qt::NoModifier)
{
    QWindow* Fokus = QGuiApplication::focusWindow();
    if (!Fokus)
        Fokus = Hauptfenster()->windowHandle();
    const QString Text = Mod == Qt::NoModifier ? QKeySequence(K).toString().toLower() : QString();
    Fenstersystem::handleKeyEvent<Spaeter>(Fokus, QEvent::KeyPress, K, Mod, Text);
    Fenstersystem::handleKeyEvent<Spaeter>(Fokus, QEvent::KeyRelease, K, Mod, Text);
}

// The close box in a window's title bar.
void Schliessen(QWidget* Fenster)
{
    Fenstersystem::handleCloseEvent<Spaeter>(Fenster->windowHandle());
}

QMenuBar* Leiste()
{
    return Hauptfenster()->menuBar();
}

QAction* Titel(const char* Name)
{
    for (QAction* A : Leiste()->actions())
        if (A->objectName() == QLatin1StringView(Name) || (A->menu() && A->menu()->objectName() == QLatin1StringView(Name)))
            return A;
    return nullptr;
}

// A menu title of the main window clicked.
void Menue(const char* Name)
{
    QAction* A = Titel(Name);
    if (!A)
        return QTest::qFail("kein solcher Menütitel", __FILE__, __LINE__);
    KlickAuf(Hauptfenster()->windowHandle(), Leiste()->mapToGlobal(Leiste()->actionGeometry(A).center()));
}

// An item of the "Spiel" drop-down clicked where it shows once the title has been
// clicked: the window system aims the click at the main window beneath.
void Spielmenue(const char* Punkt)
{
    QAction* A = Titel("Spiel");
    QAction* P = Hauptfenster()->findChild<QAction*>(QLatin1StringView(Punkt));
    if (!A || !P)
        return QTest::qFail("kein solcher Menüpunkt", __FILE__, __LINE__);
    const QPoint Oben = Leiste()->mapToGlobal(Leiste()->actionGeometry(A).bottomLeft());
    KlickAuf(Hauptfenster()->windowHandle(), Oben + A->menu()->actionGeometry(P).center());
}


// One step of a player's input, written as the player would say it: a key ("Alt+S",
// "Esc", "Return", "Space", "Tab", "N"), a menu title or item clicked ("Spiel", "Neu",
// "Highscore"), a cell of the open board clicked ("A1"), or its close box ("Zu").
void Schritt(const QString& Was)
{
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> Tasten = {
        {"Alt+S", {Qt::Key_S, Qt::AltModifier}}, {"Alt+H", {Qt::Key_H, Qt::AltModifier}},
        {"Alt+O", {Qt::Key_O, Qt::AltModifier}}, {"Alt+B", {Qt::Key_B, Qt::AltModifier}},
        {"Esc", {Qt::Key_Escape, {}}},           {"Return", {Qt::Key_Return, {}}},
        {"Space", {Qt::Key_Space, {}}},          {"Tab", {Qt::Key_Tab, {}}},
        {"N", {Qt::Key_N, {}}},                  {"B", {Qt::Key_B, {}}}};
    if (Tasten.contains(Was))
        return Stau::Taste(Tasten[Was].first, Tasten[Was].second);
    if (Was == QLatin1StringView("Spiel") || Was == QLatin1StringView("Highscore"))
        return Menue(qPrintable(Was));
    if (Was == QLatin1StringView("Neu") || Was == QLatin1StringView("Beenden"))
        return Spielmenue(qPrintable(Was));
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W->objectName() == QLatin1StringView("Form1") && W->isVisible()) {
            if (Was == QLatin1StringView("Zu"))
                return Schliessen(W);
            if (auto* K = W->findChild<QPushButton*>(Was))
                return Klick(K);
        }
    QTest::qFail(qPrintable(QStringLiteral("unbekannter Schritt \"%1\"").arg(Was)), __FILE__, __LINE__);
}
} // namespace Stau

QPushButton* Feld(QWidget* Brett, const char* Name)
{
    return Brett->findChild<QPushButton*>(QLatin1StringView(Name));
}

// Captions of the nine cells in tab order, "-" behind a locked one.
QString Ansicht(QWidget* Brett)
{
    QString Text;
    for (const char* Name : {"A1", "B1", "C1", "A2", "A3", "B2", "B3", "C2", "C3"}) {
        const QPushButton* K = Feld(Brett, Name);
        Text += K ? K->text() + (K->isEnabled() ? "" : "-") + "|" : "?|";
    }
    return Text;
}

const QString Leer = QStringLiteral(" | | | | | | | | |");

int Ebene()
{
    return QThread::currentThread()->loopLevel();
}

// What is open over the idle main window, from the bottom up: the board with its
// cells, the list, an outcome box with its text, a drop-down; "-" once it has ended.
QString Offenes()
{
    QStringList Teile;
    if (!Offen("MDIForm1"))
        return QStringLiteral("-");
    if (QWidget* Brett = Offen("Form1"))
        Teile << "Form1[" + Ansicht(Brett) + "]";
    if (Offen("Form2"))
        Teile << QStringLiteral("Form2");
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Box = qobject_cast<QMessageBox*>(W); Box && Box->isVisible())
            Teile << "Meldung[" + Box->text() + "]";
    if (QApplication::activePopupWidget())
        Teile << QStringLiteral("Menü");
    return Teile.join(' ');
}

// Plays a player's steps from a timer of its own: those before Schwall one at a time,
// each once everything before it has been handled, the rest in one burst. Once all of
// it has been handled and nothing has changed for a few turns of the event loop, it
// notes what is open (Ende) and closes it all, as a player would, so every loop returns.
// Nothing waits for ever: after 10 s it notes what it has and cleans up all the same.
class Ablauf : public QObject {
public:
    Ablauf(QStringList Schritte, qsizetype Schwall)
        : schritte_(std::move(Schritte))
        , schwall_(Schwall)
    {
        connect(&uhr_, &QTimer::timeout, this, &Ablauf::Schauen);
        uhr_.start(2);
    }
    bool Fertig() const { return fertig_ && !QApplication::activeModalWidget() && Ebene() == 0; }
    QString Ende;

private:
    void Schauen()
    {
        if (fertig_)
            return Aufraeumen();
        const QString Jetzt = Offenes();
        const bool Ruhig = QWindowSystemInterface::windowSystemEventsQueued() == 0 && Jetzt == zuletzt_;
        zuletzt_ = Jetzt;
        ruhig_ = Ruhig ? ruhig_ + 1 : 0;
        if (ruhig_ < 5 && !frist_.hasExpired())
            return;
        ruhig_ = 0;
        if (naechster_ < schritte_.size() && !frist_.hasExpired()) {
            do
                Stau::Schritt(schritte_[naechster_++]);
            while (naechster_ > schwall_ && naechster_ < schritte_.size());
            return;
        }
        Ende = frist_.hasExpired() ? "nach 10 s noch nicht fertig: " + Jetzt : Jetzt;
        fertig_ = true;
        Aufraeumen();
    }

    static void Aufraeumen()
    {
        if (QWidget* Menue = QApplication::activePopupWidget())
            return static_cast<void>(Menue->close());
        if (QWidget* Modal = QApplication::activeModalWidget())
            return static_cast<void>(Modal->close());
    }

    QStringList schritte_;
    qsizetype schwall_;
    qsizetype naechster_ = 0;
    QString zuletzt_;
    int ruhig_ = 0;
    bool fertig_ = false;
    QDeadlineTimer frist_{10000};
    QTimer uhr_;
};

// Handles the queued input until every answer is given and Fertig holds. A window
// that never comes makes the user give up within 5 s, and the test fails with why.
#define BIS_BEANTWORTET(B, Fertig)                                                              \
    QTRY_VERIFY_WITH_TIMEOUT(((B).AllesBeantwortet() && (Fertig)) || (B).Aufgegeben(), 15000); \
    QVERIFY_BEANTWORTET(B)

// Answers to the next board: what it showed at first, the loop level it was served at,
// and whether it had the keyboard on A1; then a whole game won by player 1.
struct NeuesBrett {
    QString Anfang;
    int Ebene = -1;
    QString Fokus;

    void Beantworte(Benutzer& B)
    {
        B.Dann("Form1", [this](QWidget* Brett) {
             Anfang = Ansicht(Brett);
             Ebene = ::Ebene();
             Fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
             Klicke(Brett, Partie::Sieg1);
         }).Dann("QMessageBox", [](QWidget* Box) { QTest::keyClick(Box, Qt::Key_Return); });
    }
};

} // namespace

// What the program's windows are sent, in order: the keys (by name) and the windows
// that are shown (by object name).
class Mitschrift : public QObject {
public:
    explicit Mitschrift(QStringList& Liste)
        : liste_(Liste)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* O, QEvent* E) override
    {
        if (E->type() == QEvent::KeyPress && O->isWindowType())
            liste_ << QKeySequence(static_cast<QKeyEvent*>(E)->key()).toString();
        else if (E->type() == QEvent::Show && O->isWidgetType() && static_cast<QWidget*>(O)->isWindow())
            liste_ << O->objectName();
        return false;
    }

private:
    QStringList& liste_;
};

class tst_Zeitfolge : public QObject {
    Q_OBJECT

    bool gestoert_ = false;

private slots:
    void cleanup() { gestoert_ = gestoert_ || QTest::currentTestFailed(); }

    // Once one case has failed, the input path is broken and every later case would
    // only wait for windows that do not come: they are skipped, so the program ends in
    // seconds with the first failure.
    void init()
    {
        if (gestoert_)
            QSKIP("übersprungen: ein früherer Fall hat gezeigt, dass der Eingabeweg gestört ist");
        // A drop-down a failed case left open would take the next case's input.
        while (QWidget* Offenes = QApplication::activePopupWidget())
            Offenes->close();
        Hauptfenster();
        Spielstand.Siege1 = Spielstand.Siege2 = 0;
    }

    void schwall_data()
    {
        QTest::addColumn<QString>("Langsam"); // one step at a time, before the burst
        QTest::addColumn<QString>("Schwall");
        QTest::addColumn<QString>("Ende");
        const QString Brett = "Form1[" + Leer + "]";
        QTest::newRow("Leiste im Tastenmodus, Alt+H, Return, Return") << "" << "Alt+S Esc Alt+H Return Return" << "";
        QTest::newRow("Alt+H, Return, Tab, Return") << "" << "Alt+H Return Tab Return" << "";
        QTest::newRow("Alt+H, Tab, Space, Tab") << "" << "Alt+H Tab Space Tab" << "";
        QTest::newRow("Alt+H, Return, Tab, Return, Tab, Return") << "" << "Alt+H Return Tab Return Tab Return" << "";
        QTest::newRow("Alt+H, Return, Space, Alt+S, Return, Space, Return, Alt+S, N")
            << "" << "Alt+H Return Space Alt+S Return Space Return Alt+S N" << "Form1[X-|O-| | | | | | | |]";
        QTest::newRow("Alt+H, Return, Spiel, Neu") << "" << "Alt+H Return Spiel Neu" << Brett;
        QTest::newRow("Highscore, Return, Spiel, Neu") << "" << "Highscore Return Spiel Neu" << Brett;
        QTest::newRow("Meldung: Space, Alt+H, Return, Spiel")
            << "Alt+S N A1 A2 B1 B2 C1" << "Space Alt+H Return Spiel" << "Menü";
        QTest::newRow("Meldung: Return, Alt+H, Return, Spiel, Neu")
            << "Alt+S N A1 A2 B1 B2 C1" << "Return Alt+H Return Spiel Neu" << Brett;
        QTest::newRow("zu, Alt+H, Return, Spiel, Neu") << "Alt+S N B2" << "Zu Alt+H Return Spiel Neu" << Brett;
    }

    // Input typed in a burst ends as the same input does one step at a time: no state
    // of the menu bar's own outlasts the command an access key has chosen.
    void schwall()
    {
        QFETCH(QString, Langsam);
        QFETCH(QString, Schwall);
        QFETCH(QString, Ende);
        const QStringList Vorher = Langsam.split(' ', Qt::SkipEmptyParts);
        const QStringList Alle = Vorher + Schwall.split(' ', Qt::SkipEmptyParts);
        for (const qsizetype Ab : {Vorher.size(), Alle.size()}) {
            Ablauf A(Alle, Ab);
            QTRY_VERIFY_WITH_TIMEOUT(A.Fertig(), 15000);
            QVERIFY2(A.Ende == Ende, qPrintable(QStringLiteral("%1: \"%2\" statt \"%3\"")
                                                    .arg(Ab < Alle.size() ? "im Schwall" : "einzeln", A.Ende, Ende)));
        }
    }

    void schliessenUndNeu_data()
    {
        QTest::addColumn<bool>("MitTasten");
        QTest::newRow("Maus: Spiel, Neu") << false;
        QTest::newRow("Tasten: Alt+S, N") << true;
    }

    // The board is closed through its title bar and "Neu" chosen right behind the close:
    // the choice is taken once the closed board's showing has returned, and gives one
    // new, empty board that plays a whole game, served at the same loop level.
    void schliessenUndNeu()
    {
        QFETCH(bool, MitTasten);
        int ErsteEbene = -1;
        NeuesBrett Neu;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
            ErsteEbene = Ebene();
            Klicke(Brett, {"A1", "B2", "B1"});
            Stau::Schliessen(Brett);
            if (MitTasten) {
                Stau::Taste(Qt::Key_S, Qt::AltModifier);
                Stau::Taste(Qt::Key_N);
            } else {
                Stau::Menue("Spiel");
                Stau::Spielmenue("Neu");
            }
        });
        Neu.Beantworte(B);
        Waehle("Neu");
        BIS_BEANTWORTET(B, !Offen("Form1"));
        QCOMPARE(B.Unerwartet(), QStringList());
        QCOMPARE(Neu.Anfang, Leer);
        QCOMPARE(Neu.Ebene, ErsteEbene);
        QCOMPARE(Spielstand.Siege1, 1);
        QCOMPARE(Ebene(), 0);
    }

    // Closed, then "Neu" twice: the second "Neu" comes while the new board is open and
    // is blocked by it. One board, no more.
    void schliessenNeuNeu()
    {
        NeuesBrett Neu;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
            Stau::Schliessen(Brett);
            for (int i = 0; i < 2; ++i) {
                Stau::Menue("Spiel");
                Stau::Spielmenue("Neu");
            }
        });
        Neu.Beantworte(B);
        Waehle("Neu");
        BIS_BEANTWORTET(B, !Offen("Form1"));
        QCOMPARE(Neu.Anfang, Leer);
        // Whatever else was queued has been handled: no third board, no open drop-down.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(!Offen("Form1"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(Spielstand.Siege1, 1);
    }

    void okUndHighscore_data()
    {
        QTest::addColumn<bool>("MitTasten");
        QTest::newRow("Maus: OK, Highscore") << false;
        QTest::newRow("Tasten: Alt+O, Alt+H") << true;
    }

    // OK on the list and "Highscore" right behind it, eight times over: the list shows
    // again each time with the tallies of that moment, and no event loop is left
    // running for a list that has closed.
    void okUndHighscore()
    {
        QFETCH(bool, MitTasten);
        constexpr int Mal = 8;
        QList<int> Ebenen;
        QStringList Gezeigt;
        Benutzer B;
        for (int i = 0; i < Mal; ++i)
            B.Dann("Form2", [&, i](QWidget* Liste) {
                Ebenen << Ebene();
                Gezeigt << Liste->findChild<QLabel*>("LabelA")->text();
                if (i == Mal - 1)
                    return Klicke(Liste, "Command1");
                Spielstand.Siege1 = static_cast<std::int16_t>(i + 1);
                if (MitTasten) {
                    Stau::Taste(Qt::Key_O, Qt::AltModifier);
                    Stau::Taste(Qt::Key_H, Qt::AltModifier);
                } else {
                    Stau::Klick(Liste->findChild<QPushButton*>("Command1"));
                    Stau::Menue("Highscore");
                }
            });
        Waehle("Highscore");
        BIS_BEANTWORTET(B, !Offen("Form2"));
        QCOMPARE(Gezeigt, (QStringList{" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7"}));
        QCOMPARE(Ebenen, QList<int>(Mal, Ebenen.value(0)));
        QCOMPARE(Ebene(), 0);
    }

    // Return on the outcome box, then Alt+S, N: the box and the board close, the win
    // counts once, and one new, empty board opens with the keyboard on A1.
    void meldungUndNeu()
    {
        NeuesBrett Neu;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) { Klicke(Brett, Partie::Sieg2); })
            .Dann("QMessageBox", [&](QWidget*) {
                Stau::Taste(Qt::Key_Return);
                Stau::Taste(Qt::Key_S, Qt::AltModifier);
                Stau::Taste(Qt::Key_N);
            });
        Neu.Beantworte(B);
        Waehle("Neu");
        BIS_BEANTWORTET(B, !Offen("Form1"));
        QCOMPARE(B.Unerwartet(), QStringList());
        QCOMPARE(Neu.Anfang, Leer);
        QCOMPARE(Neu.Fokus, QStringLiteral("A1"));
        QCOMPARE(Spielstand.Siege2, 1);
        QCOMPARE(Spielstand.Siege1, 1);
    }

    // A menu title clicked and its item chosen by key in the same burst, with nothing
    // else open: the drop-down opens and takes the key.
    void titelUndTaste()
    {
        bool Gekommen = false;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
            Gekommen = true;
            Brett->windowHandle()->close();
        });
        Stau::Menue("Spiel");
        Stau::Taste(Qt::Key_N);
        BIS_BEANTWORTET(B, Gekommen && !Offen("Form1"));
    }

    // The winning move and a click on a free cell of the same board in one burst: the
    // box blocks the board, then the board closes, so the click does nothing. Likewise
    // a free cell clicked (and another pressed) right behind OK: one message, one win.
    void klickHinterDemSieg()
    {
        QString BeiDerMeldung;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
             for (const QString& Zelle : Partie::Sieg1)
                 Stau::Klick(Feld(Brett, qPrintable(Zelle)));
             Stau::Klick(Feld(Brett, "C3"));
         }).Dann("QMessageBox", [&](QWidget* Box) {
            QWidget* Brett = Offen("Form1");
            QVERIFY(Brett);
            BeiDerMeldung = Ansicht(Brett);
            Stau::Klick(qobject_cast<QMessageBox*>(Box)->button(QMessageBox::Ok));
            Stau::Klick(Feld(Brett, "A3"));
            Stau::Taste(Qt::Key_Space);
        });
        Waehle("Neu");
        BIS_BEANTWORTET(B, !Offen("Form1"));
        QCOMPARE(B.Unerwartet(), QStringList());
        QCOMPARE(BeiDerMeldung, QStringLiteral("X-|X-|X-|O-| |O-| | | |"));
        QCOMPARE(Spielstand.Siege1, 1);
        QCOMPARE(Spielstand.Zaehler, 5);
    }

    // The board is closed through its title bar one move before a win, and the winning
    // cell is clicked (and another pressed with Space) right behind the close: the
    // game is abandoned, nothing is announced, no tally changes.
    void klickHinterDemSchliessen()
    {
        {
            Benutzer B;
            B.Dann("Form1", [&](QWidget* Brett) {
                Klicke(Brett, {"A1", "B2", "B1", "A3"});
                Stau::Schliessen(Brett);
                Stau::Klick(Feld(Brett, "C1"));
                Stau::Taste(Qt::Key_Space);
                Stau::Schliessen(Brett);
            });
            Waehle("Neu");
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            BIS_BEANTWORTET(B, !Offen("Form1"));
            QCOMPARE(B.Unerwartet(), QStringList());
        }
        QCOMPARE(Spielstand.Siege1, 0);
        QCOMPARE(Spielstand.Siege2, 0);
        QCOMPARE(Spielstand.Zaehler, 4);
        QVERIFY(!Offen("Form1"));
        QVERIFY(Spiele(Partie::Sieg2));
        QCOMPARE(Spielstand.Siege2, 1);
    }

    // A close that reaches the board while its outcome box is open (the browser's title
    // bar closes a window so, past Qt's modality) does nothing: the box blocks the board.
    // The box is answered, the announced win counts, and the next game starts on an
    // empty board.
    void brettBleibtUnterDerMeldung()
    {
        bool Geblieben = false;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) { Klicke(Brett, Partie::Sieg1); })
            .Dann("QMessageBox", [&](QWidget* Box) {
                const QPointer<QWidget> Meldung = Box;
                const QPointer<QWidget> Brett = Offen("Form1");
                Brett->windowHandle()->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                Geblieben = Meldung && Meldung->isVisible() && Brett && Brett->isVisible();
                if (Meldung)
                    QTest::keyClick(Meldung, Qt::Key_Return);
            });
        Waehle("Neu");
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(B.Unerwartet(), QStringList());
        QVERIFY(Geblieben);
        QCOMPARE(Spielstand.Siege1, 1);
        QVERIFY(!Offen("Form1"));
        QString Anfang;
        B.Dann("Form1", [&](QWidget* Brett) {
            Anfang = Ansicht(Brett);
            Brett->windowHandle()->close();
        });
        Waehle("Neu");
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(Anfang, Leer);
    }

    // Input held from a window's closing goes back ahead of input that has come in
    // since: on Wayland the window system queues input from a thread of its own, at
    // any moment.
    void gehaltenesZuerst()
    {
        QStringList Reihenfolge;
        Mitschrift Tasten(Reihenfolge);
        Eingabefolge::Anhalten();
        Stau::Taste(Qt::Key_F1);
        QTRY_COMPARE(QWindowSystemInterface::windowSystemEventsQueued(), 0);
        Stau::Taste(Qt::Key_F2);
        Eingabefolge::Fortsetzen();
        QTRY_COMPARE(Reihenfolge.size(), 2);
        QCOMPARE(Reihenfolge, (QStringList{"F1", "F2"}));
    }

    // The board closed, then "Beenden" chosen right behind: the program ends with
    // status 0. The main window, closed by it, takes nothing queued behind it: no list
    // opens for a "Highscore" chosen after "Beenden". (Last: the main window is gone
    // afterwards.)
    void schliessenUndBeenden()
    {
        QStringList Gezeigt;
        Mitschrift Fenster(Gezeigt);
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
            Stau::Schliessen(Brett);
            Stau::Menue("Spiel");
            Stau::Spielmenue("Beenden");
            Stau::Taste(Qt::Key_H, Qt::AltModifier);
            Stau::Menue("Highscore");
        });
        const QPointer<QMainWindow> H = Hauptfenster();
        QTimer::singleShot(0, [] { Waehle("Neu"); });
        QTimer Notbremse;
        Notbremse.callOnTimeout([] { QCoreApplication::exit(99); });
        Notbremse.start(12000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY_BEANTWORTET(B);
        QVERIFY(H.isNull() || !H->isVisible());
        QVERIFY2(!Gezeigt.contains("Form2"), qPrintable(Gezeigt.join(", ")));
    }
};

QTEST_MAIN(tst_Zeitfolge)
#include "tst_zeitfolge.moc"
