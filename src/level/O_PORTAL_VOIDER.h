// The voider mode portal: the player who passes becomes the voider. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_VOIDER : public GameObject<O_PORTAL_VOIDER, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_VOIDER>& t) {
        t.name("O_PORTAL_VOIDER").number(18).sprite("S_PORTAL_VOIDER").depth(12);
    }
};

}  // namespace game
