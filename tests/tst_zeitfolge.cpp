// SPDX-License-Identifier: GPL-3.0-or-later
// Input that arrives in a burst, as it does on a busy machine or over a slow remote
// display: clicks, keys and close requests queued together and handled in one go.
// Whatever was queued for a window before it closed must not act on it.

#include "Benutzer.h"
#include "Programm.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QThread>

using Module1::Spielstand;

namespace {

// A click queued for a control, to be handled with whatever else is queued.
void StelleKlickAn(QWidget* W, QPoint Ort = {})
{
    if (!W)
        return QTest::qFail("kein Ziel für den Klick", __FILE__, __LINE__);
    if (Ort.isNull())
        Ort = W->rect().center();
    const QPointF Lokal(Ort), Global(W->mapToGlobal(Ort));
    QCoreApplication::postEvent(
        W, new QMouseEvent(QEvent::MouseButtonPress, Lokal, Global, Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        W, new QMouseEvent(QEvent::MouseButtonRelease, Lokal, Global, Qt::LeftButton, Qt::NoButton, {}));
}

void StelleTasteAn(QWidget* W, Qt::Key Taste)
{
    QCoreApplication::postEvent(W, new QKeyEvent(QEvent::KeyPress, Taste, Qt::NoModifier, QStringLiteral(" ")));
    QCoreApplication::postEvent(W, new QKeyEvent(QEvent::KeyRelease, Taste, Qt::NoModifier, QStringLiteral(" ")));
}

// A close request queued for a window, as a window manager's close box sends it.
void StelleSchliessenAn(QWidget* Fenster)
{
    QCoreApplication::postEvent(Fenster->windowHandle(), new QCloseEvent);
}

// A menu title of the main window clicked, queued.
void StelleMenueklickAn(const char* Titel)
{
    QMenuBar* Leiste = Hauptfenster()->menuBar();
    for (QAction* A : Leiste->actions())
        if (A->objectName() == QLatin1StringView(Titel)
            || (A->menu() && A->menu()->objectName() == QLatin1StringView(Titel)))
            return StelleKlickAn(Leiste, Leiste->actionGeometry(A).center());
    QTest::qFail("kein solcher Menütitel", __FILE__, __LINE__);
}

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

} // namespace

class tst_Zeitfolge : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Hauptfenster();
        Spielstand.Siege1 = Spielstand.Siege2 = 0;
    }

    // The board is closed through its title bar, and "Neu" is chosen right behind the
    // close. If that choice is taken, it shows a new, empty board that plays.
    void neuGleichNachDemSchliessen()
    {
        QStringList Bretter;
        QString NachC1;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
             Bretter << Ansicht(Brett);
             Klicke(Brett, {"A1", "B2", "B1"});
             StelleSchliessenAn(Brett);
             QMetaObject::invokeMethod(Hauptfenster()->findChild<QAction*>("Neu"), &QAction::trigger,
                                       Qt::QueuedConnection);
         }).Dann("Form1", [&](QWidget* Brett) {
            Bretter << Ansicht(Brett);
            Klicke(Brett, "C1");
            NachC1 = Ansicht(Brett);
            Brett->windowHandle()->close();
        });
        Waehle("Neu");
        QCoreApplication::processEvents();
        if (!B.AllesBeantwortet() && B.Bericht().contains("steht noch aus"))
            Waehle("Neu"); // the queued choice was dropped: the user chooses again
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(B.Unerwartet(), QStringList());
        QCOMPARE(Bretter, (QStringList{Leer, Leer}));
        QCOMPARE(NachC1, QStringLiteral(" | |X-| | | | | | |"));
        QCOMPARE(Spielstand.Siege1 + Spielstand.Siege2, 0);
    }

    // The outcome box is answered with OK and a free cell is clicked right behind it:
    // the game is over, so the click does nothing and the win counts once.
    void klickHinterDemOk()
    {
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) { Klicke(Brett, Partie::Sieg1); })
            .Dann("QMessageBox", [&](QWidget* Box) {
                StelleKlickAn(qobject_cast<QMessageBox*>(Box)->button(QMessageBox::Ok));
                QWidget* Brett = Offen("Form1");
                QVERIFY(Brett);
                StelleKlickAn(Feld(Brett, "C3"));
                StelleTasteAn(Feld(Brett, "A3"), Qt::Key_Space);
            });
        Waehle("Neu");
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(B.Unerwartet(), QStringList());
        QCOMPARE(Spielstand.Siege1, 1);
        QCOMPARE(Spielstand.Siege2, 0);
        QCOMPARE(Spielstand.Zaehler, 5);
        QVERIFY(!Offen("Form1"));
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
                StelleSchliessenAn(Brett);
                StelleKlickAn(Feld(Brett, "C1"));
                StelleTasteAn(Feld(Brett, "C2"), Qt::Key_Space);
                StelleSchliessenAn(Brett);
            });
            Waehle("Neu");
            QCoreApplication::processEvents();
            QVERIFY_BEANTWORTET(B);
            QCOMPARE(B.Unerwartet(), QStringList());
        }
        QCOMPARE(Spielstand.Siege1, 0);
        QCOMPARE(Spielstand.Siege2, 0);
        QCOMPARE(Spielstand.Zaehler, 4);
        QVERIFY(!Offen("Form1"));
        QVERIFY(Spiele(Partie::Sieg2));
        QCOMPARE(Spielstand.Siege2, 1);
    }

    // OK on the list and "Highscore" clicked right behind it, again and again: no event
    // loop is left running for a list that has closed.
    void keineSchleifeUeberlebtIhrFenster()
    {
        QList<int> Ebenen;
        for (int i = 0; i < 8; ++i) {
            Benutzer B;
            B.Dann("Form2", [&](QWidget* Liste) {
                Ebenen << QThread::currentThread()->loopLevel();
                StelleKlickAn(Liste->findChild<QPushButton*>("Command1"));
                StelleMenueklickAn("Highscore");
            });
            Waehle("Highscore");
            QVERIFY_BEANTWORTET(B);
            // A showing started by the queued click is closed as a person would.
            if (QWidget* Liste = Offen("Form2"))
                Klicke(Liste, "Command1");
            QTRY_VERIFY(!Offen("Form2"));
        }
        QCOMPARE(Ebenen, QList<int>(8, Ebenen.value(0)));
        QCOMPARE(QThread::currentThread()->loopLevel(), 0);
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
};

QTEST_MAIN(tst_Zeitfolge)
#include "tst_zeitfolge.moc"
