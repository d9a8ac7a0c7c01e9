// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its menu, its workspace, and how the program ends.

#include "Benutzer.h"
#include "Programm.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using Module1::Spielstand;

namespace {

// The visible traits of one menu action; Aktiv means both enabled and visible. The defaulted ==
// lets QCOMPARE compare whole lists.
struct Eintrag {
    QString Name, Text;
    bool Aufklappbar, Trenner, Aktiv;
    QKeySequence Kurzwahl;
    bool operator==(const Eintrag&) const = default;
};

// QTest uses this to print a mismatch. Only the flags that are set appear: a disabled Highscore
// action prints as `Highscore "&Highscore" gesperrt`.
char* toString(const Eintrag& E)
{
    return QTest::toString(QStringLiteral("%1 \"%2\"%3%4%5%6")
                               .arg(E.Name, E.Text, E.Aufklappbar ? " aufklappbar" : "",
                                    E.Trenner ? " Trenner" : "", E.Aktiv ? "" : " gesperrt",
                                    E.Kurzwahl.isEmpty() ? QString() : " " + E.Kurzwahl.toString()));
}

// One entry per action, in menu order, separators and submenus included.
QList<Eintrag> Eintraege(const QList<QAction*>& Aktionen)
{
    QList<Eintrag> Liste;
    for (QAction* A : Aktionen)
        Liste.append({A->objectName(), A->text(), A->menu() != nullptr, A->isSeparator(),
                      A->isEnabled() && A->isVisible(), A->shortcut()});
    return Liste;
}

// A key typed on the main window as the window system delivers it, so that
// the program's modal windows can block it.
void Tippe(Qt::Key Taste, Qt::KeyboardModifiers Mod = Qt::NoModifier)
{
    QTest::keyClick(Hauptfenster()->windowHandle(), Taste, Mod);
}

} // namespace

class tst_Hauptfenster : public QObject {
    Q_OBJECT

private slots:
    // The main window must exist before any test looks at it.
    void initTestCase() { Hauptfenster(); }

    // At start, the main window is the only visible top-level widget and its workspace holds no
    // subwindows.
    void nurDasHauptfensterIstOffen()
    {
        QMainWindow* H = Hauptfenster();
        QCOMPARE(H->windowTitle(), QStringLiteral("Kringelkreuz"));
        QStringList Sichtbar;
        for (QWidget* W : QApplication::topLevelWidgets())
            if (W->isVisible())
                Sichtbar << W->objectName();
        QCOMPARE(Sichtbar, QStringList{"MDIForm1"});
        auto* Arbeitsbereich = qobject_cast<QMdiArea*>(H->centralWidget());
        QVERIFY(Arbeitsbereich);
        QCOMPARE(Arbeitsbereich->subWindowList(), QList<QMdiSubWindow*>());
        QCOMPARE(Arbeitsbereich->size(), QSize(312, 213));
        // The system's workspace colour: Windows has one; elsewhere the palette stands in.
#ifdef Q_OS_WIN
        const COLORREF System = GetSysColor(COLOR_APPWORKSPACE);
        // COLORREF holds red, green and blue, split here into a QColor.
        const QColor Farbe(GetRValue(System), GetGValue(System), GetBValue(System));
#else
        const QColor Farbe = H->palette().color(QPalette::Mid);
#endif
        const QImage Bild = Arbeitsbereich->viewport()->grab().toImage();
        // The centre pixel of the empty workspace; rgb() drops alpha from the comparison.
        QCOMPARE(Bild.pixelColor(Bild.rect().center()).rgb(), Farbe.rgb());
    }

    void menue()
    {
        QMenuBar* Leiste = Hauptfenster()->menuBar();
        // The "Spiel" entry's own action has an empty object name, while its menu is named
        // "Spiel"; Highscore is a direct action with no submenu.
        const QList<Eintrag> Oben = {{"", "&Spiel", true, false, true, {}},
                                     {"Highscore", "&Highscore", false, false, true, {}}};
        QCOMPARE(Eintraege(Leiste->actions()), Oben);
        QCOMPARE(Leiste->actions().first()->menu()->objectName(), QStringLiteral("Spiel"));
        const QList<Eintrag> Spiel = {{"Neu", "&Neu", false, false, true, {}},
                                      {"Beenden", "&Beenden", false, false, true, {}}};
        QCOMPARE(Eintraege(Leiste->actions().first()->menu()->actions()), Spiel);
    }

