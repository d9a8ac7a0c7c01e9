// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that are shown and closed again and again leave nothing behind.

#include "Benutzer.h"
#include "Programm.h"

#include <atomic>

// Qt's hook table for tools that follow object lifetimes: slot 3 is called for every
// QObject made, slot 4 for every QObject destroyed.
#include <QtCore/private/qhooks_p.h>

namespace {

std::atomic<qint64> Lebende{0};

void Gemacht(QObject*) { ++Lebende; }
void Zerstoert(QObject*) { --Lebende; }

struct Zaehlung {
    qint64 Objekte;
    qsizetype Widgets;
    bool operator==(const Zaehlung&) const = default;
};

Zaehlung Jetzt()
{
    return {Lebende.load(), QApplication::allWidgets().size()};
}

char* toString(const Zaehlung& Z)
{
    return QTest::toString(QStringLiteral("%1 QObjects, %2 Widgets").arg(Z.Objekte).arg(Z.Widgets));
}

} // namespace

class tst_Lebensdauer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(qtHookData[2] >> 16, quintptr(6)); // the table is Qt 6's
        qtHookData[3] = reinterpret_cast<quintptr>(&Gemacht);
        qtHookData[4] = reinterpret_cast<quintptr>(&Zerstoert);
        Hauptfenster();
    }

    void tausendMalZeigenUndSchliessen()
    {
        Benutzer B;
        const auto EinMal = [&](int i) {
            B.Dann("Form1", [](QWidget* Brett) {
                Klicke(Brett, "B2");
                Brett->windowHandle()->close();
            });
            B.Dann("Form2", [i](QWidget* Liste) {
                if (i % 2)
                    Klicke(Liste, "Command1");
                else
                    Liste->windowHandle()->close();
            });
            Waehle("Neu");
            Waehle("Highscore");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        EinMal(0);
        const Zaehlung NachDemErsten = Jetzt();
        QVERIFY(NachDemErsten.Objekte > 0);
        for (int i = 1; i < 1000; ++i)
            EinMal(i);
        QVERIFY_BEANTWORTET(B);
        QCOMPARE(Jetzt(), NachDemErsten);
    }

    void cleanupTestCase()
    {
        qtHookData[3] = qtHookData[4] = 0;
    }
};

QTEST_MAIN(tst_Lebensdauer)
#include "tst_lebensdauer.moc"
