// The wave mode portal: the player who passes becomes the wave. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_WAVE : public GameObject<O_PORTAL_WAVE, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_WAVE>& t) {
        t.name("O_PORTAL_WAVE").number(14).sprite("S_PORTAL_WAVE").depth(12);
    }
};

}  // namespace game
