#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// A test user who deals with the program's modal windows as a person would: it
// watches QApplication::activeModalWidget() and hands each modal window that comes up
// to the next answer in line. Answers may block (a click that opens a message box):
// the watch goes on inside the nested event loop.
class Benutzer : public QObject {
public:
    using Antwort = std::function<void(QWidget*)>;

    Benutzer()
    {
        connect(&uhr_, &QTimer::timeout, this, &Benutzer::Schauen);
        uhr_.start(2);
    }

    // Fenster: the modal window's objectName, or "QMessageBox" for a message box.
    Benutzer& Dann(const QString& Fenster, Antwort Tun)
    {
        antworten_.push_back({Fenster, std::move(Tun)});
        return *this;
    }

    bool AllesBeantwortet() const { return antworten_.empty() && !aufgegeben_; }
    // Texts of the message boxes that came up unasked for; each was closed at once.
    const QStringList& Unerwartet() const { return unerwartet_; }

private:
    struct Schritt {
        QString Fenster;
        Antwort Tun;
    };

    static QString Name(QWidget* W)
    {
        return W->objectName().isEmpty() ? QString::fromLatin1(W->metaObject()->className())
                                         : W->objectName();
    }

    void Schauen()
    {
        QWidget* W = QApplication::activeModalWidget();
        if (!W || !W->isVisible())
            return;
        if (frist_.hasExpired()) {
            // Nothing came that was expected: unblock the test so it fails instead of hanging.
            aufgegeben_ = true;
            antworten_.clear();
            while (QWidget* Offen = QApplication::activeModalWidget())
                Offen->close();
            return;
        }
        if (antworten_.empty() || Name(W) != antworten_.front().Fenster) {
            if (auto* Box = qobject_cast<QMessageBox*>(W)) {
                unerwartet_ << Box->text();
                Box->close();
            }
            return;
        }
        frist_ = QDeadlineTimer(10000);
        // Answered from a timer of its own: a timer does not fire again while its own
        // handler is still running, and an answer may wait in a nested event loop.
        QTimer::singleShot(0, W, [Tun = std::move(antworten_.front().Tun), W] { Tun(W); });
        antworten_.pop_front();
    }

    QTimer uhr_;
    std::deque<Schritt> antworten_;
    QDeadlineTimer frist_{10000};
    bool aufgegeben_ = false;
    QStringList unerwartet_;
};

// Clicks a push button of a window by its name, as a person with a mouse would.
inline void Klicke(QWidget* Fenster, const QString& Knopf)
{
    QTest::mouseClick(Fenster->findChild<QPushButton*>(Knopf), Qt::LeftButton);
}

inline void Klicke(QWidget* Fenster, const QStringList& Knoepfe)
{
    for (const QString& Knopf : Knoepfe)
        Klicke(Fenster, Knopf);
}
