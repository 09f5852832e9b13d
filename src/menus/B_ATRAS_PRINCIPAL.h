// Hub back button: returns to the registered hub room `rooms`.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

class B_ATRAS_PRINCIPAL : public GameObject<B_ATRAS_PRINCIPAL, MenuButton> {
public:
    static void describe(eng::TypeBuilder<B_ATRAS_PRINCIPAL>& b) {
        b.name("B_ATRAS_PRINCIPAL").sprite("S_ATRAS_PRINCIPAL");
    }
    // Acts at once, whatever the pointer and the lock.
    void onKeyPressed(eng::Key k) override {
        if (k == eng::Key::Back) {
            world().gotoRoom(gs(*this).rooms[0].text());
        }
    }
    // Acts at once, whatever the pointer and the lock.
    void onKeyReleased(eng::Key k) override {
        if (k == eng::Key::Escape) {
            world().gotoRoom(gs(*this).rooms[0].text());
        }
    }

protected:
    void action() override { world().gotoRoom(gs(*this).rooms[0].text()); }
};

}  // namespace game
