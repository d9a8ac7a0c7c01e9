// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor for the start-up benchmark: a bare Qt program with the game's
// main window (the same menu bar over an empty workspace) and nothing else.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QMainWindow Fenster;
    Fenster.setWindowTitle(QStringLiteral("Kringelkreuz"));
    Fenster.setCentralWidget(new QMdiArea);
    QMenu* Spiel = Fenster.menuBar()->addMenu(QStringLiteral("&Spiel"));
    Spiel->addAction(QStringLiteral("&Neu"));
    Spiel->addAction(QStringLiteral("&Beenden"));
    Fenster.menuBar()->addAction(QStringLiteral("&Highscore"));
    Fenster.resize(312, 213 + Fenster.menuBar()->sizeHint().height());
    Fenster.show();
    return App.exec();
}
