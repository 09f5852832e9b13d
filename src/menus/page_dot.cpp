/*
 * Turns the answer of dotLook into a sprite and frame.
 */
#include "menus/page_dot.h"

namespace game {

void PageDot::onStep() {
    const std::optional<DotLook> look = dotLook(set(), gs(*this), dot());
    if (!look) return;
    animSpeed = 0;
    if (*look == DotLook::Hidden) {
        setSprite(world().sprite("S_VACIO"));
        frame = 0;
    } else {
        // Both visible looks share this sprite: frame 1 when lit, 0 otherwise.
        setSprite(world().sprite("S_COSA_FULL"));
        frame = *look == DotLook::Lit ? 1 : 0;
    }
}

}  // namespace game
