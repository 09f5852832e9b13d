// Garage: the icon garage room.
#pragma once

#include "core/rooms.h"
#include "menus/menu_button.h"

namespace game {

class B_ICONOS : public GameObject<B_ICONOS, MenuButton> {
public:
    static void describe(eng::TypeBuilder<B_ICONOS>& b) { b.name("B_ICONOS").sprite("S_ICONOS"); }

protected:
    void action() override { world().gotoRoom(kGarage); }
};

}  // namespace game
