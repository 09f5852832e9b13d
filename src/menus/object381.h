// A look-only button: grows under a held press even while a transition
// plays, stays grown when the pointer slides off, and does nothing.
#pragma once

#include "menus/menu_button.h"

namespace game {

class object381 : public GameObject<object381, MenuButton> {
public:
    static void describe(eng::TypeBuilder<object381>& b) { b.name("object381").sprite("S_OBJECT381"); }
    void onMouseHeld() override { pressLook(); }
    void onMouseLeave() override {}
    void onMouseReleased() override { restLook(); }
};

}  // namespace game
