// SPDX-License-Identifier: GPL-3.0-or-later
// Games played on the real board by mouse and keyboard.

#include "Benutzer.h"
#include "Programm.h"

#include <QFontInfo>
#include <QPushButton>

using Module1::Spielstand;

namespace {

// The cells in tab order: the top row first, then down the left column, then the middle column,
// then the right column. Aufschriften, Aktive and the layout check all report in this order.
const QStringList Tabfolge = {"A1", "B1", "C1", "A2", "A3", "B2", "B3", "C2", "C3"};

// The board a list of moves leaves in Spielstand.Felder, written down the left, middle
// and right column: "X", "O" or "." per cell.
QString ErwarteteFelder(const QStringList& Zuege)
{
    // Column by column, matching how Spielstand.Felder is laid out.
    static const QStringList Reihenfolge = {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"};
    QString Felder(9, QLatin1Char('.'));
    // Even move indices are X and odd ones are O. For example, {"B2", "A1"} gives "O...X....".
    for (qsizetype i = 0; i < Zuege.size(); ++i)
        Felder[Reihenfolge.indexOf(Zuege[i])] = i % 2 ? QLatin1Char('O') : QLatin1Char('X');
    return Felder;
}

QString Felder()
{
    QString Text;
    // Anything other than 1, -1 or 0 becomes "?", so an unexpected stored value still shows up in
    // the comparison.
    for (const std::int16_t Wert : Spielstand.Felder)
        Text += Wert == 1 ? QLatin1Char('X') : Wert == -1 ? QLatin1Char('O') : Wert == 0 ? QLatin1Char('.') : QLatin1Char('?');
    return Text;
}

// A cell of the board, or nothing once a fault has taken the board away.
QPushButton* Feld(const QPointer<QWidget>& Brett, const QString& Name)
{
    // The QPointer is null once the board widget has been destroyed, and the lookup then yields
    // nullptr instead of touching a dead widget.
    return Brett ? Brett->findChild<QPushButton*>(Name) : nullptr;
}

QStringList Aufschriften(const QPointer<QWidget>& Brett)
{
    QStringList Texte;
    for (const QString& Name : Tabfolge)
        Texte << (Feld(Brett, Name) ? Feld(Brett, Name)->text() : QStringLiteral("<fehlt>"));
    return Texte;
}

QStringList Aktive(const QPointer<QWidget>& Brett)
{
    QStringList Namen;
    for (const QString& Name : Tabfolge)
        if (Feld(Brett, Name) && Feld(Brett, Name)->isEnabled())
            Namen << Name;
    return Namen;
}

QString Fokus()
{
    // The object name of the focused widget, or an empty string when nothing has focus.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Closes the board through the window system, as the close box in its title bar does.
void SchliesseUeberTitelleiste(QWidget* Brett)
{
    // Goes through the QWindow rather than QWidget::close, so the board sees the same close
    // request the title bar sends.
    Brett->windowHandle()->close();
}

} // namespace

class tst_Brett : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. It makes sure the main window exists and zeroes both
    // tallies, so every test starts from 0:0.
    void init()
    {
        Hauptfenster();
        Spielstand.Siege1 = 0;
        Spielstand.Siege2 = 0;
    }

    void ganzeSpiele_data()
    {
        QTest::addColumn<QStringList>("Zuege");
        QTest::addColumn<QString>("Meldung");
        // The expected increase of each tally after the game.
        QTest::addColumn<int>("Plus1");
        QTest::addColumn<int>("Plus2");
        QTest::newRow("Spieler 1 im fünften Zug") << Partie::Sieg1 << "Spieler 1 hat gewonnen" << 1 << 0;
        QTest::newRow("Spieler 2 im sechsten Zug") << Partie::Sieg2 << "Spieler 2 hat gewonnen" << 0 << 1;
        QTest::newRow("unentschieden, jede Linie gemischt") << Partie::Remis << "Unentschieden!" << 0 << 0;
        // X takes A1, B1, B2, C2 and C3. The last move completes the diagonal A1, B2, C3, and no
        // line is full before it.
        QTest::newRow("neunter Zug gewinnt")
            << QStringList{"A1", "C1", "B1", "A2", "B2", "A3", "C2", "B3", "C3"}
            << "Spieler 1 hat gewonnen" << 1 << 0;
        // X holds A1, C1, A3 and C3, so the final B2 completes both diagonals at once. The tally
        // must still grow by only 1.
        QTest::newRow("neunter Zug schließt zwei Linien")
            << QStringList{"A1", "A2", "C1", "B1", "A3", "B3", "C3", "C2", "B2"}
            << "Spieler 1 hat gewonnen" << 1 << 0;
        // Each of the eight lines won once by each player.
        const struct {
            const char* Linie;
            QStringList Spieler1, Spieler2;
        } Linien[] = {
            {"linke Spalte", {"A1", "B1", "A2", "B2", "A3"}, {"B1", "A1", "C2", "A2", "B3", "A3"}},
            {"obere Zeile", {"A1", "A2", "B1", "B2", "C1"}, {"A2", "A1", "C2", "B1", "B3", "C1"}},
            {"mittlere Spalte", {"B1", "A1", "B2", "A2", "B3"}, {"A1", "B1", "C2", "B2", "A3", "B3"}},
            {"rechte Spalte", {"C1", "A1", "C2", "A2", "C3"}, {"A1", "C1", "B2", "C2", "A3", "C3"}},
            {"mittlere Zeile", {"A2", "A1", "B2", "B1", "C2"}, {"A1", "A2", "C1", "B2", "B3", "C2"}},
            {"untere Zeile", {"A3", "A1", "B3", "B1", "C3"}, {"A1", "A3", "C1", "B3", "B2", "C3"}},
            {"Diagonale von oben links", {"A1", "A2", "B2", "B1", "C3"}, {"A2", "A1", "C1", "B2", "B3", "C3"}},
            {"Diagonale von unten links", {"A3", "A1", "B2", "A2", "C1"}, {"A1", "A3", "C2", "B2", "B3", "C1"}},
        };
        // Two rows per line, giving 16 rows on top of the five above.
        for (const auto& L : Linien) {
            QTest::addRow("%s, Spieler 1", L.Linie) << L.Spieler1 << "Spieler 1 hat gewonnen" << 1 << 0;
            QTest::addRow("%s, Spieler 2", L.Linie) << L.Spieler2 << "Spieler 2 hat gewonnen" << 0 << 1;
        }
    }

    // The outcome is shown over the board with its last mark; only after OK does the
    // tally grow and the board close.
    void ganzeSpiele()
    {
        QFETCH(QStringList, Zuege);
        QFETCH(QString, Meldung);
        QFETCH(int, Plus1);
        QFETCH(int, Plus2);
        // Nonzero starting tallies show that a win adds to what is already there. The box handler
        // checks that they are still 3 and 5 while the message is shown.
        Spielstand.Siege1 = 3;
        Spielstand.Siege2 = 5;

        struct {
            QString Text, Titel, Marke;
            QMessageBox::Icon Symbol = QMessageBox::NoIcon;
            int Knoepfe = 0;
            bool BrettOffen = false;
            // Set to -1 so a handler that never ran fails the comparison against 3 and 5.
            int Siege1 = -1, Siege2 = -1;
        } Gesehen;

        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) { Klicke(Brett, Zuege); })
            .Dann("QMessageBox", [&](QWidget* W) {
                auto* Box = qobject_cast<QMessageBox*>(W);
                Gesehen.Text = Box->text();
                Gesehen.Titel = Box->windowTitle();
                Gesehen.Symbol = Box->icon();
                Gesehen.Knoepfe = int(Box->buttons().size());
                // The board is still open behind the box, and its last clicked cell must already
                // show the final mark.
                QWidget* Brett = Offen("Form1");
                Gesehen.BrettOffen = Brett != nullptr;
                if (Brett)
                    Gesehen.Marke = Feld(Brett, Zuege.last())->text();
                Gesehen.Siege1 = Spielstand.Siege1;
                Gesehen.Siege2 = Spielstand.Siege2;
                // The tally and the board's closing are checked only after this OK.
                QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
            });
        Waehle("Neu");

