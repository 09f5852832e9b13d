// Toggles and link buttons: the button rule, except that a release elsewhere
// keeps the press look, and a release over the button gives the rest look
// whatever the lock and then, with no transition playing, acts at once.
#pragma once

#include "menus/menu_button.h"

namespace game {

class SettingButton : public GameObject<SettingButton, MenuButton> {
public:
    static void describe(eng::TypeBuilder<SettingButton>& b) { b.name("SettingButton"); }
    void onGlobalMouseReleased() override {}
    void onMouseReleased() override {
        restLook();
        if (!locked()) act();
    }

protected:
    // The toggle's or link's action, in the step of the release.
    virtual void act() {}
};

}  // namespace game
