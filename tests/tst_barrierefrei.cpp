// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears, and a whole evening played with the keyboard alone.

#include "Benutzer.h"
#include "Programm.h"

#include <QAccessible>

using Module1::Spielstand;

namespace {

// Returns the accessibility interface Qt builds for the object, the same one a screen reader
// queries. Every check below reads names, roles, descriptions and states through it rather than
// from the widget's own properties.
QAccessibleInterface* Zugang(QObject* O)
{
    return QAccessible::queryAccessibleInterface(O);
}

// The accessible name, the text a screen reader gives for the object as its name.
QString Name(QObject* O)
{
    return Zugang(O)->text(QAccessible::Name);
}

QString FokusName()
{
    // Gives an empty string when no widget holds focus, so a lost focus shows up as an empty entry
    // in the recorded sequence.
    return QApplication::focusWidget() ? Name(QApplication::focusWidget()) : QString();
}

} // namespace

// A Qt Test class: each private slot runs as a test function, and initTestCase runs once before
// them.
class tst_Barrierefrei : public QObject {
    Q_OBJECT

private slots:
    // Key presses go to the active window, so nothing may be typed until the main window has
    // become active.
    void initTestCase() { QVERIFY(QTest::qWaitForWindowActive(Hauptfenster())); }

    // Alt+S, N opens the board; Space marks the focused cell and the focus moves on to
    // the next free cell, so eight presses play a game that player 2 wins in the middle
    // row. Return dismisses the outcome, Alt+H and Alt+O show and close the list. Each
    // move is told once with the cell the focus moves on to, a Tab takes it back; B tells
    // the whole board.
    void nurMitDerTastatur()
    {
        // These are filled inside the window handlers and compared only once every window has
        // closed, so one run reports all announcements together.
        QStringList Brettname, AmZug, Fokusfolge, ZellenAmEnde, Liste, Ansagen;
        QList<QAccessible::Role> Fensterrollen;
        // Starts as NoRole, so the comparison with Notification fails if the board has no child
        // named "Hinweis".
        QAccessible::Role Hinweisrolle = QAccessible::NoRole;
        QString Rolle, Titel, Meldung, Gewinnreihe, Brettlage, Listenname, Listenbeschreibung, NachTab;
        QList<bool> Gesperrt;
        QList<int> Zeilenabstand;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
            QVERIFY(QTest::qWaitForWindowActive(Brett));
            Brettname << Name(Brett);
            Fensterrollen << Zugang(Brett)->role();
            // Focus moves to the next free cell in tab order, so the eight presses mark A1 X, B1
            // O, C1 X, A2 O, A3 X, B2 O, B3 X and C2 O. That gives O the row A2, B2, C2 on the
            // eighth move.
            for (int Zug = 1; Zug <= 8; ++Zug) {
                // The name is read before Space, so each entry is the cell the move is about to
                // mark.
                Fokusfolge << FokusName();
                // For moves 2 and 3 this reads the description of the cell that received focus
                // after the previous move, where that move's announcement is expected.
                if (Zug >= 2 && Zug <= 3)
                    Ansagen << Zugang(QApplication::focusWidget())->text(QAccessible::Description);
                // B is pressed after three moves, so the description must show row 1 as X, O, X
                // with O to move.
                if (Zug == 4) {
                    QVERIFY(Taste(Qt::Key_B));
                    if (QWidget* Hinweis = Brett->findChild<QWidget*>("Hinweis")) {
                        Brettlage = Zugang(Hinweis)->text(QAccessible::Name);
                        Hinweisrolle = Zugang(Hinweis)->role();
                    }
                }
                // The board's own description, read before each of the first three moves; only the
                // first one carries the hint about the B key.
                if (Zug <= 3)
                    AmZug << Zugang(Brett)->text(QAccessible::Description);
                // Read before the eighth Space, so C2 is still empty and enabled here. The cells
                // are taken row by row, A1 to C3.
                if (Zug == 8) {
                    for (const char* Zelle : {"A1", "B1", "C1", "A2", "B2", "C2", "A3", "B3", "C3"}) {
                        QWidget* Knopf = Brett->findChild<QWidget*>(Zelle);
                        ZellenAmEnde << Name(Knopf);
                        Gesperrt << Zugang(Knopf)->state().disabled;
                    }
                }
                QVERIFY(Taste(Qt::Key_Space));
                // After the third move, Tab and Shift+Tab leave the announced cell and come back.
                // Its description must then be empty, so the move is told only once.
                if (Zug == 3) {
                    QWidget* Angesagt = QApplication::focusWidget();
                    QVERIFY(Taste(Qt::Key_Tab));
                    QVERIFY(Taste(Qt::Key_Tab, Qt::ShiftModifier));
                    QCOMPARE(QApplication::focusWidget(), Angesagt);
                    NachTab = Zugang(Angesagt)->text(QAccessible::Description);
                }
            }
        });
        B.Dann("QMessageBox", [&](QWidget* Box) {
            QAccessibleInterface* Z = Zugang(Box);
            // Maps the role to a word so a wrong role shows up as "anderes" in the failure output.
            Rolle = Z->role() == QAccessible::AlertMessage ? "Hinweis" : "anderes";
            Titel = Z->text(QAccessible::Name);
            // The accessible value carries the message text, and the description carries the
            // winning row.
            Meldung = Z->text(QAccessible::Value);
            Gewinnreihe = Z->text(QAccessible::Description);
            QVERIFY(Taste(Qt::Key_Return));
        });
        // The high-score list: both tallies are read by name, then Alt+O closes it.
        B.Dann("Form2", [&](QWidget* W) {
            Fensterrollen << Zugang(W)->role();
            Listenname = Zugang(W)->text(QAccessible::Name);
            Listenbeschreibung = Zugang(W)->text(QAccessible::Description);
            for (const char* Label : {"LabelA", "LabelB"})
                Liste << Name(W->findChild<QWidget*>(Label));
            // Each tally on its player's line for a screen reader that reads by lines:
            // the middles at most 5 pixels apart (LabelB sits 8 pixels below Label5).
            for (const auto& [Spieler, Stand] : {std::pair{"Label4", "LabelA"}, std::pair{"Label5", "LabelB"}})
                Zeilenabstand << qAbs(Zugang(W->findChild<QWidget*>(Spieler))->rect().center().y()
                                      - Zugang(W->findChild<QWidget*>(Stand))->rect().center().y());
            QVERIFY(Taste(Qt::Key_O, Qt::AltModifier));
        });
        bool Gewaehlt = false;
        // The menu choice is started from a zero-delay timer so it runs inside the event loop,
        // while QTRY_VERIFY keeps processing events until it reports success.
        QTimer::singleShot(0, [&] { Gewaehlt = WaehleMitTasten(Qt::Key_S, Qt::Key_N); });
        QTRY_VERIFY(Gewaehlt);
        // The board must already be gone once the outcome box has been dismissed.
        QVERIFY(!Offen("Form1"));
        QVERIFY(Taste(Qt::Key_H, Qt::AltModifier));
        // Waits until every handler has run and the list has closed again.
        QTRY_VERIFY(B.AllesBeantwortet() && !Offen("Form2"));

        QCOMPARE(Brettname, QStringList{"Spielbrett"});
        QCOMPARE(Fensterrollen, (QList<QAccessible::Role>{QAccessible::Window, QAccessible::Window}));
        QCOMPARE(AmZug, (QStringList{"Spieler 1 (X) ist am Zug. B sagt das Brett.", "Spieler 2 (O) ist am Zug",
                                     "Spieler 1 (X) ist am Zug"}));
        // Each entry is the next free cell in tab order after the previous move. For example,
        // after A2 the next one is A3, not B2.
        QCOMPARE(Fokusfolge, (QStringList{"Feld A1: leer", "Feld B1: leer", "Feld C1: leer",
                                          "Feld A2: leer", "Feld A3: leer", "Feld B2: leer",
                                          "Feld B3: leer", "Feld C2: leer"}));
        QCOMPARE(ZellenAmEnde, (QStringList{"Feld A1: X", "Feld B1: O", "Feld C1: X",
                                            "Feld A2: O", "Feld B2: O", "Feld C2: leer",
                                            "Feld A3: X", "Feld B3: X", "Feld C3: leer"}));
        // Marked cells are disabled; only the two empty cells, C2 and C3, stay enabled.
        QCOMPARE(Gesperrt, (QList<bool>{true, true, true, true, true, false, true, true, false}));
        QCOMPARE(Rolle, QStringLiteral("Hinweis"));
        QCOMPARE(Titel, QStringLiteral("Spielende"));
        QCOMPARE(Meldung, QStringLiteral("Spieler 2 hat gewonnen"));
        QCOMPARE(Ansagen, (QStringList{"X auf A1. Spieler 2 (O) ist am Zug.",
                                       "O auf B1. Spieler 1 (X) ist am Zug."}));
        QCOMPARE(NachTab, QString());
        QCOMPARE(Brettlage, QStringLiteral("Reihe 1: X, O, X. Reihe 2: leer, leer, leer. Reihe 3: leer, leer, leer. "
                                           "Spieler 2 (O) ist am Zug."));
        QCOMPARE(Hinweisrolle, QAccessible::Notification);
        QCOMPARE(Gewinnreihe, QStringLiteral("Gewinnreihe: A2, B2, C2."));
        QCOMPARE(Liste, (QStringList{"Siege Spieler 1: 0", "Siege Spieler 2: 1"}));
        QCOMPARE(Zeilenabstand.size(), 2);
        // On failure this prints only the second distance.
        QVERIFY2(Zeilenabstand[0] <= 5 && Zeilenabstand[1] <= 5, qPrintable(QString::number(Zeilenabstand[1])));
        QCOMPARE(Listenname, QStringLiteral("Highscoreliste"));
        QCOMPARE(Listenbeschreibung, QStringLiteral("Siege Spieler 1: 0. Siege Spieler 2: 1."));
    }

    // Every control a screen reader can reach has a name and a role.
    void jedesSteuerelementHatEinenNamen()
    {
        QStringList Namenlos;
        // Walks every descendant widget and skips any that is hidden, has no accessibility
        // interface, or reports itself invisible. It records the object name of each button,
        // static text or menu item whose accessible name is empty after trimming.
        const auto Pruefe = [&](QWidget* Fenster) {
            for (QWidget* W : Fenster->findChildren<QWidget*>()) {
                QAccessibleInterface* Z = Zugang(W);
                if (!W->isVisible() || !Z || Z->state().invisible)
                    continue;
                const auto R = Z->role();
                if ((R == QAccessible::Button || R == QAccessible::StaticText
                     || R == QAccessible::MenuItem)
                    && Z->text(QAccessible::Name).trimmed().isEmpty())
                    Namenlos << W->objectName();
            }
        };
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
            Pruefe(Brett);
            // Closed through the window system, like the close box in the title bar, so no game
            // has to be played.
            Brett->windowHandle()->close();
        });
        Waehle("Neu");
        B.Dann("Form2", [&](QWidget* Liste) {
            Pruefe(Liste);
            Klicke(Liste, "Command1");
        });
        Waehle("Highscore");
        // The main window is checked last, after both dialogs have closed.
        Pruefe(Hauptfenster());
        QVERIFY_BEANTWORTET(B);
        // A failure lists the object names of the controls that have no name.
        QCOMPARE(Namenlos, QStringList());
    }
};

QTEST_MAIN(tst_Barrierefrei)
#include "tst_barrierefrei.moc"
