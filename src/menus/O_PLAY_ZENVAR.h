// PLAY of the Zenvar set: play style 2; the room stays.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

class O_PLAY_ZENVAR : public GameObject<O_PLAY_ZENVAR, MenuButton> {
public:
    static void describe(eng::TypeBuilder<O_PLAY_ZENVAR>& b) { b.name("O_PLAY_ZENVAR").sprite("S_PLAY_ZENVAR"); }

protected:
    void action() override { gs(*this).juego = 2; }
};

}  // namespace game
