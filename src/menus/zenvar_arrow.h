// A Zenvar page arrow: the button rule's press look; a release steps
// `nizenv` at once, wrapping 1 to 8, also while a transition plays.
#pragma once

#include "menus/menu_button.h"
#include "menus/zenvar_pages.h"

namespace game {

class ZenvarArrow : public GameObject<ZenvarArrow, MenuButton> {
public:
    static void describe(eng::TypeBuilder<ZenvarArrow>& b) { b.name("ZenvarArrow"); }
    void onMouseReleased() override {
        restLook();
        eng::ValueArray& page = gs(*this).nizenv;
        const double p = page.real();
        if (direction() > 0)
            page = p < kZenvarPages ? p + 1 : 1;
        else
            page = p > 1 ? p - 1 : kZenvarPages;
    }

protected:
    virtual int direction() const { return 1; }  // +1 next, -1 previous
};

}  // namespace game
