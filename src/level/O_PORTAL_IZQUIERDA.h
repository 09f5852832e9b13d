// A guarded level piece: the direction portal that turns the run leftward. Its effect is the player's
// collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_IZQUIERDA : public GameObject<O_PORTAL_IZQUIERDA, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_IZQUIERDA>& t) {
        t.name("O_PORTAL_IZQUIERDA").number(81).sprite("S_PORTAL_IZQUIERDA").depth(12);
    }
};

}  // namespace game
