// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score list as a player opens, reads and closes it.

#include "Benutzer.h"
#include "Programm.h"

#include <QFontInfo>
#include <QLabel>
#include <QPointer>

using Module1::Spielstand;

namespace {

// Looks the label up by object name; the label must exist.
QString Text(QWidget* Liste, const char* Label)
{
    return Liste->findChild<QLabel*>(QLatin1StringView(Label))->text();
}

// Opens the list from the menu, reads both values and closes it with OK.
QStringList Highscore()
{
    QStringList Werte;
    Benutzer B;
    B.Dann("Form2", [&](QWidget* Liste) {
        Werte << Text(Liste, "LabelA") << Text(Liste, "LabelB");
        Klicke(Liste, "Command1");
    });
    Waehle("Highscore");
    // An empty list when the handler never ran, which matches no expected values.
    if (!B.AllesBeantwortet())
        return {};
    return Werte;
}

// Records what the value labels hold at the moment the list becomes visible.
class Beim_Zeigen : public QObject {
public:
    // Installed on the application, so it sees the events of every object; the destructor removes
    // it again.
    Beim_Zeigen() { qApp->installEventFilter(this); }
    ~Beim_Zeigen() override { qApp->removeEventFilter(this); }
    QStringList Gesehen;

protected:
    bool eventFilter(QObject* O, QEvent* E) override
    {
        // Reads the labels as the Show event passes, so the values must already be set when the
        // list is shown, not filled in afterwards.
        if (E->type() == QEvent::Show && O->objectName() == QLatin1StringView("Form2"))
            Gesehen << Text(static_cast<QWidget*>(O), "LabelA") << Text(static_cast<QWidget*>(O), "LabelB");
        // Returning false lets the event go on as usual.
        return false;
    }
};

} // namespace

