// A Zenvar link button: the button rule's press look; a release opens the
// channel page at once, also while a transition plays, on the pages it serves.
#pragma once

#include "core/settings.h"
#include "menus/menu_button.h"
#include "menus/zenvar_pages.h"

namespace game {

class ZenvarLink : public GameObject<ZenvarLink, MenuButton> {
public:
    static void describe(eng::TypeBuilder<ZenvarLink>& b) { b.name("ZenvarLink"); }
    void onMouseReleased() override {
        restLook();
        if (serves(zenvarPage(gs(*this)))) world().openUrl(settings().link(Link::ZenvarChannel));
    }

protected:
    virtual bool serves(std::optional<int> /*page*/) const { return true; }
};

}  // namespace game
