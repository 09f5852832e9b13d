// The vault's enter button: the button rule's press look; a release over it
// checks the code in every code field at once, whatever the lock. A release
// elsewhere keeps its look; the Enter key drives it too (the code field).
#pragma once

#include "menus/menu_button.h"

namespace game {

class O_KALVORIN_01 : public GameObject<O_KALVORIN_01, MenuButton> {
public:
    static void describe(eng::TypeBuilder<O_KALVORIN_01>& b) { b.name("O_KALVORIN_01").sprite("S_KALVORIN_01"); }
    void onGlobalMouseReleased() override {}
    void onMouseReleased() override;
};

}  // namespace game
