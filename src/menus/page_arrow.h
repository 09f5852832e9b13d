// A page arrow of a level set browser: the button rule's press look, but its
// release steps the page at once, also while a transition plays.
#pragma once

#include "menus/level_sets.h"
#include "menus/menu_button.h"

namespace game {

class PageArrow : public GameObject<PageArrow, MenuButton> {
public:
    static void describe(eng::TypeBuilder<PageArrow>& b) { b.name("PageArrow"); }
    void onMouseReleased() override {
        restLook();
        stepPage(set(), gs(*this), direction());
    }

protected:
    virtual const LevelSet& set() const { return vantorSet(); }
    virtual int direction() const { return 1; }  // +1 next, -1 previous
};

}  // namespace game
