// SPDX-License-Identifier: GPL-3.0-or-later
// Input that arrives in a burst, as it does on a busy machine or over a slow remote
// display: clicks, keys and close requests queued by the window system together and
// handled in one go. Each acts in order against the state the ones before it left:
// never on a window that has closed, never inside a handler that is still running, and
// never lost when the window it is meant for is there to take it.

#include "Benutzer.h"
#include "Programm.h"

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

// A key, for the window that has the keyboard when it is typed.
void Taste(Qt::Key K, Qt::KeyboardModifiers Mod = Qt::NoModifier)
{
    QWindow* Fokus = QGuiApplication::focusWindow();
    if (!Fokus)
        return QTest::qFail("kein Fenster hat die Tastatur", __FILE__, __LINE__);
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

// Handles the queued input until every answer is given and Fertig holds. A window
// that never comes makes the user give up within 10 s, and the test fails with why.
#define BIS_BEANTWORTET(B, Fertig)                                                              \
    QTRY_VERIFY_WITH_TIMEOUT(((B).AllesBeantwortet() && (Fertig)) || (B).Aufgegeben(), 15000); \
    QVERIFY_BEANTWORTET(B)

int Ebene()
{
    return QThread::currentThread()->loopLevel();
}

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

class tst_Zeitfolge : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A drop-down a failed case left open would take the next case's input.
        while (QWidget* Offenes = QApplication::activePopupWidget())
            Offenes->close();
        Hauptfenster();
        Spielstand.Siege1 = Spielstand.Siege2 = 0;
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

    // The board goes while its outcome box is open (a close that reaches it although
    // the box blocks it): the box goes with it, the announced win counts, and the next
    // game starts on an empty board.
    void brettGehtUnterDerMeldung()
    {
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) { Klicke(Brett, Partie::Sieg1); })
            .Dann("QMessageBox", [&](QWidget* Box) {
                const QPointer<QWidget> Meldung = Box;
                Offen("Form1")->windowHandle()->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(Meldung.isNull() || !Meldung->isVisible());
            });
        Waehle("Neu");
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(B.Unerwartet(), QStringList());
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

    // The board closed, then "Beenden" chosen right behind: the program ends with
    // status 0. (Last: the main window is gone afterwards.)
    void schliessenUndBeenden()
    {
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
            Stau::Schliessen(Brett);
            Stau::Menue("Spiel");
            Stau::Spielmenue("Beenden");
        });
        const QPointer<QMainWindow> H = Hauptfenster();
        QTimer::singleShot(0, [] { Waehle("Neu"); });
        QTimer Notbremse;
        Notbremse.callOnTimeout([] { QCoreApplication::exit(99); });
        Notbremse.start(12000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY_BEANTWORTET(B);
        QVERIFY(H.isNull() || !H->isVisible());
    }
};

QTEST_MAIN(tst_Zeitfolge)
#include "tst_zeitfolge.moc"
