// Quit: ends the game at once on a release while no transition plays,
// the quit hook writes the slot.
#pragma once

#include "menus/menu_button.h"

namespace game {

class B_SALIR : public GameObject<B_SALIR, MenuButton> {
public:
    static void describe(eng::TypeBuilder<B_SALIR>& b) { b.name("B_SALIR").sprite("S_SALIR"); }
    void onMouseReleased() override {
        restLook();
        if (!locked()) world().quit();
    }
};

}  // namespace game
