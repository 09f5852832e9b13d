// The green jump-and-flip orb: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_VERDE_SALTO : public GameObject<O_ORBE_VERDE_SALTO, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_VERDE_SALTO>& t) {
        t.name("O_ORBE_VERDE_SALTO").number(114).sprite("S_ORBE_VERDE_SALTO").depth(13);
    }
};

}  // namespace game