        QVERIFY_BEANTWORTET(B);
        QCOMPARE(B.Unerwartet(), QStringList());
        QCOMPARE(Gesehen.Text, Meldung);
        QCOMPARE(Gesehen.Titel, QStringLiteral("Spielende"));
        QCOMPARE(Gesehen.Symbol, QMessageBox::Information);
        QCOMPARE(Gesehen.Knoepfe, 1);
        QVERIFY(Gesehen.BrettOffen);
        // X makes the odd-numbered moves, so a five-move game ends with X and a six-move game with
        // O.
        QCOMPARE(Gesehen.Marke, Zuege.size() % 2 ? QStringLiteral("X") : QStringLiteral("O"));
        QCOMPARE(Gesehen.Siege1, 3);
        QCOMPARE(Gesehen.Siege2, 5);

        QCOMPARE(Spielstand.Siege1, 3 + Plus1);
        QCOMPARE(Spielstand.Siege2, 5 + Plus2);
        QVERIFY(!Offen("Form1"));
        QCOMPARE(Felder(), ErwarteteFelder(Zuege));
        QCOMPARE(Spielstand.Zaehler, Zuege.size());
        // AmZug flips with every move and is -1 after an odd number of moves. For example, 5 moves
        // give -1.
        QCOMPARE(Spielstand.AmZug, Zuege.size() % 2 ? -1 : 1);
    }

    // Every board starts empty with focus on A1 and player 1 to move, whatever the
    // game before it left behind: a win, or a game abandoned through the title bar.
    void jedesBrettBeginntLeer()
    {
        // An empty cell shows a single space.
        const QStringList Leer(9, QStringLiteral(" "));
        // The first game is a five-move win for X on the top row. The second game stops after
        // three moves and leaves the tally unchanged, so it stays at 1:0 in both rounds.
        for (const QStringList& Vorher : {QStringList{"A1", "A2", "B1", "B2", "C1"},
                                          QStringList{"B2", "A1", "C3"}}) {
            QVERIFY(Spiele(Vorher, Vorher.size() != 5));
            QCOMPARE(Spielstand.Siege1, 1);
            QCOMPARE(Spielstand.Siege2, 0);

            QStringList Anfang, Aktiv;
            QString AnfangsFokus, ErsteMarke;
            Benutzer B;
            // Reads the fresh board, makes one move on C2, and abandons the game through the title
            // bar.
            B.Dann("Form1", [&](QWidget* Brett) {
                QVERIFY(QTest::qWaitForWindowActive(Brett));
                Anfang = Aufschriften(Brett);
                Aktiv = Aktive(Brett);
                AnfangsFokus = Fokus();
                Klicke(Brett, "C2");
                ErsteMarke = Feld(Brett, "C2")->text();
                SchliesseUeberTitelleiste(Brett);
            });
            Waehle("Neu");
            QVERIFY_BEANTWORTET(B);
            QCOMPARE(B.Unerwartet(), QStringList());
            QCOMPARE(Anfang, Leer);
            QCOMPARE(Aktiv, Tabfolge);
            QCOMPARE(AnfangsFokus, QStringLiteral("A1"));
            QCOMPARE(ErsteMarke, QStringLiteral("X"));
            QCOMPARE(Spielstand.Siege1, 1);
            QCOMPARE(Spielstand.Siege2, 0);
        }
    }

    // A marked cell takes no further click: no move is counted, the turn stays.
    // After eight moves without a line the game goes on with one cell left.
    void markierteFelderUndAchtZuege()
    {
        QStringList NachDoppelklick, Aktiv;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
            Klicke(Brett, "A1");
            // The second click on A1 must change nothing. The following seven clicks are therefore
            // moves 2 to 8, with O on B1.
            Klicke(Brett, "A1");
            NachDoppelklick = Aufschriften(Brett);
            // X ends on A1, C1, A2, B3 and O on B1, B2, A3, C2. No line is complete, and only C3
            // is left.
            Klicke(Brett, {"B1", "C1", "B2", "A2", "A3", "B3", "C2"});
            // Lets events queued by the last click run before the enabled states are read.
            QCoreApplication::processEvents();
            Aktiv = Aktive(Brett);
            SchliesseUeberTitelleiste(Brett);
        });
        Waehle("Neu");
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(B.Unerwartet(), QStringList());
        QCOMPARE(NachDoppelklick, (QStringList{"X", " ", " ", " ", " ", " ", " ", " ", " "}));
        QCOMPARE(Aktiv, QStringList{"C3"});
        QCOMPARE(Spielstand.Zaehler, 8);
        QCOMPARE(Spielstand.Siege1 + Spielstand.Siege2, 0);
    }

    // Tab walks the enabled cells in tab order, Space and Return make a move, Escape keeps
    // the board.
    void nurTastatur()
    {
        QStringList Runde, NachZuegen, Texte;
        QString FokusNachZug;
        bool NachEscapeOffen = false;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
            QVERIFY(QTest::qWaitForWindowActive(Brett));
            // Nine Tabs from A1 walk all cells and come back to A1.
            for (int i = 0; i < 9; ++i) {
                Runde << Fokus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // A1
            FokusNachZug = Fokus();
            // Space on A1 moved focus to B1; one Tab goes to C1, where Return places O.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // C1
            // Focus moved to A2 after the second move. Tab then skips the disabled A1 and C1, so
            // it wraps from C3 to B1.
            for (int i = 0; i < 7; ++i) {
                NachZuegen << Fokus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(Brett, Qt::Key_Escape);
            QCoreApplication::processEvents();
            NachEscapeOffen = Brett->isVisible();
            Texte = Aufschriften(Brett);
            SchliesseUeberTitelleiste(Brett);
        });
        Waehle("Neu");
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(Runde, Tabfolge);
        QCOMPARE(FokusNachZug, QStringLiteral("B1"));
        QCOMPARE(NachZuegen, (QStringList{"A2", "A3", "B2", "B3", "C2", "C3", "B1"}));
        QVERIFY(NachEscapeOffen);
        QCOMPARE(Texte, (QStringList{"X", " ", "O", " ", " ", " ", " ", " ", " "}));
    }

    // The board as its layout draws it, at design size also after a resize.
    void gestaltung()
    {
        // Given in tab order. The columns sit at x 16, 120 and 224 and the rows at y 8, 104 and
        // 200, and every cell is 97 by 89.
        const QList<QRect> Erwartet = {
            {16, 8, 97, 89},    {120, 8, 97, 89},   {224, 8, 97, 89},
            {16, 104, 97, 89},  {16, 200, 97, 89},  {120, 104, 97, 89},
            {120, 200, 97, 89}, {224, 104, 97, 89}, {224, 200, 97, 89},
        };
        QString Titel;
        QSize Groesse;
        QList<QRect> Orte, NachGroessenaenderung;
        QList<QFont> Schriften;
        QList<bool> Standard;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
            Titel = Brett->windowTitle();
            Groesse = Brett->size();
            for (const QString& Name : Tabfolge) {
                Orte << Feld(Brett, Name)->geometry();
                Schriften << Feld(Brett, Name)->font();
                Standard << (Feld(Brett, Name)->isDefault() || Feld(Brett, Name)->autoDefault());
            }
            // A larger window must not move or stretch any cell.
            Brett->resize(600, 500);
            QCoreApplication::processEvents();
            for (const QString& Name : Tabfolge)
                NachGroessenaenderung << Feld(Brett, Name)->geometry();
            SchliesseUeberTitelleiste(Brett);
        });
        Waehle("Neu");
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(Titel, QStringLiteral("Kringelkreuz"));
        QCOMPARE(Groesse, QSize(338, 302));
        QCOMPARE(Orte, Erwartet);
        QCOMPARE(NachGroessenaenderung, Erwartet);
        // No cell is a default or auto-default button.
        QCOMPARE(Standard, QList<bool>(9, false));
        for (const QFont& Schrift : Schriften) {
            // The font the board asks for, while the font actually used may be a fallback.
            QCOMPARE(Schrift.families().value(0), QStringLiteral("MS Sans Serif"));
            QCOMPARE(Schrift.pointSizeF(), 30.0);
            QCOMPARE(Schrift.weight(), QFont::Normal);
            QVERIFY(!Schrift.italic() && !Schrift.underline() && !Schrift.strikeOut());
            const QFontInfo Gezeichnet(Schrift);
            // The drawn family may be the requested one or one of two common fallbacks; on failure
            // the family actually used is printed.
            QVERIFY2(QStringList({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"})
                         .contains(Gezeichnet.family()),
                     qPrintable(Gezeichnet.family()));
            QCOMPARE(Gezeichnet.pointSizeF(), 30.0);
        }
    }

    // While the outcome is shown, a click on a cell that is still free does nothing: the
    // box blocks the board, and the board takes no click while its move is being handled.
    void klickWaehrendDerMeldung()
    {
        // Starts as "?", so a handler that never ran cannot pass for a free cell's " ".
        QString Aufschrift = "?";
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) { Klicke(Brett, Partie::Sieg1); })
            .Dann("QMessageBox", [&](QWidget* Box) {
                const QPointer<QWidget> Brett = Offen("Form1");
                QVERIFY(Brett);
                QPushButton* Frei = Feld(Brett, "C3");
                // The first click goes through the board's window at the cell's centre, as a real
                // mouse would. The second click and the Space go to the cell directly.
                QTest::mouseClick(Brett->windowHandle(), Qt::LeftButton, {},
                                  Frei->mapTo(Brett, Frei->rect().center()));
                QTest::mouseClick(Frei, Qt::LeftButton);
                QTest::keyClick(Frei, Qt::Key_Space);
                Aufschrift = Frei->text();
                // Return dismisses the outcome box.
                QTest::keyClick(Box, Qt::Key_Return);
            });
        Waehle("Neu");
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(B.Unerwartet(), QStringList());
        QCOMPARE(Aufschrift, QStringLiteral(" "));
        QCOMPARE(Spielstand.Siege1, 1);
        QCOMPARE(Spielstand.Siege2, 0);
        // Only the five moves of the game are counted, none from the clicks on C3.
        QCOMPARE(Spielstand.Zaehler, 5);
    }

    // A tally at the largest 16-bit count stays there instead of turning negative.
    void siegeBleibenBeimHoechstwert_data()
    {
        QTest::addColumn<QStringList>("Zuege");
        QTest::newRow("Spieler 1") << Partie::Sieg1;
        QTest::newRow("Spieler 2") << Partie::Sieg2;
    }

    void siegeBleibenBeimHoechstwert()
    {
        QFETCH(QStringList, Zuege);
        // 32767 is the largest value a 16-bit signed count can hold; after the win both tallies
        // must still read 32767.
        Spielstand.Siege1 = Spielstand.Siege2 = 32767;
        QVERIFY(Spiele(Zuege));
        QCOMPARE(Spielstand.Siege1, 32767);
        QCOMPARE(Spielstand.Siege2, 32767);
    }
};

QTEST_MAIN(tst_Brett)
#include "tst_brett.moc"
