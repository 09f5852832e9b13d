// Back to the level list.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

class O_ATRAS_LEVELS : public GameObject<O_ATRAS_LEVELS, MenuButton> {
public:
    static void describe(eng::TypeBuilder<O_ATRAS_LEVELS>& b) { b.name("O_ATRAS_LEVELS").sprite("S_ATRAS_LEVELS"); }
    // Acts at once, whatever the pointer and the lock.
    void onKeyPressed(eng::Key k) override {
        if (k == eng::Key::Back) {
            world().gotoRoom(kLevelList);
        }
    }
    // Acts at once, whatever the pointer and the lock.
    void onKeyReleased(eng::Key k) override {
        if (k == eng::Key::Escape) {
            world().gotoRoom(kLevelList);
        }
    }

protected:
    void action() override { world().gotoRoom(kLevelList); }
};

}  // namespace game
