// SPDX-License-Identifier: GPL-3.0-or-later
// The rules without any window: boards written as strings, read row by row from the
// top left ("X", "O" or "." per cell).

#include "game/Spielregeln.h"

#include <QTest>

using namespace Spielregeln;

namespace {

// "XO.X.O..X" is the top row X O ., the middle row X . O, the bottom row . . X.
Felder Brett(const char* Zeilenweise)
{
    Felder F{};
    for (int Zeile = 0; Zeile < 3; ++Zeile)
        for (int Spalte = 0; Spalte < 3; ++Spalte) {
            const char Zeichen = Zeilenweise[3 * Zeile + Spalte];
            F[3 * Spalte + Zeile] = Zeichen == 'X' ? 1 : Zeichen == 'O' ? -1 : 0;
        }
    return F;
}

} // namespace

class tst_Regeln : public QObject {
    Q_OBJECT

private slots:
    void platz()
    {
        QCOMPARE(Zellennamen.size(), std::size_t(9));
        const char* Erwartet[] = {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"};
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(Zellennamen[i], std::string_view(Erwartet[i]));
            QCOMPARE(Platz(Erwartet[i]), i);
        }
        for (const char* KeinFeld : {"", "A", "A0", "A4", "D1", "a1", "A12"})
            QCOMPARE(Platz(KeinFeld), -1);
    }

    // With the winner, the cells of the lines shown at the win ("#"), row by row.
    void sieger_data()
    {
        QTest::addColumn<QString>("Brett");
        QTest::addColumn<int>("Sieger");
        QTest::addColumn<QString>("Linie");
        const char* Linien[][2] = {
            {"linke Spalte", "X..X..X.."},    {"obere Zeile", "XXX......"},
            {"mittlere Spalte", ".X..X..X."}, {"rechte Spalte", "..X..X..X"},
            {"mittlere Zeile", "...XXX..."},  {"untere Zeile", "......XXX"},
            {"Diagonale oben links", "X...X...X"}, {"Diagonale unten links", "..X.X.X.."},
        };
        for (const auto& [Name, Brett] : Linien) {
            const QString Linie = QString::fromLatin1(Brett).replace('X', '#');
            QTest::addRow("%s, Spieler 1", Name) << QString::fromLatin1(Brett) << 1 << Linie;
            QTest::addRow("%s, Spieler 2", Name) << QString::fromLatin1(Brett).replace('X', 'O') << -1 << Linie;
        }
        QTest::newRow("leer") << "........." << 0 << ".........";
        QTest::newRow("gemischte Linie") << "XXO......" << 0 << ".........";
        QTest::newRow("Linie mit Lücke") << "XX.OO...." << 0 << ".........";
        QTest::newRow("voll, unentschieden") << "XOXXOOOXX" << 0 << ".........";
        QTest::newRow("neunter Zug schließt zwei Linien") << "XOXOXOXOX" << 1 << "#.#.#.#.#";
        QTest::newRow("ein Zug schließt Zeile und Spalte") << "XXXOXO.XO" << 1 << "###.#..#.";
        QTest::newRow("Sieg neben fremden Steinen") << "OOOXX.X.." << -1 << "###......";
        // Two winners cannot come from play; the later line in the order decides.
        QTest::newRow("spätere Linie entscheidet") << "OOO...XXX" << 1 << "......###";
        QTest::newRow("spätere Linie entscheidet, Spieler 2") << "XXX...OOO" << -1 << "......###";
    }

    void sieger()
    {
        QFETCH(QString, Brett);
        QFETCH(int, Sieger);
        QFETCH(QString, Linie);
        const Felder F = ::Brett(qPrintable(Brett));
        QCOMPARE(int(Spielregeln::Sieger(F)), Sieger);
        const auto Gezeigt = Gewinnfelder(F);
        QString Zeilenweise;
        for (int Zeile = 0; Zeile < 3; ++Zeile)
            for (int Spalte = 0; Spalte < 3; ++Spalte)
                Zeilenweise += Gezeigt[3 * Spalte + Zeile] ? '#' : '.';
        QCOMPARE(Zeilenweise, Linie);
    }

    void zaehle()
    {
        std::int16_t Siege = 0;
        Zaehle(Siege);
        QCOMPARE(Siege, 1);
        Siege = 32766;
        Zaehle(Siege);
        QCOMPARE(Siege, 32767);
        Zaehle(Siege);
        QCOMPARE(Siege, 32767);
    }
};

QTEST_APPLESS_MAIN(tst_Regeln)
#include "tst_regeln.moc"
