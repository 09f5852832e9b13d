// The spider mode portal: the player who passes becomes the spider. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_SPIDER : public GameObject<O_PORTAL_SPIDER, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_SPIDER>& t) {
        t.name("O_PORTAL_SPIDER").number(16).sprite("S_PORTAL_SPIDER").depth(12);
    }
};

}  // namespace game
