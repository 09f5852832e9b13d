// The UFO mode portal: the player who passes becomes the UFO. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_UFO : public GameObject<O_PORTAL_UFO, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_UFO>& t) {
        t.name("O_PORTAL_UFO").number(12).sprite("S_PORTAL_UFO").depth(12);
    }
};

}  // namespace game
