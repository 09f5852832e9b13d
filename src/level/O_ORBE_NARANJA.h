// The orange high jump orb: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_NARANJA : public GameObject<O_ORBE_NARANJA, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_NARANJA>& t) {
        t.name("O_ORBE_NARANJA").number(110).sprite("S_ORBE_NARANJA").depth(13);
    }
};

}  // namespace game
