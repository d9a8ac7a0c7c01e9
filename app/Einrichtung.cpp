#include "app/Einrichtung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

void RichteProgrammEin()
{
    QApplication::setApplicationName(QStringLiteral("kringelkreuz"));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AnwendungsId));
    // Qt's own texts (standard buttons, context menus) follow the program into German
    // where Qt's translations are installed. Nothing before the first frame needs them.
    QTimer::singleShot(0, qApp, [] {
        auto* QtAufDeutsch = new QTranslator(qApp);
        if (QtAufDeutsch->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(QtAufDeutsch);
        else
            delete QtAufDeutsch;
    });
}
