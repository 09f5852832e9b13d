// A page arrow of a level set browser: the button rule's press look, but its
// release steps the page at once, also while a transition plays.
#pragma once

#include "menus/browser_sets.h"
#include "menus/menu_button.h"

namespace game {

class BrowserArrow : public GameObject<BrowserArrow, MenuButton> {
public:
    static void describe(eng::TypeBuilder<BrowserArrow>& b) { b.name("BrowserArrow"); }
    void onMouseReleased() override {
        restLook();
        stepPage(set(), gs(*this), direction());
    }

protected:
    virtual const BrowserSet& set() const { return vantorSet(); }
    virtual int direction() const { return 1; }  // +1 next, -1 previous
};

}  // namespace game
