// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random games on the real windows against an oracle that knows the rules
// on its own. KRINGELKREUZ_SPIELE sets the number of games, KRINGELKREUZ_SAAT the seed;
// a difference fails with both and the events of the game that showed it.

#include "Benutzer.h"
#include "Programm.h"

#include <QElapsedTimer>
#include <QLabel>

#include <array>
#include <random>

using Module1::Spielstand;

namespace {

// The cells in tab order: the order Tab walks them, and the oracle's numbering.
const std::array<QString, 9> Zellen = {"A1", "B1", "C1", "A2", "A3", "B2", "B3", "C2", "C3"};

// The six kinds of input a random game is made of; Titelleiste closes the board through its window
// handle, the way the title bar's close button does.
enum class Art { Klick, Tab, Leertaste, Eingabe, Escape, Titelleiste };

// One input event; Zelle is read only for Klick and indexes Zellen, so it is in tab order.
struct Ereignis {
    Art Was;
    int Zelle = 0;

    // The readable form written into the event history of a report; Klick with Zelle 3 gives
    // "Klick A2".
    QString Text() const
    {
        switch (Was) {
        case Art::Klick: return "Klick " + Zellen[Zelle];
        case Art::Tab: return "Tab";
        case Art::Leertaste: return "Leertaste";
        case Art::Eingabe: return "Eingabe";
        case Art::Escape: return "Escape";
        case Art::Titelleiste: return "Titelleiste";
        }
        // Reached only for a value outside the enum.
        return {};
    }
};

// The rules as a person knows them: three in a row, column or diagonal win; nine
// marks without one are a draw; a marked cell takes no move; Space and Return press
// the focused cell; focus moves on.
class Orakel {
public:
    // 0 for an empty cell, 1 for player 1 and -1 for player 2, indexed in tab order; Vergleiche
    // expects 1 to show as "X" and -1 as "O".
    std::array<int, 9> Feld{};
    // AmZug alternates between 1 and -1. Fokus is the tab index of the cell expected to hold
    // focus.
    int AmZug = 1, Zuege = 0, Fokus = 0;
    // NeuesSpiel leaves these alone, so they add up over the whole run as the program's Spielstand
    // must.
    int Siege1 = 0, Siege2 = 0;
    // Ends the loop in Spiel; set by a win, a draw or a title-bar close.
    bool Vorbei = false;
    // Stays empty when the board was closed without an ending, which is how Schritt tells that
    // case from a finished game.
    QString Meldung;

    // Resets the board and focus for a new game but keeps the win tallies.
    void NeuesSpiel()
    {
        Feld.fill(0);
        AmZug = 1;
        Zuege = Fokus = 0;
        Vorbei = false;
        Meldung.clear();
    }

    // Fokus always sits on an empty cell while the game runs, because Ziehe and Tab both move it
    // to a free cell. So Space and Return always mark a cell, while a click on a marked cell
    // changes nothing, not even focus.
    void Wende(const Ereignis& E)
    {
        switch (E.Was) {
        case Art::Klick:
            if (Feld[E.Zelle] == 0)
                Ziehe(E.Zelle);
            break;
        // Tab skips marked cells and wraps from C3 (index 8) back to A1.
        case Art::Tab: Fokus = NaechsteFreie(Fokus); break;
        case Art::Leertaste:
        case Art::Eingabe: Ziehe(Fokus); break;
        case Art::Escape: break;
        case Art::Titelleiste: Vorbei = true; break;
        }
    }

private:
    // Column and row come from the cell name: "B3" gives column 1 and row 2.
    static int Spalte(int Z) { return Zellen[Z][0].unicode() - 'A'; }
    static int Zeile(int Z) { return Zellen[Z][1].unicode() - '1'; }

    // Searches forward from the cell after Von, wrapping around. From 8 with A1 empty it returns
    // 0. With no empty cell left it returns Von.
    int NaechsteFreie(int Von) const
    {
        for (int k = 1; k <= 9; ++k)
            if (Feld[(Von + k) % 9] == 0)
                return (Von + k) % 9;
        return Von;
    }

