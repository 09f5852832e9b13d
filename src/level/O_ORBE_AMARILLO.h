// The yellow jump orb: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_AMARILLO : public GameObject<O_ORBE_AMARILLO, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_AMARILLO>& t) {
        t.name("O_ORBE_AMARILLO").number(108).sprite("S_ORBE_AMARILLO").depth(13);
    }
};

}  // namespace game
