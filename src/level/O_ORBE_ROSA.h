// The fuchsia low jump orb: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_ROSA : public GameObject<O_ORBE_ROSA, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_ROSA>& t) {
        t.name("O_ORBE_ROSA").number(109).sprite("S_ORBE_ROSA").depth(13);
    }
};

}  // namespace game
