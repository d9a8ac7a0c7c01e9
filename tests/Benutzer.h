// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// A test user who deals with the program's modal windows as a person would: it
// watches QApplication::activeModalWidget() and hands each modal window that comes up
// to the next answer in line. Answers may block (a click that opens a message box):
// the watch goes on inside the nested event loop.
//
// Nothing waits for ever: when an answer is not taken within 5 s (its window never
// came, or came without being modal), a modal window stays open 5 s with no answer at
// work on it, or a nested event loop goes on 5 s with no window to serve, the user
// gives up: it closes every window but the main one and ends every running event loop,
// so the test goes on and fails with Bericht() instead of hanging.
class Benutzer : public QObject {
public:
    using Antwort = std::function<void(QWidget*)>;

    Benutzer()
    {
        connect(&uhr_, &QTimer::timeout, this, &Benutzer::Schauen);
        uhr_.start(2);
    }
    // Ending stuck loops leaves Qt's "quit now" mark behind, which would end every loop
    // the next test starts; a whole run of the application loop clears it.
    ~Benutzer() override
    {
        if (!beendet_)
            return;
        uhr_.stop();
        QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
        QCoreApplication::exec();
    }

    // Fenster: the modal window's objectName, or "QMessageBox" for a message box.
    Benutzer& Dann(const QString& Fenster, Antwort Tun)
    {
        if (antworten_.empty())
            frist_ = QDeadlineTimer(Frist);
        antworten_.push_back({Fenster, std::move(Tun)});
        return *this;
    }

    bool AllesBeantwortet() const { return antworten_.empty() && aufgegeben_.isEmpty(); }
    bool Aufgegeben() const { return !aufgegeben_.isEmpty(); }
    QString Bericht() const
    {
        if (!aufgegeben_.isEmpty())
            return aufgegeben_;
        if (!antworten_.empty())
            return QStringLiteral("Antwort auf \"%1\" steht noch aus").arg(antworten_.front().Fenster);
        return {};
    }
    // Texts of the message boxes that came up unasked for; each was closed at once.
    const QStringList& Unerwartet() const { return unerwartet_; }

private:
    static constexpr int Frist = 5000;

    struct Schritt {
        QString Fenster;
        Antwort Tun;
    };

    static QString Name(QWidget* W)
    {
        return W->objectName().isEmpty() ? QString::fromLatin1(W->metaObject()->className())
                                         : W->objectName();
    }

    void Aufgeben(QWidget* Modal)
    {
        const int s = Frist / 1000;
        if (!antworten_.empty())
            aufgegeben_ = QStringLiteral("Antwort auf \"%1\" nach %2 s nicht fällig: das Fenster kam nicht, oder "
                                         "nicht modal").arg(antworten_.front().Fenster).arg(s);
        else if (Modal)
            aufgegeben_ = QStringLiteral("\"%1\" blieb %2 s ohne Antwort offen").arg(Name(Modal)).arg(s);
        else
            aufgegeben_ = QStringLiteral("eine Ereignisschleife lief %1 s ohne ein Fenster weiter").arg(s);
        antworten_.clear();
        for (QWidget* W : QApplication::topLevelWidgets())
            if (W->isVisible() && W->objectName() != QLatin1StringView("MDIForm1"))
                W->close();
        if (QThread::currentThread()->loopLevel() > basis_) {
            beendet_ = true;
            QCoreApplication::exit(1);
        }
    }

    void Schauen()
    {
        QWidget* W = QApplication::activeModalWidget();
        if (W && !W->isVisible())
            W = nullptr;
        const bool Schleife = QThread::currentThread()->loopLevel() > basis_;
        if (antworten_.empty() && (laufend_ > 0 || (!W && !Schleife)))
            frist_ = QDeadlineTimer(Frist); // nothing is due
        else if (frist_.hasExpired())
            return Aufgeben(W);
        if (!W || beantwortet_.contains(W))
            return;
        if (antworten_.empty() || Name(W) != antworten_.front().Fenster) {
            if (auto* Box = qobject_cast<QMessageBox*>(W)) {
                unerwartet_ << Box->text();
                Box->close();
            }
            return;
        }
        frist_ = QDeadlineTimer(Frist);
        beantwortet_.removeAll(nullptr);
        beantwortet_ << W;
        // Answered from a timer of its own: a timer does not fire again while its own
        // handler is still running, and an answer may wait in a nested event loop.
        QTimer::singleShot(0, this, [this, Tun = std::move(antworten_.front().Tun), W = QPointer<QWidget>(W)] {
            if (!W)
                return;
            ++laufend_;
            Tun(W);
            --laufend_;
            frist_ = QDeadlineTimer(Frist);
        });
        antworten_.pop_front();
    }

    QTimer uhr_;
    const int basis_ = QThread::currentThread()->loopLevel();
    std::deque<Schritt> antworten_;
    QDeadlineTimer frist_{Frist};
    int laufend_ = 0;
    // Each showing gets one answer, also when it is modal again after a box over it closed.
    QList<QPointer<QWidget>> beantwortet_;
    QString aufgegeben_;
    bool beendet_ = false;
    QStringList unerwartet_;
};

#define QVERIFY_BEANTWORTET(B) QVERIFY2((B).AllesBeantwortet(), qPrintable((B).Bericht()))

// Clicks a push button of a window by its name, as a person with a mouse would. A
// button that is not there is a failure of the test, not a crash.
inline void Klicke(const QPointer<QWidget>& Fenster, const QString& Knopf)
{
    QPushButton* K = Fenster ? Fenster->findChild<QPushButton*>(Knopf) : nullptr;
    if (!K) {
        QTest::qFail(qPrintable(QStringLiteral("kein Knopf \"%1\" zu klicken").arg(Knopf)), __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(K, Qt::LeftButton);
}

inline void Klicke(QPointer<QWidget> Fenster, const QStringList& Knoepfe)
{
    for (const QString& Knopf : Knoepfe)
        Klicke(Fenster, Knopf);
}
