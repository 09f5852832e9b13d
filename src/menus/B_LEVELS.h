// Levels: the level list.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

// Adds only a look and a target room to MenuButton; no key is handled here, unlike in the back
// buttons.
class B_LEVELS : public GameObject<B_LEVELS, MenuButton> {
public:
    static void describe(eng::TypeBuilder<B_LEVELS>& b) { b.name("B_LEVELS").sprite("S_LEVELS"); }

protected:
    void action() override { world().gotoRoom(kLevelList); }
};

}  // namespace game
