// Leads to the games menu on a click (the only way into it), but its
// keys lead to the main menu.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

class O_ATRAS_PRINCIPAL_02 : public GameObject<O_ATRAS_PRINCIPAL_02, MenuButton> {
public:
    static void describe(eng::TypeBuilder<O_ATRAS_PRINCIPAL_02>& b) {
        b.name("O_ATRAS_PRINCIPAL_02").sprite("S_ATRAS_PRINCIPAL_02");
    }
    // Acts at once, whatever the pointer and the lock.
    void onKeyReleased(eng::Key k) override {
        if (k == eng::Key::Back || k == eng::Key::Escape) {
            restLook();
            world().gotoRoom(kMainMenu);
        }
    }

protected:
    void action() override { world().gotoRoom(kGamesMenu); }
};

}  // namespace game
