// A credits button: the button rule without the closing transition; the
// page opens 15 steps after the release, and a second release re-arms it.
#pragma once

#include "core/settings.h"
#include "menus/menu_button.h"

namespace game {

class CreditsButton : public GameObject<CreditsButton, MenuButton> {
public:
    static void describe(eng::TypeBuilder<CreditsButton>& b) { b.name("CreditsButton"); }
    void onMouseReleased() override {
        if (locked()) return;
        alarm[kActionAlarm] = kActionDelay;
        restLook();
    }

protected:
    // The page of the button; the parent itself opens none.
    virtual Link link() const { return Link::Count; }
    void action() override {
        if (link() != Link::Count) world().openUrl(settings().link(link()));
    }
};

}  // namespace game
