// A guarded level piece: the direction portal that turns the run rightward. Its effect is the player's
// collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_DERECHA : public GameObject<O_PORTAL_DERECHA, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_DERECHA>& t) {
        t.name("O_PORTAL_DERECHA").number(82).sprite("S_PORTAL_DERECHA").depth(12);
    }
};

}  // namespace game
