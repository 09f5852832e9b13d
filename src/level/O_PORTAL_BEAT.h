// The beat mode portal: the player who passes becomes the beat. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_BEAT : public GameObject<O_PORTAL_BEAT, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_BEAT>& t) {
        t.name("O_PORTAL_BEAT").number(19).sprite("S_PORTAL_BEAT").depth(12);
    }
};

}  // namespace game
