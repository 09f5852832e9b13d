// What the two practice buttons share: each stands at its own spot of the
// view, answers a press on its picture or its key, and grows while held.
#pragma once

#include "core/game_object.h"

namespace game {

class PracticeButton : public GameObject<PracticeButton> {
public:
    static constexpr double kHeldScale = 1.1;

    static void describe(eng::TypeBuilder<PracticeButton>& t) { t.name("PracticeButton"); }
    void onStep() override;
    void onMousePressed() override { act(); }
    void onKeyPressed(eng::Key k) override {
        if (k == key) act();
    }
    void onMouseHeld() override { xscale = yscale = kHeldScale; }
    void onMouseLeave() override { xscale = yscale = 1; }

protected:
    // Set by each button's constructor: its spot as the view's width and
    // height divided by these, and its key.
    double widthDivisor = 1, heightDivisor = 1;
    eng::Key key = eng::Key::None;
    virtual void act() {}
};

}  // namespace game
