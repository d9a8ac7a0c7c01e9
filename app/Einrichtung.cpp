// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Einrichtung.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace {

// Qt's own texts (standard buttons, context menus) follow the program into German
// where Qt's translations are installed. The first frame needs none of them, so they
// are loaded once it has been painted.
class NachDemErstenBild : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, &NachDemErstenBild::LadeQtTexte);
        }
        return false;
    }

private:
    void LadeQtTexte()
    {
        auto* QtAufDeutsch = new QTranslator(qApp);
        if (QtAufDeutsch->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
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
    // Every window carries the icon, also where no desktop entry is read.
    QIcon Symbol;
    for (const int Groesse : {16, 24, 32, 48, 64, 128, 256})
        Symbol.addFile(QStringLiteral(":/symbole/kringelkreuz-%1.png").arg(Groesse), QSize(Groesse, Groesse));
    QApplication::setWindowIcon(Symbol);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AnwendungsId));
    qApp->installEventFilter(new NachDemErstenBild);
}
