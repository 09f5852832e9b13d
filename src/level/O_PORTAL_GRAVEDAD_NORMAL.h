// A guarded level piece: the gravity portal that puts the ground below. Its effect is the player's
// collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_GRAVEDAD_NORMAL : public GameObject<O_PORTAL_GRAVEDAD_NORMAL, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_GRAVEDAD_NORMAL>& t) {
        t.name("O_PORTAL_GRAVEDAD_NORMAL").number(72).sprite("S_PORTAL_GRAVEDAD_NORMAL").depth(12);
    }
};

}  // namespace game
