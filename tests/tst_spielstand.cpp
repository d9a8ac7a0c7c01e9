// SPDX-License-Identifier: GPL-3.0-or-later
// The game state between games, and the text of a tally.

#include "game/Module1.h"
#include "ui/Fenster.h"

#include <QTest>

using Module1::Spielstand;

class tst_Spielstand : public QObject {
    Q_OBJECT

private slots:
    void zuBeginnAllesNull()
    {
        QCOMPARE(Spielstand.Siege1, 0);
        QCOMPARE(Spielstand.Siege2, 0);
        QCOMPARE(Spielstand.AmZug, 0);
    }

    // A reset prepares a new game for player 1 and leaves the tallies alone, also when
    // the last game ended with player 2 on turn; a second reset changes nothing.
    void zuruecksetzenBehaeltSiege()
    {
        Spielstand.Siege1 = 2;
        Spielstand.Siege2 = 1;
        Spielstand.AmZug = -1;
        Spielstand.Zaehler = 4;
        Spielstand.Felder = {1, -1, 1, 0, -1, 0, 0, 0, 0};
        Module1::Zuruecksetzen();
        const Module1::Spielstandsatz Einmal = Spielstand;
        Module1::Zuruecksetzen();
        for (const auto& S : {Einmal, Spielstand}) {
            QCOMPARE(S.AmZug, 1);
            QCOMPARE(S.Zaehler, 0);
            QCOMPARE(S.Felder, (std::array<std::int16_t, 9>{}));
            QCOMPARE(S.Siege1, 2);
            QCOMPARE(S.Siege2, 1);
        }
    }

    void zahlAlsText_data()
    {
        QTest::addColumn<int>("Zahl");
        QTest::addColumn<QString>("Text");
        QTest::newRow("0") << 0 << " 0";
        QTest::newRow("7") << 7 << " 7";
        QTest::newRow("12") << 12 << " 12";
        QTest::newRow("größte") << 32767 << " 32767";
        QTest::newRow("-3") << -3 << "-3";
        QTest::newRow("kleinste") << -32768 << "-32768";
    }

    void zahlAlsText()
    {
        QFETCH(int, Zahl);
        QFETCH(QString, Text);
        QCOMPARE(ZahlAlsText(static_cast<std::int16_t>(Zahl)), Text);
    }
};

QTEST_GUILESS_MAIN(tst_Spielstand)
#include "tst_spielstand.moc"
