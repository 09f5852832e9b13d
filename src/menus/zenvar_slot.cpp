/*
 * Shows a level's status each step and, when the button acts, works out the level afresh from the
 * page then on view.
 */
#include "menus/zenvar_slot.h"

#include "menus/zenvar_pages.h"

namespace game {

void ZenvarSlot::onStep() {
    const GameState& s = gs(*this);
    const std::optional<int> p = zenvarPage(s);
    if (!p) return;
    // Slot 3 of page 2 is level 8 * 1 + 3 = 11.
    const std::optional<int> status = zenvarStatus(s, kZenvarSlots * (*p - 1) + slot());
    if (!status) return;
    animSpeed = 0;
    if (*p == kZenvarPages) {
        setSprite(world().sprite("S_VACIO"));
        frame = 0;
    } else {
        setSprite(world().sprite("S_BASESITA"));
        frame = *status;
    }
}

void ZenvarSlot::action() {
    const GameState& s = gs(*this);
    const std::optional<int> p = zenvarPage(s);
    if (!p) return;
    const eng::Value& status = s.nivelgg[kZenvarSlots * (*p - 1) + slot()];
    // Status 0 is a locked level.
    if (status == 0) return;
    world().gotoRoom("");  // the level's room, which was never set
}

}  // namespace game
