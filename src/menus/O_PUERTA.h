// The vault door: shows `puerta` (frame 0 closed, 1 open) and follows the
// button rule's looks; 15 steps after a release while no transition plays it
// enters the vault level, if the door is open by then.
#pragma once

#include "menus/browser_sets.h"
#include "menus/menu_button.h"

namespace game {

class O_PUERTA : public GameObject<O_PUERTA, MenuButton> {
public:
    static void describe(eng::TypeBuilder<O_PUERTA>& b) { b.name("O_PUERTA").sprite("S_PUERTA"); }
    void onStep() override {
        animSpeed = 0;
        if (const std::optional<int> open = wholeIn(gs(*this).puerta[0], 0, 1)) frame = *open;
    }
    void onMouseReleased() override {
        restLook();
        if (!locked()) alarm[kActionAlarm] = kActionDelay;  // no closing transition
    }

protected:
    void action() override {
        if (gs(*this).puerta == 1)
            world().gotoRoom("N_KALVORIN_08");
        else
            frame = 0;
    }
};

}  // namespace game
