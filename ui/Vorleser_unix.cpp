// SPDX-License-Identifier: GPL-3.0-or-later
// The screen reader on a Linux desktop (AT-SPI) is asked about every key before the
// program takes it: keys of the screen reader's own commands do not reach the game.
// The program asks on a connection of its own to the accessibility bus, one key at a
// time, so that the keys keep their order among themselves and with the other input
// (ui/Eingabefolge.cpp holds everything behind a key while it is asked about).

#include "ui/Plattform.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QKeyEvent>
#include <QPointer>

#include <optional>

namespace {

// As long as Qt's own asking waits; a screen reader that has not answered by then
// takes nothing.
constexpr int Frist = 100;

// The connection to the accessibility bus, made as soon as accessibility comes on, so
// that it is there before the first key. It goes with the application.
class Bus final : public QObject, public QAccessible::ActivationObserver {
public:
    Bus()
        : QObject(qApp)
    {
        QAccessible::installActivationObserver(this);
        accessibilityActiveChanged(QAccessible::isActive());
    }
    ~Bus() override { QAccessible::removeActivationObserver(this); }

    QDBusConnection* Verbindung() { return verbindung_ && verbindung_->isConnected() ? &*verbindung_ : nullptr; }

    void accessibilityActiveChanged(bool Aktiv) override
    {
        if (!Aktiv || suchend_ || verbindung_)
            return;
        suchend_ = true;
        const auto Frage = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                          QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        auto* Warten = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(Frage), this);
        connect(Warten, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* W) {
            W->deleteLater();
            const QDBusPendingReply<QString> Adresse = *W;
            if (Adresse.isValid())
                verbindung_ = QDBusConnection::connectToBus(Adresse.value(), QStringLiteral("kringelkreuz-vorleser"));
            suchend_ = false;
        });
    }

private:
    std::optional<QDBusConnection> verbindung_;
    bool suchend_ = false;
};

QPointer<Bus> DerBus;

// The name of a key as AT-SPI spells it where it is not the key's text.
QString Name(const QKeyEvent& T)
{
    const bool Block = T.modifiers() & Qt::KeypadModifier;
    switch (T.key()) {
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Backtab: return QStringLiteral("Backtab");
    case Qt::Key_Control: return QStringLiteral("Control_L");
    case Qt::Key_Left: return Block ? QStringLiteral("KP_Left") : QStringLiteral("Left");
    case Qt::Key_Right: return Block ? QStringLiteral("KP_Right") : QStringLiteral("Right");
    case Qt::Key_Up: return Block ? QStringLiteral("KP_Up") : QStringLiteral("Up");
    case Qt::Key_Down: return Block ? QStringLiteral("KP_Down") : QStringLiteral("Down");
    case Qt::Key_Enter:
    case Qt::Key_Return: return QStringLiteral("Return");
    case Qt::Key_Backspace: return QStringLiteral("BackSpace");
    case Qt::Key_Delete: return QStringLiteral("Delete");
    case Qt::Key_PageUp: return Block ? QStringLiteral("KP_Page_Up") : QStringLiteral("Page_Up");
    case Qt::Key_PageDown: return Block ? QStringLiteral("KP_Page_Down") : QStringLiteral("Page_Down");
    case Qt::Key_Home: return Block ? QStringLiteral("KP_Home") : QStringLiteral("Home");
    case Qt::Key_End: return Block ? QStringLiteral("KP_End") : QStringLiteral("End");
    case Qt::Key_Clear: return Block ? QStringLiteral("KP_Begin") : T.text();
    case Qt::Key_Escape: return QStringLiteral("Escape");
    case Qt::Key_Space: return QStringLiteral("space");
    case Qt::Key_CapsLock: return QStringLiteral("Caps_Lock");
    case Qt::Key_NumLock: return QStringLiteral("Num_Lock");
    case Qt::Key_Insert: return QStringLiteral("Insert");
    default: return T.text();
    }
}

// AT-SPI's modifier bits: Shift 0, Shift Lock 1, Control 2, Alt 3, Meta 4.
int Umschalter(const QKeyEvent& T)
{
    constexpr quint32 FeststellMaske = 1 << 1; // X11's LockMask
    int Bits = 0;
    const auto Setze = [&](bool Gedrueckt, Qt::Key Selbst, int Bit) {
        if (Gedrueckt && T.key() != Selbst)
            Bits |= 1 << Bit;
    };
    Setze(T.modifiers() & Qt::ShiftModifier, Qt::Key_Shift, 0);
    if (T.nativeModifiers() & FeststellMaske)
        Bits |= 1 << 1;
    Setze(T.modifiers() & Qt::ControlModifier, Qt::Key_Control, 2);
    Setze(T.modifiers() & Qt::AltModifier, Qt::Key_Alt, 3);
    Setze(T.modifiers() & Qt::MetaModifier, Qt::Key_Meta, 4);
    return Bits;
}

} // namespace

void BereiteVorleserVor()
{
    if (!DerBus)
        DerBus = new Bus;
}

bool FrageVorleser(const QKeyEvent& Taste, std::function<void(bool)> Antwort)
{
    if (!QAccessible::isActive() || !DerBus)
        return false;
    QDBusConnection* Verbindung = DerBus->Verbindung();
    if (!Verbindung)
        return false;
    // The device event of AT-SPI's key listeners: (type, keysym, keycode, modifiers,
    // time, text, is text).
    const QString Text = Name(Taste);
    QDBusArgument Ereignis;
    Ereignis.beginStructure();
    Ereignis << quint32(Taste.type() == QEvent::KeyPress ? 0 : 1) << qint32(Taste.nativeVirtualKey())
             << qint32(Taste.nativeScanCode()) << qint32(Umschalter(Taste))
             << qint32(QDateTime::currentMSecsSinceEpoch()) << Text << !Text.isEmpty();
    Ereignis.endStructure();
    auto Frage = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"), QStringLiteral("NotifyListenersSync"));
    Frage << QVariant::fromValue(Ereignis);
    auto* Warten = new QDBusPendingCallWatcher(Verbindung->asyncCall(Frage, Frist));
    QObject::connect(Warten, &QDBusPendingCallWatcher::finished, [Antwort = std::move(Antwort)](QDBusPendingCallWatcher* W) {
        W->deleteLater();
        const QDBusPendingReply<bool> Genommen = *W;
        Antwort(Genommen.isValid() && Genommen.value());
    });
    return true;
}
