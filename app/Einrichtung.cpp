// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Einrichtung.h"
#include "ui/Plattform.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace {

// Qt's own texts (standard buttons, context menus) follow the program into German
// where Qt's translations are installed, and every window carries the icon, also where
// no desktop entry is read. The first frame needs neither, so both come once it has
// been painted: decoding the icon's sizes would cost a tenth of the start.
class NachDemErstenBild : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, &NachDemErstenBild::Lade);
        }
        return false;
    }

private:
    void Lade()
    {
        QIcon Symbol;
        for (const int Groesse : {16, 24, 32, 48, 64, 128, 256})
            Symbol.addFile(QStringLiteral(":/symbole/kringelkreuz-%1.png").arg(Groesse), QSize(Groesse, Groesse));
        QApplication::setWindowIcon(Symbol);

        auto* QtAufDeutsch = new QTranslator(qApp);
        if (QtAufDeutsch->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QtsUebersetzungen()))
            QCoreApplication::installTranslator(QtAufDeutsch);
        else
            delete QtAufDeutsch;
        deleteLater();
    }
};

} // namespace

void RichteProgrammEin()
{
    QApplication::setApplicationName(QStringLiteral("kringelkreuz"));
    LadeSchriften();
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AnwendungsId));
    qApp->installEventFilter(new NachDemErstenBild);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &ZeigeProgrammende);
}
