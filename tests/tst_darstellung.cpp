// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at any scale and in a dark theme, and Qt's own texts in German.
// Run at several scales, KRINGELKREUZ_MASSSTAB, given to Qt as QT_SCALE_FACTOR (Wine
// hands no QT_ variable on); KRINGELKREUZ_BILDER names a folder for screenshots.

#include "Benutzer.h"
#include "Programm.h"
#include "app/Einrichtung.h"

#include <QDir>
#include <QMdiArea>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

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

QPushButton* Feld(QWidget* Brett, const char* Name)
{
    return Brett->findChild<QPushButton*>(QLatin1StringView(Name));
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

// Relative luminance and contrast ratio by the WCAG 2 formula.
double Leuchtdichte(const QColor& Farbe)
{
    const auto Kanal = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * Kanal(Farbe.redF()) + 0.7152 * Kanal(Farbe.greenF()) + 0.0722 * Kanal(Farbe.blueF());
}

double Kontrast(const QColor& A, const QColor& B)
{
    const double a = Leuchtdichte(A), b = Leuchtdichte(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A cell as the eye meets it in a grab of the board: its face, the commonest colour in
// its middle, and its ink, the pixel there that stands out most from the face.
struct Zelle {
    QColor Flaeche, Tinte;
};

Zelle Miss(QWidget* Brett, const QImage& Bild, const char* Name)
{
    const auto* K = Brett->findChild<QPushButton*>(QLatin1StringView(Name));
    if (!K)
        return {};
    const qreal M = Bild.devicePixelRatio();
    const QRect Feld = K->geometry();
    const QRect Mitte(QPoint(Feld.topLeft() + QPoint(Feld.width() / 5, Feld.height() / 5)) * M,
                      QSize(Feld.width() * 3 / 5, Feld.height() * 3 / 5) * M);
    QHash<QRgb, int> Anzahl;
    for (int y = Mitte.top(); y <= Mitte.bottom(); ++y)
        for (int x = Mitte.left(); x <= Mitte.right(); ++x)
            ++Anzahl[Bild.pixel(x, y)];
    QRgb Haeufigste = 0;
    for (auto i = Anzahl.cbegin(); i != Anzahl.cend(); ++i)
        if (i.value() > Anzahl.value(Haeufigste))
            Haeufigste = i.key();
    Zelle Z{QColor(Haeufigste), QColor(Haeufigste)};
    for (auto i = Anzahl.cbegin(); i != Anzahl.cend(); ++i)
        if (Kontrast(QColor(i.key()), Z.Flaeche) > Kontrast(Z.Tinte, Z.Flaeche))
            Z.Tinte = QColor(i.key());
    return Z;
}

QString Bericht(const char* Was, const char* Zelle, double Wert)
{
    return QStringLiteral("%1 %2: %3:1").arg(QLatin1StringView(Was), QLatin1StringView(Zelle)).arg(Wert, 0, 'f', 2);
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

    void lesbaresBrett_data()
    {
        QTest::addColumn<bool>("DunklesThema");
        QTest::addColumn<QString>("Stil");
        QTest::newRow("hell") << false << QString();
        QTest::newRow("dunkel") << true << QString();
#ifdef Q_OS_WIN
        // The style a Windows user sees. It paints its faces in the system's light
        // colours whatever the palette, and Qt gives it the light palette in dark mode too.
        QTest::newRow("hell, Windows") << false << QStringLiteral("windowsvista");
#endif
    }

    // The marks in full contrast to their cells' faces (4.5:1) after a few moves and at
    // a win; at the win the cells of the line stand 3:1 from the others; a draw sets
    // nothing apart.
    void lesbaresBrett()
    {
        QFETCH(bool, DunklesThema);
        QFETCH(QString, Stil);
        const QString StilVorher = QApplication::style()->name();
        if (!Stil.isEmpty())
            QVERIFY2(QApplication::setStyle(Stil), qPrintable(Stil));
        const QPalette Vorher = QApplication::palette();
        if (DunklesThema)
            QApplication::setPalette(Dunkel());
        QTRY_COMPARE(Hauptfenster()->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
        const QString Thema = QLatin1StringView(DunklesThema ? "dunkel" : "hell") + (Stil.isEmpty() ? QString() : "-" + Stil);
        // Fails with the measured ratio and the cell; reports the smallest ratios seen.
        const auto Pruefe = [&](QWidget* Brett, const char* Wann, const QStringList& Linie) {
            const QImage Bild = Nimm(QStringLiteral("brett-%1-%2").arg(QLatin1StringView(Wann), Thema), Brett).Bild.toImage();
            QList<Zelle> Gewoehnlich;
            double KleinsteMarke = 21, KleinsteLinie = 21;
            for (const char* Name : {"A1", "B1", "C1", "A2", "B2", "C2", "A3", "B3", "C3"}) {
                const Zelle Z = Miss(Brett, Bild, Name);
                if (!Linie.contains(QLatin1StringView(Name)))
                    Gewoehnlich << Z;
                if (Feld(Brett, Name)->text().trimmed().isEmpty())
                    continue;
                const double Marke = Kontrast(Z.Tinte, Z.Flaeche);
                KleinsteMarke = std::min(KleinsteMarke, Marke);
                QVERIFY2(Marke >= 4.5, qPrintable(Bericht("Marke auf Fläche", Name, Marke)));
            }
            for (const QString& Name : Linie)
                for (const Zelle& Andere : Gewoehnlich) {
                    const double Flaechen = Kontrast(Miss(Brett, Bild, qPrintable(Name)).Flaeche, Andere.Flaeche);
                    KleinsteLinie = std::min(KleinsteLinie, Flaechen);
                    QVERIFY2(Flaechen >= 3, qPrintable(Bericht("Linie gegen gewöhnliche Fläche", qPrintable(Name), Flaechen)));
                }
            qInfo("%s, %s, Maßstab %g: Marke auf Fläche mindestens %.2f:1%s", qPrintable(Thema), Wann, Massstab(),
                  KleinsteMarke, Linie.isEmpty() ? "" : qPrintable(QStringLiteral(", Linie gegen gewöhnliche Fläche mindestens %1:1").arg(KleinsteLinie, 0, 'f', 2)));
            // Nothing set apart: no face stands out from the others.
            for (const Zelle& Z : Gewoehnlich)
                for (const Zelle& Andere : Gewoehnlich)
                    QVERIFY2(Kontrast(Z.Flaeche, Andere.Flaeche) < 1.5,
                             qPrintable(QStringLiteral("%1 %2").arg(Z.Flaeche.name(), Andere.Flaeche.name())));
        };
        Benutzer B;
        B.Dann("Form1", [&](QWidget* Brett) {
             Klicke(Brett, Partie::Sieg1.first(4));
             Pruefe(Brett, "zuege", {});
             Klicke(Brett, Partie::Sieg1.last());
         }).Dann("QMessageBox", [&](QWidget* Box) {
               Pruefe(Offen("Form1"), "sieg", {"A1", "B1", "C1"});
               QTest::keyClick(Box, Qt::Key_Return);
           }).Dann("Form1", [&](QWidget* Brett) {
                Klicke(Brett, Partie::Remis);
            }).Dann("QMessageBox", [&](QWidget* Box) {
                Pruefe(Offen("Form1"), "remis", {});
                QTest::keyClick(Box, Qt::Key_Return);
            });
        Waehle("Neu");
        Waehle("Neu");
        QApplication::setPalette(Vorher);
        QApplication::setStyle(StilVorher);
        QVERIFY_BEANTWORTET(B);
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
