// A guarded level piece: the gravity portal that puts the ground above. Its effect is the player's
// collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_GRAVEDAD_INVERSA : public GameObject<O_PORTAL_GRAVEDAD_INVERSA, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_GRAVEDAD_INVERSA>& t) {
        t.name("O_PORTAL_GRAVEDAD_INVERSA").number(73).sprite("S_PORTAL_GRAVEDAD_INVERSA").depth(12);
    }
};

}  // namespace game
