// A Kalvorin gate control: runs the unlock rule at the start of each of its
// steps, then shows the gate (frame 0 closed, 1 open), so it shows the gate
// open in the very step the rule opens it. A release acts only while the
// gate is open and no transition plays.
#pragma once

#include "menus/browser_sets.h"
#include "menus/kalvorin_unlock.h"
#include "menus/menu_button.h"

namespace game {

class GateControl : public GameObject<GateControl, MenuButton> {
public:
    static void describe(eng::TypeBuilder<GateControl>& b) { b.name("GateControl"); }
    void onStep() override {
        runUnlockRule(gs(*this));
        animSpeed = 0;
        if (const std::optional<int> gate = wholeIn(gs(*this).lvlkalv[9], 0, 1)) frame = *gate;
    }
    void onMouseReleased() override {
        if (!(gs(*this).lvlkalv[9] == 1) || locked()) return;
        enter();
        restLook();
    }

protected:
    // What a release does while the gate is open.
    virtual void enter() {}
};

}  // namespace game
