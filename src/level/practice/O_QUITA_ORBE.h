// Steps the practice checkpoint counter back: X, or a press on it. The
// counter stops at 0, so the next checkpoint is "save01" at the lowest.
#pragma once

#include "level/practice/practice_button.h"

namespace game {

class O_QUITA_ORBE : public GameObject<O_QUITA_ORBE, PracticeButton> {
public:
    static void describe(eng::TypeBuilder<O_QUITA_ORBE>& t) {
        t.name("O_QUITA_ORBE").sprite("S_QUITA_ORBE").depth(-1000);
    }
    O_QUITA_ORBE() {
        widthDivisor = 1.56;
        heightDivisor = 1.4;
        key = eng::keyFromLetter('x');
    }

protected:
    void act() override {
        eng::Value& save = gs(*this).save[0];
        if (save.isReal() && save.real() >= 1) save = save.real() - 1;
    }
};

}  // namespace game
