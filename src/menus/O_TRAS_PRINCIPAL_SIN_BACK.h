// Back to the main menu that ignores Backspace, for rooms where
// Backspace belongs to a text field.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

class O_TRAS_PRINCIPAL_SIN_BACK : public GameObject<O_TRAS_PRINCIPAL_SIN_BACK, MenuButton> {
public:
    static void describe(eng::TypeBuilder<O_TRAS_PRINCIPAL_SIN_BACK>& b) {
        b.name("O_TRAS_PRINCIPAL_SIN_BACK").sprite("S_TRAS_PRINCIPAL_SIN_BACK");
    }
    // Acts at once, whatever the pointer and the lock.
    void onKeyReleased(eng::Key k) override {
        if (k == eng::Key::Escape) {
            world().gotoRoom(kMainMenu);
        }
    }

protected:
    void action() override { world().gotoRoom(kMainMenu); }
};

}  // namespace game
