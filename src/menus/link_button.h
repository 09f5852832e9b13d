// A link button: opens its page in the system's browser at once.
#pragma once

#include "core/settings.h"
#include "menus/setting_button.h"

namespace game {

class LinkButton : public GameObject<LinkButton, SettingButton> {
public:
    static void describe(eng::TypeBuilder<LinkButton>& b) { b.name("LinkButton"); }

protected:
    // The page of the button; the parent itself opens none.
    virtual Link link() const { return Link::Count; }
    void act() override {
        if (link() != Link::Count) world().openUrl(settings().link(link()));
    }
};

}  // namespace game