    // Counts the player's marks per row and column. Fall counts the cells where column equals row
    // (A1, B2, C3); Steig counts those where column plus row is 2 (C1, B2, A3).
    bool HaeltLinie(int Spieler) const
    {
        int Zeilen[3] = {}, Spalten[3] = {}, Fall = 0, Steig = 0;
        for (int Z = 0; Z < 9; ++Z) {
            if (Feld[Z] != Spieler)
                continue;
            ++Zeilen[Zeile(Z)];
            ++Spalten[Spalte(Z)];
            Fall += Spalte(Z) == Zeile(Z);
            Steig += Spalte(Z) + Zeile(Z) == 2;
        }
        for (int i = 0; i < 3; ++i)
            if (Zeilen[i] == 3 || Spalten[i] == 3)
                return true;
        return Fall == 3 || Steig == 3;
    }

    // Marks, switches player and moves focus before checking the board. Player 1 is checked first.
    // A draw needs nine moves and no line, so a ninth move that completes a line counts as a win.
    void Ziehe(int Z)
    {
        Feld[Z] = AmZug;
        ++Zuege;
        AmZug = -AmZug;
        Fokus = NaechsteFreie(Z);
        if (HaeltLinie(1)) {
            Meldung = "Spieler 1 hat gewonnen";
            ++Siege1;
        } else if (HaeltLinie(-1)) {
            Meldung = "Spieler 2 hat gewonnen";
            ++Siege2;
        } else if (Zuege == 9) {
            Meldung = "Unentschieden!";
        }
        // Set only when a message was chosen, so a running game goes on.
        Vorbei = !Meldung.isEmpty();
    }
};

// Drives the real windows with random events from one seeded mt19937, applying each event to the
// oracle as well and comparing after every step; the same seed repeats the same dice.
class Dauerlauf {
public:
    explicit Dauerlauf(quint32 Saat)
        : saat_(Saat), zufall_(Saat)
    {
    }

    // Plays one game from "Neu" to its end; returns a description of the first
    // difference from the oracle, or nothing.
    QString Spiel()
    {
        // verlauf_ holds only this game's events, which is what Bericht prints.
        orakel_.NeuesSpiel();
        verlauf_.clear();
        QString Abweichung;
        Benutzer B;
        // Runs when the board appears. It waits for the board to be active, compares the empty
        // board, then plays until the oracle sees the end or a difference shows up.
        B.Dann("Form1", [&](QWidget* Brett) {
            // Keys go to the focus widget, so nothing may be typed before the board is active.
            if (!QTest::qWaitForWindowActive(Brett)) {
                Abweichung = "Brett wird nicht aktiv";
                return;
            }
            Abweichung = Vergleiche(Brett);
            while (Abweichung.isEmpty() && !orakel_.Vorbei)
                Abweichung = Schritt(B, Brett);
            // When a difference stopped the loop, the board is closed here rather than left open.
            if (QWidget* NochOffen = Offen("Form1"); NochOffen && !Abweichung.isEmpty())
                NochOffen->close();
        });
        Waehle("Neu");
        // Checked in this order so that only the first difference found is reported.
        if (Abweichung.isEmpty() && !B.AllesBeantwortet())
            Abweichung = B.Bericht();
        if (Abweichung.isEmpty() && !B.Unerwartet().isEmpty())
            Abweichung = "unerwartete Meldung: " + B.Unerwartet().join(", ");
        if (Abweichung.isEmpty() && Offen("Form1"))
            Abweichung = "Brett nach Spielende noch offen";
        // Counted before Bericht is called, so the first game reports as "Spiel 1".
        ++spiele_;
        return Abweichung;
    }

