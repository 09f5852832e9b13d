// The black dive orb: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_NEGRO : public GameObject<O_ORBE_NEGRO, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_NEGRO>& t) {
        t.name("O_ORBE_NEGRO").number(113).sprite("S_ORBE_NEGRO").depth(13);
    }
};

}  // namespace game
