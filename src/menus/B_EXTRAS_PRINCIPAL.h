// Extras: plays the closing transition and goes nowhere (no extras room
// exists). Unlike the rule, a release elsewhere keeps its press look.
#pragma once

#include "menus/menu_button.h"

namespace game {

class B_EXTRAS_PRINCIPAL : public GameObject<B_EXTRAS_PRINCIPAL, MenuButton> {
public:
    static void describe(eng::TypeBuilder<B_EXTRAS_PRINCIPAL>& b) {
        b.name("B_EXTRAS_PRINCIPAL").sprite("S_EXTRAS_PRINCIPAL");
    }
    void onGlobalMouseReleased() override {}
    void onMouseReleased() override {
        MenuButton::onMouseReleased();
        restLook();
    }

protected:
    // A room that was never set: no change.
    void action() override { world().gotoRoom(""); }
};

}  // namespace game
