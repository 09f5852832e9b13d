// A Zenvar level slot: shows the status of its level on the page on view
// (empty on page 8) and follows the button rule; 15 steps after a release it
// judges the level on the page shown then, and goes to its room unless it is
// locked. No Zenvar level has a room, so the go-to is logged and does nothing.
#pragma once

#include "menus/menu_button.h"

namespace game {

class ZenvarSlot : public GameObject<ZenvarSlot, MenuButton> {
public:
    static void describe(eng::TypeBuilder<ZenvarSlot>& b) { b.name("ZenvarSlot"); }
    void onStep() override;

protected:
    virtual int slot() const { return 0; }  // 1 to 8; the parent has none
    void action() override;
};

}  // namespace game
