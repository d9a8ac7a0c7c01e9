// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

class QStyleOptionButton;

// A push button whose caption stays legible when it is locked: on the board the
// caption is the mark, the whole state of the game. It can be set apart from the others,
// in colours that keep at least 3:1 to the other buttons' face and 4.5:1 to its caption.
class Knopf : public QPushButton {
public:
    using QPushButton::QPushButton;

    void HebeHervor();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor GemalteFlaeche(const QStyleOptionButton& Option) const;

    bool abgehoben_ = false;
};
