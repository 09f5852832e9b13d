// A guarded level piece: the cube mode portal. Its effect is the player's
// collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_CUBO : public GameObject<O_PORTAL_CUBO, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_CUBO>& t) {
        t.name("O_PORTAL_CUBO").number(10).sprite("S_PORTAL_CUBO").depth(12);
    }
};

}  // namespace game
