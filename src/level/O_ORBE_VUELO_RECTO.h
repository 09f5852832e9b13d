// The straight flight orb: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_VUELO_RECTO : public GameObject<O_ORBE_VUELO_RECTO, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_VUELO_RECTO>& t) {
        t.name("O_ORBE_VUELO_RECTO").number(116).sprite("S_ORBE_VUELO_RECTO").depth(13);
    }
};

}  // namespace game
