// The rising flight orb: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_VUELO_DIAGONAL : public GameObject<O_ORBE_VUELO_DIAGONAL, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_VUELO_DIAGONAL>& t) {
        t.name("O_ORBE_VUELO_DIAGONAL").number(115).sprite("S_ORBE_VUELO_DIAGONAL").depth(13);
    }
};

}  // namespace game
