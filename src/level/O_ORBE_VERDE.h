// The lime gravity dive orb: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_VERDE : public GameObject<O_ORBE_VERDE, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_VERDE>& t) {
        t.name("O_ORBE_VERDE").number(112).sprite("S_ORBE_VERDE").depth(13);
    }
};

}  // namespace game
