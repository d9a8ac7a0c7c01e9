#include "app/Einrichtung.h"

#include <QApplication>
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
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AnwendungsId));
    qApp->installEventFilter(new NachDemErstenBild);
}
