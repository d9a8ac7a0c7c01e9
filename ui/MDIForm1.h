#pragma once

#include "ui/Fenster.h"

// The main window: a frame with the program's menu bar around an empty workspace.
class MDIForm1 : public Fenster {
public:
    static MDIForm1& Objekt();

private:
    MDIForm1();
    void Klick(const QString& Name) override;
};
