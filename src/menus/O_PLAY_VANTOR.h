// PLAY of the Vantor set: play style 1, then the set's menu room.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

class O_PLAY_VANTOR : public GameObject<O_PLAY_VANTOR, MenuButton> {
public:
    static void describe(eng::TypeBuilder<O_PLAY_VANTOR>& b) { b.name("O_PLAY_VANTOR").sprite("S_PLAY_VANTOR"); }

protected:
    void action() override {
        gs(*this).juego = 1;
        world().gotoRoom(kVantorMenu);
    }
};

}  // namespace game
