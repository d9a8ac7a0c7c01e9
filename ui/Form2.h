#pragma once

#include "ui/Fenster.h"

// The high-score list: what it shows is written into it before it is shown.
class Form2 : public Fenster {
public:
    static Form2& Objekt();

private:
    Form2();
    void Klick(const QString& Name) override;
};