class tst_Highscore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Hauptfenster(); }

    // Runs first: the tallies of a fresh program.
    void werteWachsenMitDenSiegen()
    {
        // A fresh program starts at " 0" for both players. Later, a draw and the four-move game
        // leave both tallies unchanged.
        QCOMPARE(Highscore(), (QStringList{" 0", " 0"}));
        QVERIFY(Spiele(Partie::Sieg1));
        QVERIFY(Spiele(Partie::Sieg2));
        QVERIFY(Spiele(Partie::Sieg1));
        QCOMPARE(Highscore(), (QStringList{" 2", " 1"}));
        QVERIFY(Spiele(Partie::Remis));
        QVERIFY(Spiele({"A1", "A2", "B1", "B2"}, true));
        QCOMPARE(Highscore(), (QStringList{" 2", " 1"}));
        QVERIFY(Spiele(Partie::Sieg2));
        QCOMPARE(Highscore(), (QStringList{" 2", " 2"}));
        // Written directly, so the list must read the current tally, two digits included.
        Spielstand.Siege1 = 12;
        QCOMPARE(Highscore(), (QStringList{" 12", " 2"}));
    }

    void nieLabel6()
    {
        Spielstand.Siege1 = 12;
        Spielstand.Siege2 = 2;
        Beim_Zeigen Zeigen;
        QCOMPARE(Highscore(), (QStringList{" 12", " 2"}));
        // What the labels hold at Show equals what they hold once the list is up.
        QCOMPARE(Zeigen.Gesehen, (QStringList{" 12", " 2"}));
    }

    void schliessen_data()
    {
        QTest::addColumn<std::function<void(QWidget*)>>("Wie");
        QTest::newRow("Klick auf OK") << std::function<void(QWidget*)>(
            [](QWidget* L) { Klicke(L, "Command1"); });
        QTest::newRow("Alt+O") << std::function<void(QWidget*)>(
            [](QWidget* L) { QTest::keyClick(L, Qt::Key_O, Qt::AltModifier); });
        QTest::newRow("Leertaste") << std::function<void(QWidget*)>(
            [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
        QTest::newRow("Eingabetaste") << std::function<void(QWidget*)>(
            [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        QTest::newRow("Enter") << std::function<void(QWidget*)>(
            [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier); });
        QTest::newRow("Titelleiste") << std::function<void(QWidget*)>(
            [](QWidget* L) { L->windowHandle()->close(); });
    }

    // Every way a person closes the list closes it, except Escape; each showing is a
    // fresh window made from its layout.
    void schliessen()
    {
        QFETCH(std::function<void(QWidget*)>, Wie);
        QPointer<QWidget> Vorher;
        bool NachEscapeOffen = false;
        QString FokusBeimZeigen;
        Benutzer B;
        // Remembers the window and checks that focus starts on OK. It then tries Escape first,
        // records whether the list is still visible, and finally closes it the row's way.
        B.Dann("Form2", [&](QWidget* Liste) {
            Vorher = Liste;
            QVERIFY(QTest::qWaitForWindowActive(Liste));
            FokusBeimZeigen = QApplication::focusWidget()->objectName();
            QTest::keyClick(Liste, Qt::Key_Escape);
            // Lets a close caused by Escape take effect before visibility is read.
            QCoreApplication::processEvents();
            NachEscapeOffen = Liste->isVisible();
            Wie(Liste);
        });
        Waehle("Highscore");
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(FokusBeimZeigen, QStringLiteral("Command1"));
        QVERIFY(NachEscapeOffen);
        QVERIFY(!Offen("Form2"));
        // The window object is gone after closing, so the next showing builds a new one.
        QVERIFY(Vorher.isNull());
    }

    void gestaltung()
    {
        Spielstand.Siege1 = 12;
        Spielstand.Siege2 = 2;
        struct Control {
            QString Name, Text;
            QRect Ort;
            Qt::Alignment Ausrichtung = Qt::AlignLeft | Qt::AlignTop;
        };
        // Text and position in pixels of each label, for tallies of 12 and 2.
        const QList<Control> Erwartet = {
            {"Label1", "Highscoreliste", {48, 8, 225, 49}}, {"Label2", "Spieler", {16, 72, 73, 17}},
            {"Label3", "Siege", {160, 72, 89, 17}},         {"Label4", "Spieler 1:", {16, 96, 73, 17}},
            {"Label5", "Spieler 2:", {16, 120, 81, 25}},    {"LabelA", " 12", {160, 96, 97, 25}},
            {"LabelB", " 2", {160, 128, 97, 25}},
        };
        QString Titel, Knopftext;
        QSize Groesse;
        QRect Knopf;
        QList<Control> Gesehen;
        QFont Ueberschrift, Standard;
        QStringList Fokuskette;
        Benutzer B;
        B.Dann("Form2", [&](QWidget* Liste) {
            Titel = Liste->windowTitle();
            Groesse = Liste->size();
            for (const Control& C : Erwartet) {
                auto* L = Liste->findChild<QLabel*>(C.Name);
                Gesehen.append({C.Name, L->text(), L->geometry(), L->alignment()});
            }
            auto* Ok = Liste->findChild<QPushButton*>("Command1");
            Knopftext = Ok->text();
            Knopf = Ok->geometry();
            Ueberschrift = Liste->findChild<QLabel*>("Label1")->font();
            Standard = Liste->findChild<QLabel*>("Label2")->font();
            // Walks the focus chain from OK around and back to it, collecting every other widget
            // that takes Tab focus; an empty result means OK is the only tab stop.
            for (QWidget* W = Ok->nextInFocusChain(); W != Ok; W = W->nextInFocusChain())
                if (W->focusPolicy() & Qt::TabFocus)
                    Fokuskette << W->objectName();
            Klicke(Liste, "Command1");
        });
        Waehle("Highscore");
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(Titel, QStringLiteral("Form2"));
        QCOMPARE(Groesse, QSize(312, 213));
        for (qsizetype i = 0; i < Erwartet.size(); ++i) {
            QCOMPARE(Gesehen[i].Text, Erwartet[i].Text);
            QCOMPARE(Gesehen[i].Ort, Erwartet[i].Ort);
            // Only the horizontal part of the alignment is compared.
            QCOMPARE(Gesehen[i].Ausrichtung & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        }
        QCOMPARE(Knopftext, QStringLiteral("&OK"));
        QCOMPARE(Knopf, QRect(120, 168, 81, 33));
        QCOMPARE(Fokuskette, QStringList());
        QCOMPARE(Ueberschrift.pointSizeF(), 26.25);
        QCOMPARE(Ueberschrift.weight(), QFont::Normal);
        QVERIFY(!Ueberschrift.italic() && !Ueberschrift.underline() && !Ueberschrift.strikeOut());
        // Arial is requested; the font actually used may be one of the substitutes listed below.
        QCOMPARE(Ueberschrift.families().value(0), QStringLiteral("Arial"));
        QVERIFY2(QStringList({"Arial", "Liberation Sans", "DejaVu Sans"})
                     .contains(QFontInfo(Ueberschrift).family()),
                 qPrintable(QFontInfo(Ueberschrift).family()));
        // Every label except the heading keeps the application font.
        QCOMPARE(Standard, QApplication::font());
    }
};

QTEST_MAIN(tst_Highscore)
#include "tst_highscore.moc"
