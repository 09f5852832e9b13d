// PLAY of the Nembra set: the first level of the Kalvorin area.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

class O_PLAY_NEMBRA : public GameObject<O_PLAY_NEMBRA, MenuButton> {
public:
    static void describe(eng::TypeBuilder<O_PLAY_NEMBRA>& b) { b.name("O_PLAY_NEMBRA").sprite("S_PLAY_NEMBRA"); }

protected:
    void action() override { world().gotoRoom("N_KALVORIN_01"); }
};

}  // namespace game
