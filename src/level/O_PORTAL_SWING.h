// The swing mode portal: the player who passes becomes the swing. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_SWING : public GameObject<O_PORTAL_SWING, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_SWING>& t) {
        t.name("O_PORTAL_SWING").number(17).sprite("S_PORTAL_SWING").depth(12);
    }
};

}  // namespace game