    // Opens the list, compares its values and closes it one of the ways a person would.
    QString Highscore()
    {
        // The labels show a leading space: 3 wins is expected as " 3".
        const auto Wert = [](int N) { return " " + QString::number(N); };
        const QStringList Erwartet = {Wert(orakel_.Siege1), Wert(orakel_.Siege2)};
        QStringList Gesehen;
        // One of four ways to close the list: click OK, Alt+O, Space once the list is active, or
        // the window handle. If the list never becomes active, case 2 falls through to the window
        // handle.
        const int Wie = Wuerfel(4);
        Benutzer B;
        B.Dann("Form2", [&](QWidget* Liste) {
            Gesehen << Liste->findChild<QLabel*>("LabelA")->text() << Liste->findChild<QLabel*>("LabelB")->text();
            if (Wie == 0)
                Klicke(Liste, "Command1");
            else if (Wie == 1)
                QTest::keyClick(Liste, Qt::Key_O, Qt::AltModifier);
            else if (Wie == 2 && QTest::qWaitForWindowActive(Liste))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            else
                Liste->windowHandle()->close();
        });
        Waehle("Highscore");
        if (!B.AllesBeantwortet() || Offen("Form2"))
            return "Highscoreliste schließt nicht";
        return Gesehen == Erwartet ? QString()
                                   : "Highscore zeigt " + Gesehen.join('|') + " statt " + Erwartet.join('|');
    }

    // Every roll, including those made in zufaelligeSpiele, advances the one generator, so the
    // seed fixes the whole run.
    int Wuerfel(int Seiten) { return std::uniform_int_distribution<int>(0, Seiten - 1)(zufall_); }

    // Seed, game number and event list are enough to replay the failing game.
    QString Bericht(const QString& Abweichung) const
    {
        return QStringLiteral("Saat %1, Spiel %2: %3\nEreignisse: %4")
            .arg(saat_)
            .arg(spiele_)
            .arg(Abweichung, verlauf_.join(", "));
    }

    int Spiele() const { return spiele_; }
    qint64 Ereignisse() const { return ereignisse_; }

private:
    // A roll of 0–99 gives 45% a click on any cell (marked ones too), 20% Tab, 20% Space, 6%
    // Return, 6% Escape and 3% a title-bar close.
    Ereignis Ziehe()
    {
        const int W = Wuerfel(100);
        if (W < 45)
            return {Art::Klick, Wuerfel(9)};
        if (W < 65)
            return {Art::Tab};
        if (W < 85)
            return {Art::Leertaste};
        if (W < 91)
            return {Art::Eingabe};
        if (W < 97)
            return {Art::Escape};
        return {Art::Titelleiste};
    }

    // The oracle takes the event first, so the expected state is known before the program reacts.
    // For an ending, the message-box handler is registered before the event is sent.
    QString Schritt(Benutzer& B, QWidget* Brett)
    {
        const Ereignis E = Ziehe();
        verlauf_ << E.Text();
        ++ereignisse_;
        orakel_.Wende(E);
        QString Gesehen;
        // Only a win or a draw expects a box; a title-bar close ends with none.
        if (orakel_.Vorbei && !orakel_.Meldung.isEmpty())
            B.Dann("QMessageBox", [&, Wie = Wuerfel(3)](QWidget* W) {
                auto* Box = qobject_cast<QMessageBox*>(W);
                Gesehen = Box->windowTitle() + ": " + Box->text();
                if (Wie == 0)
                    QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
                else
                    QTest::keyClick(Box, Wie == 1 ? Qt::Key_Return : Qt::Key_Escape);
            });
        // Taken before the event: keys go to whatever widget holds focus at that moment.
        QWidget* Fokus = QApplication::focusWidget();
        switch (E.Was) {
        case Art::Klick: Klicke(Brett, Zellen[E.Zelle]); break;
        case Art::Tab: QTest::keyClick(Fokus, Qt::Key_Tab); break;
        case Art::Leertaste: QTest::keyClick(Fokus, Qt::Key_Space); break;
        case Art::Eingabe: QTest::keyClick(Fokus, Qt::Key_Return); break;
        case Art::Escape: QTest::keyClick(Fokus, Qt::Key_Escape); break;
        case Art::Titelleiste: Brett->windowHandle()->close(); break;
        }
        // Tallies are compared after every event, so a wrong count is reported at the event that
        // caused it.
        if (Spielstand.Siege1 != orakel_.Siege1 || Spielstand.Siege2 != orakel_.Siege2)
            return QStringLiteral("Siege %1:%2 statt %3:%4")
                .arg(Spielstand.Siege1).arg(Spielstand.Siege2).arg(orakel_.Siege1).arg(orakel_.Siege2);
        // Running game: compare the board. Closed by title bar: nothing more to check. Finished:
        // compare the message.
        if (!orakel_.Vorbei)
            return Vergleiche(Brett);
        if (orakel_.Meldung.isEmpty())
            return {};
        const QString Erwartet = "Spielende: " + orakel_.Meldung;
        return Gesehen == Erwartet ? QString() : "Meldung \"" + Gesehen + "\" statt \"" + Erwartet + "\"";
    }

