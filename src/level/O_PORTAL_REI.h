// The rei mode portal: the player who passes becomes the rei. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_REI : public GameObject<O_PORTAL_REI, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_REI>& t) {
        t.name("O_PORTAL_REI").number(20).sprite("S_PORTAL_REI").depth(12);
    }
};

}  // namespace game
