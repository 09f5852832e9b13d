// The ship mode portal: the player who passes becomes the ship. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_NAVE : public GameObject<O_PORTAL_NAVE, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_NAVE>& t) {
        t.name("O_PORTAL_NAVE").number(11).sprite("S_PORTAL_NAVE").depth(12);
    }
};

}  // namespace game