    // Cell text plus "+" for enabled or "-" for disabled, then the focus name. X on A1 alone with
    // focus on B1 is expected as "X- + + + + + + + + Fokus B1".
    QString Vergleiche(QWidget* Brett) const
    {
        if (!Brett->isVisible())
            return "Brett geschlossen, obwohl das Spiel läuft";
        QString Sicht, Erwartet;
        for (int Z = 0; Z < 9; ++Z) {
            auto* Knopf = Brett->findChild<QPushButton*>(Zellen[Z]);
            Sicht += Knopf->text() + (Knopf->isEnabled() ? "+" : "-");
            const int F = orakel_.Feld[Z];
            Erwartet += F == 1 ? "X-" : F == -1 ? "O-" : " +";
        }
        // "?" when nothing has focus, which never matches a cell name.
        const QString Fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "?";
        Sicht += " Fokus " + Fokus;
        Erwartet += " Fokus " + Zellen[orakel_.Fokus];
        return Sicht == Erwartet ? QString() : "Brett \"" + Sicht + "\" statt \"" + Erwartet + "\"";
    }

    quint32 saat_;
    std::mt19937 zufall_;
    Orakel orakel_;
    QStringList verlauf_;
    int spiele_ = 0;
    qint64 ereignisse_ = 0;
};

} // namespace

class tst_Dauerlauf : public QObject {
    Q_OBJECT

private slots:
    void zufaelligeSpiele()
    {
        // Defaults to 300 games. A value that is not a number gives 0 games, and a seed that is
        // not a number gives 0.
        const int Anzahl = qEnvironmentVariableIsSet("KRINGELKREUZ_SPIELE")
                               ? qEnvironmentVariableIntValue("KRINGELKREUZ_SPIELE") : 300;
        const quint32 Saat = qEnvironmentVariableIsSet("KRINGELKREUZ_SAAT")
                                 ? qEnvironmentVariable("KRINGELKREUZ_SAAT").toUInt() : 20261213u;
        Hauptfenster();
        Dauerlauf Lauf(Saat);
        QElapsedTimer Uhr;
        Uhr.start();
        for (int i = 0; i < Anzahl; ++i) {
            if (const QString A = Lauf.Spiel(); !A.isEmpty())
                QFAIL(qPrintable(Lauf.Bericht(A)));
            // After one game in five, the list is opened and checked against the oracle's tallies.
            if (Lauf.Wuerfel(5) == 0)
                if (const QString A = Lauf.Highscore(); !A.isEmpty())
                    QFAIL(qPrintable(Lauf.Bericht(A)));
        }
        qInfo("Saat %u: %d Spiele, %lld Ereignisse in %lld ms", Saat, Lauf.Spiele(), Lauf.Ereignisse(),
              Uhr.elapsed());
    }
};

QTEST_MAIN(tst_Dauerlauf)
#include "tst_dauerlauf.moc"
