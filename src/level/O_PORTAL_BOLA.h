// The ball mode portal: the player who passes becomes the ball. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_BOLA : public GameObject<O_PORTAL_BOLA, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_BOLA>& t) {
        t.name("O_PORTAL_BOLA").number(13).sprite("S_PORTAL_BOLA").depth(12);
    }
};

}  // namespace game
