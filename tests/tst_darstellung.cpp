// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at any scale and in a dark theme, and Qt's own texts in German.
// Run at several scales, KRINGELKREUZ_MASSSTAB, given to Qt as QT_SCALE_FACTOR (Wine
// hands no QT_ variable on); KRINGELKREUZ_BILDER names a folder for screenshots.

#include "Benutzer.h"
#include "Programm.h"
#include "app/Einrichtung.h"

#include <QDir>
#include <QMdiArea>
#include <QStyleFactory>

namespace {

double Massstab()
{
    return qEnvironmentVariableIsSet("KRINGELKREUZ_MASSSTAB") ? qEnvironmentVariable("KRINGELKREUZ_MASSSTAB").toDouble()
                                                              : 1.0;
}

struct Aufnahme {
    QString Name;
    QSize Logisch;
    QPixmap Bild;
};

Aufnahme Nimm(const QString& Name, QWidget* W)
{
    Aufnahme A{Name, W->size(), W->grab()};
    const QString Ordner = qEnvironmentVariable("KRINGELKREUZ_BILDER");
    if (!Ordner.isEmpty() && QDir().mkpath(Ordner))
        A.Bild.save(QStringLiteral("%1/%2@%3x.png").arg(Ordner, Name).arg(Massstab()));
    return A;
}

QPalette Dunkel()
{
    QPalette P(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    P.setColor(QPalette::WindowText, Qt::white);
    P.setColor(QPalette::ButtonText, Qt::white);
    P.setColor(QPalette::Text, Qt::white);
    P.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    return P;
}

// Every window of the program, one after the other, and the outcome message over the board.
QList<Aufnahme> AlleFenster(const QString& Zusatz = {})
{
    QList<Aufnahme> Bilder{Nimm("hauptfenster" + Zusatz, Hauptfenster())};
    Benutzer B;
    B.Dann("Form1",
           [&](QWidget* Brett) {
               Klicke(Brett, Partie::Sieg1.first(4));
               Bilder << Nimm("brett" + Zusatz, Brett);
               Klicke(Brett, Partie::Sieg1.last());
           })
        .Dann("QMessageBox", [&](QWidget* Box) {
            Bilder << Nimm("spielende" + Zusatz, Box);
            QTest::keyClick(Box, Qt::Key_Return);
        })
        .Dann("Form2", [&](QWidget* Liste) {
            Bilder << Nimm("highscore" + Zusatz, Liste);
            Klicke(Liste, "Command1");
        });
    Waehle("Neu");
    Waehle("Highscore");
    if (!B.AllesBeantwortet())
        return {};
    return Bilder;
}

} // namespace

class tst_Darstellung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Hauptfenster(); }

    // Logical sizes stay those of the layouts; the pixels drawn follow the scale.
    void jederMassstab()
    {
        const QList<Aufnahme> Bilder = AlleFenster();
        QCOMPARE(Bilder.size(), 4);
        QCOMPARE(Hauptfenster()->centralWidget()->size(), QSize(312, 213));
        QCOMPARE(Bilder[1].Logisch, QSize(338, 302));
        QCOMPARE(Bilder[3].Logisch, QSize(312, 213));
        for (const Aufnahme& A : Bilder) {
            QCOMPARE(A.Bild.devicePixelRatio(), Massstab());
            QCOMPARE(A.Bild.deviceIndependentSize().toSize(), A.Logisch);
        }
    }

    // No colour is fixed: a dark palette gives a dark workspace and dark buttons.
    void dunklesThema()
    {
        const QPalette Vorher = QApplication::palette();
        QApplication::setPalette(Dunkel());
        // A theme change reaches open windows through the event loop.
        QTRY_COMPARE(Hauptfenster()->palette().color(QPalette::Window), Dunkel().color(QPalette::Window));
        const QList<Aufnahme> Bilder = AlleFenster("-dunkel");
        QApplication::setPalette(Vorher);
        QTRY_COMPARE(Hauptfenster()->palette().color(QPalette::Window), Vorher.color(QPalette::Window));
        QCOMPARE(Bilder.size(), 4);
        const qreal M = Massstab();
        for (const auto& [Bild, Ort] : {std::pair{Bilder[1].Bild, QPoint(64, 150)},
                                        std::pair{Bilder[3].Bild, QPoint(300, 200)}})
            QVERIFY(Bild.toImage().pixelColor(Ort * M).lightnessF() < 0.3);
#ifdef Q_OS_WIN
        QSKIP("Windows gives the workspace its own system colour, whatever the palette");
#endif
        QVERIFY(Bilder[0].Bild.toImage().pixelColor(QPoint(150, 150) * M).lightnessF() < 0.3);
        const QImage Jetzt = Hauptfenster()->centralWidget()->grab().toImage();
        QCOMPARE(Jetzt.pixelColor(QPoint(100, 100) * M).rgb(), Vorher.color(QPalette::Mid).rgb());
    }

    void qtTexteAufDeutsch()
    {
        RichteProgrammEin();
        Hauptfenster()->repaint();
        QTRY_COMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(AnwendungsId));
        // The icon comes with the program, in every size a title bar or task list asks for.
        const QIcon Symbol = Hauptfenster()->windowIcon();
        for (const int Groesse : {16, 32, 48, 256}) {
            QVERIFY2(Symbol.availableSizes().contains(QSize(Groesse, Groesse)), qPrintable(QString::number(Groesse)));
            QVERIFY(!Symbol.pixmap(Groesse).toImage().isNull());
        }
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("KRINGELKREUZ_MASSSTAB"))
        qputenv("QT_SCALE_FACTOR", qgetenv("KRINGELKREUZ_MASSSTAB"));
    QApplication App(argc, argv);
    tst_Darstellung Test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&Test, argc, argv);
}
#include "tst_darstellung.moc"
