// The fuchsia dive-and-flip orb that turns the run right: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_ROSA_DERECHA : public GameObject<O_ORBE_ROSA_DERECHA, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_ROSA_DERECHA>& t) {
        t.name("O_ORBE_ROSA_DERECHA").number(120).sprite("S_ORBE_ROSA_DERECHA").depth(13);
    }
};

}  // namespace game