    // Alt+S, N starts a game on an empty board; Alt+H shows the list at once.
    void zugriffstasten()
    {
        // A known tally, so the list must show " 4".
        Spielstand.Siege1 = 4;
        QStringList Brett, Liste;
        Benutzer B;
        B.Dann("Form1", [&](QWidget* W) {
            for (const char* Name : {"A1", "B2", "C3"})
                Brett << W->findChild<QPushButton*>(Name)->text();
            W->windowHandle()->close();
        });
        bool Gewaehlt = false;
        // Started from a zero timer so the keys are typed while QTRY_VERIFY processes events;
        // Gewaehlt keeps WaehleMitTasten's result.
        QTimer::singleShot(0, [&] { Gewaehlt = WaehleMitTasten(Qt::Key_S, Qt::Key_N); });
        QTRY_VERIFY(B.AllesBeantwortet() && !Offen("Form1"));
        QVERIFY(Gewaehlt);
        // A new game shows a single space on each cell.
        QCOMPARE(Brett, (QStringList{" ", " ", " "}));

        B.Dann("Form2", [&](QWidget* W) {
            Liste << W->findChild<QLabel*>("LabelA")->text();
            QTest::keyClick(W, Qt::Key_O, Qt::AltModifier);
        });
        QTimer::singleShot(0, [] { Tippe(Qt::Key_H, Qt::AltModifier); });
        QTRY_VERIFY(B.AllesBeantwortet() && !Offen("Form2"));
        QCOMPARE(Liste, QStringList{" 4"});
    }

    // While the board or the list is open, the main window's menu takes no key or click.
    void modalSperrtDasMenue_data()
    {
        QTest::addColumn<QString>("Menuepunkt");
        QTest::addColumn<QString>("Fenster");
        QTest::newRow("Brett") << "Neu" << "Form1";
        QTest::newRow("Highscore") << "Highscore" << "Form2";
    }

    void modalSperrtDasMenue()
    {
        QFETCH(QString, Menuepunkt);
        QFETCH(QString, Fenster);
        QMenuBar* Leiste = Hauptfenster()->menuBar();
        // The centre of the "Spiel" title in menu-bar coordinates; it is mapped to the main window
        // for the click.
        const QPoint Spiel = Leiste->actionGeometry(Leiste->actions().first()).center();
        bool Aufgeklappt = true;
        QStringList AndereFenster;
        Benutzer B;
        // While the modal window is open, Alt+H, Alt+S and a click on "Spiel" are all tried; none
        // may open a popup or another window.
        B.Dann(Fenster, [&](QWidget* W) {
            Tippe(Qt::Key_H, Qt::AltModifier);
            Tippe(Qt::Key_S, Qt::AltModifier);
            QTest::mouseClick(Hauptfenster()->windowHandle(), Qt::LeftButton, {},
                              Leiste->mapTo(Hauptfenster(), Spiel));
            // Lets a popup that would open appear before it is looked for.
            QCoreApplication::processEvents();
            Aufgeklappt = QApplication::activePopupWidget() != nullptr;
            for (QWidget* T : QApplication::topLevelWidgets())
                if (T->isVisible() && T != W && T != Hauptfenster())
                    AndereFenster << T->objectName();
            W->windowHandle()->close();
        });
        // Waehle takes a char pointer, so the row's text is converted to Latin-1.
        Waehle(Menuepunkt.toLatin1().constData());
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(B.Unerwartet(), QStringList());
        QVERIFY(!Aufgeklappt);
        QCOMPARE(AndereFenster, QStringList());

        // The same click, with nothing modal open, opens the menu.
        QTest::mouseClick(Hauptfenster()->windowHandle(), Qt::LeftButton, {},
                          Leiste->mapTo(Hauptfenster(), Spiel));
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Closed so the next test does not start with a menu open.
        QApplication::activePopupWidget()->close();
    }

    void endeDesProgramms_data()
    {
        QTest::addColumn<bool>("UeberMenue");
        QTest::newRow("Beenden") << true;
        QTest::newRow("Fenster schließen") << false;
    }

    // "Beenden" and closing the main window end the event loop with status 0 and no
    // question; every window is gone.
    void endeDesProgramms()
    {
        QFETCH(bool, UeberMenue);
        QPointer<QMainWindow> H = Hauptfenster();
        // True from the start when no menu is used, so only the "Beenden" row tests the choice.
        bool Gewaehlt = !UeberMenue;
        QTimer::singleShot(0, [&] {
            if (UeberMenue)
                Gewaehlt = WaehleMitTasten(Qt::Key_S, Qt::Key_B);
            else
                Hauptfenster()->windowHandle()->close();
        });
        // Exits with 99 after 10 s, so a program that never ends fails the comparison instead of
        // hanging.
        QTimer Notbremse;
        Notbremse.callOnTimeout([] { QCoreApplication::exit(99); });
        Notbremse.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(Gewaehlt);
        // A QPointer turns null when its object is deleted, so this proves the main window was
        // destroyed.
        QVERIFY(H.isNull());
        for (QWidget* W : QApplication::topLevelWidgets())
            QVERIFY2(!W->isVisible(), qPrintable(W->objectName()));
    }
};

QTEST_MAIN(tst_Hauptfenster)
#include "tst_hauptfenster.moc"
