// The meteor mode portal: the player who passes becomes the meteor. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_METEOR : public GameObject<O_PORTAL_METEOR, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_METEOR>& t) {
        t.name("O_PORTAL_METEOR").number(21).sprite("S_PORTAL_METEOR").depth(12);
    }
};

}  // namespace game
