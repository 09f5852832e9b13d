// PLAY of the 3D set: play style 3; the room stays.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

class O_PLAY_3D : public GameObject<O_PLAY_3D, MenuButton> {
public:
    static void describe(eng::TypeBuilder<O_PLAY_3D>& b) { b.name("O_PLAY_3D").sprite("S_PLAY_3D"); }

protected:
    void action() override { gs(*this).juego = 3; }
};

}  // namespace game
