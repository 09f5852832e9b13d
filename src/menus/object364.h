// Back to the main menu, on a click or a Backspace or Escape release.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

class object364 : public GameObject<object364, MenuButton> {
public:
    static void describe(eng::TypeBuilder<object364>& b) { b.name("object364").sprite("S_OBJECT364"); }
    // Acts at once, whatever the pointer and the lock.
    void onKeyReleased(eng::Key k) override {
        if (k == eng::Key::Back || k == eng::Key::Escape) {
            restLook();
            world().gotoRoom(kMainMenu);
        }
    }

protected:
    void action() override { world().gotoRoom(kMainMenu); }
};

}  // namespace game
