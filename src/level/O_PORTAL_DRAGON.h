// The dragon mode portal: the player who passes becomes the dragon. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_DRAGON : public GameObject<O_PORTAL_DRAGON, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_DRAGON>& t) {
        t.name("O_PORTAL_DRAGON").number(23).sprite("S_PORTAL_DRAGON").depth(12);
    }
};

}  // namespace game
