#include "ui/Fenster.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// The workspace takes its colour from the palette, so it follows the desktop's theme.
class Arbeitsbereich : public QMdiArea {
public:
    Arbeitsbereich() { Einfaerben(); }

protected:
    void changeEvent(QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::PaletteChange)
            Einfaerben();
        QMdiArea::changeEvent(Ereignis);
    }

private:
    void Einfaerben() { setBackground(palette().brush(QPalette::Mid)); }
};

QFont Schriftart(const Schrift& S)
{
    QFont Font;
    // Metric-compatible or plain sans-serif faces stand in where the named one is missing.
    Font.setFamilies({QString::fromLatin1(S.Name), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    Font.setStyleHint(QFont::SansSerif);
    Font.setPointSizeF(S.Punkte);
    Font.setWeight(QFont::Weight(S.Gewicht));
    return Font;
}

void SetzeSprechname(QWidget* Control, const Steuerelement& S, const QString& Caption)
{
    if (!S.Sprechname)
        return;
    const QString Inhalt = Caption.trimmed();
    Control->setAccessibleName(QString::fromUtf8(S.Sprechname)
                                   .arg(Inhalt.isEmpty() ? QStringLiteral("leer") : Inhalt));
}

} // namespace

Fenster::Fenster(const Entwurf& Layout)
    : layout_(Layout)
{
}

QWidget* Fenster::Laden()
{
    if (!fenster_) {
        fenster_ = layout_.MdiRahmen ? ErzeugeMdiRahmen() : ErzeugeFenster();
        fenster_->setObjectName(QString::fromLatin1(layout_.Name));
        fenster_->setWindowTitle(QString::fromUtf8(layout_.Caption));
        // Closing, also through the title bar, drops the controls.
        fenster_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return fenster_;
}

QWidget* Fenster::ErzeugeMdiRahmen()
{
    auto* Rahmen = new QMainWindow;
    Rahmen->setCentralWidget(new Arbeitsbereich);
    QMenu* Dropdown = nullptr;
    const auto Menues = layout_.Menues;
    for (std::size_t i = 0; i < Menues.size(); ++i) {
        const Menuepunkt& M = Menues[i];
        const QString Caption = QString::fromUtf8(M.Caption);
        if (M.Ebene == 0 && i + 1 < Menues.size() && Menues[i + 1].Ebene == 1) {
            Dropdown = Rahmen->menuBar()->addMenu(Caption);
            Dropdown->setObjectName(QString::fromLatin1(M.Name));
            continue;
        }
        QAction* Aktion = M.Ebene == 0 ? Rahmen->menuBar()->addAction(Caption) : Dropdown->addAction(Caption);
        Aktion->setObjectName(QString::fromLatin1(M.Name));
        QObject::connect(Aktion, &QAction::triggered, Rahmen,
                         [this, Name = Aktion->objectName()] { Klick(Name); });
    }
    Rahmen->resize(Pixel(layout_.Width),
                   Pixel(layout_.Height) + Rahmen->menuBar()->sizeHint().height());
    return Rahmen;
}

QWidget* Fenster::ErzeugeFenster()
{
    auto* W = new QWidget;
    W->resize(Pixel(layout_.Width), Pixel(layout_.Height));
    std::vector<const Steuerelement*> InTabfolge;
    for (const Steuerelement& S : layout_.Steuerelemente)
        InTabfolge.push_back(&S);
    // Made in tab order, the controls' focus chain is the tab order.
    std::ranges::sort(InTabfolge, {}, &Steuerelement::TabIndex);
    for (const Steuerelement* S : InTabfolge) {
        const QString Caption = QString::fromUtf8(S->Caption);
        QWidget* Control = nullptr;
        if (S->Typ == Art::Knopf) {
            auto* Knopf = new QPushButton(Caption, W);
            QObject::connect(Knopf, &QPushButton::clicked, W,
                             [this, Name = QString::fromLatin1(S->Name)] { Klick(Name); });
            Control = Knopf;
        } else {
            auto* Label = new QLabel(Caption, W);
            Label->setTextFormat(Qt::PlainText);
            Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            Control = Label;
        }
        Control->setObjectName(QString::fromLatin1(S->Name));
        Control->setGeometry(Pixel(S->Left), Pixel(S->Top), Pixel(S->Width), Pixel(S->Height));
        if (S->Font.Name)
            Control->setFont(Schriftart(S->Font));
        SetzeSprechname(Control, *S, Caption);
    }
    return W;
}

void Fenster::ZeigeNichtmodal()
{
    Laden()->show();
}

void Fenster::ZeigeModal()
{
    QWidget* W = Laden();
    W->setWindowModality(Qt::ApplicationModal);
    const QPointer<QWidget> Vorher = QApplication::activeWindow();
    QEventLoop Schleife;
    QObject::connect(W, &QObject::destroyed, &Schleife, &QEventLoop::quit);
    W->show();
    Schleife.exec(QEventLoop::DialogExec);
    // The keyboard goes back to where it was, so play can go on without the mouse.
    if (Vorher)
        Vorher->activateWindow();
}

void Fenster::Schliessen()
{
    if (fenster_)
        fenster_->close();
}

void Fenster::SetzeCaption(const char* Name, const QString& Text)
{
    QWidget* Control = Laden()->findChild<QWidget*>(QString::fromLatin1(Name));
    if (auto* Knopf = qobject_cast<QPushButton*>(Control))
        Knopf->setText(Text);
    else if (auto* Label = qobject_cast<QLabel*>(Control))
        Label->setText(Text);
    for (const Steuerelement& S : layout_.Steuerelemente)
        if (QLatin1StringView(S.Name) == QLatin1StringView(Name))
            SetzeSprechname(Control, S, Text);
}

void Fenster::SetzeAktiv(const char* Name, bool Aktiv)
{
    Laden()->findChild<QWidget*>(QString::fromLatin1(Name))->setEnabled(Aktiv);
}

void MsgBox(const QString& Text, const QString& Titel)
{
    QMessageBox Box(QMessageBox::Information, Titel, Text, QMessageBox::Ok,
                    QApplication::activeModalWidget());
    Box.setWindowModality(Qt::ApplicationModal);
    Box.exec();
}

QString ZahlAlsText(std::int16_t Zahl)
{
    const QString Ziffern = QString::number(Zahl);
    return Zahl < 0 ? Ziffern : QLatin1Char(' ') + Ziffern;
}

void EndeProgramm()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
