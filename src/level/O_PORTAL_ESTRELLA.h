// The star mode portal: the player who passes becomes the star. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_ESTRELLA : public GameObject<O_PORTAL_ESTRELLA, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_ESTRELLA>& t) {
        t.name("O_PORTAL_ESTRELLA").number(22).sprite("S_PORTAL_ESTRELLA").depth(12);
    }
};

}  // namespace game
